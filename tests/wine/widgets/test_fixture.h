#pragma once
// Each test gets a backend and a realized, shown test form.
#include <gtest/gtest.h>

#include <memory>

#include "test_form.h"

namespace qlx::widgets::wine_test {

class RealWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TestForm>(backend);
    backend.SetMainForm(form.get());
    form->Realize();
    form->Show();
    PumpFor(50);
  }
  void TearDown() override { form.reset(); }

  win32::Win32Backend backend;
  std::unique_ptr<TestForm> form;
};

}  // namespace qlx::widgets::wine_test
