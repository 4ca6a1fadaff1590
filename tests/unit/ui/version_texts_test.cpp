// Every text that names the program's version reads the version the project declares; the build hands
// this test that version apart from the generated header the program reads it from.
#include <gtest/gtest.h>

#include <string>

#include "texts/neutral_texts.h"

namespace qlx::ui {
namespace {

TEST(VersionTexts, TheAboutLineNamesTheDeclaredVersion) {
  const std::string declared = QLX_DECLARED_VERSION;
  EXPECT_EQ(std::string(kAboutTitle), "Quillox. Version " + declared);
}

}  // namespace
}  // namespace qlx::ui
