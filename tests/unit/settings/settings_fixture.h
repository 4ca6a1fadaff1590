#pragma once
// A whole program for the settings dialog's tests: the windows made over a settings file the test
// gives, and short ways to read what Apply left behind.
#include <functional>
#include <optional>
#include <string>

#include "ui/settings_dialog/tform3.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "support/program_test.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

class SettingsDialogTest : public ProgramTest {
 protected:
  void Start(std::optional<std::string> settings = "[Profile]\r\nFStart=0\r\n",
             hostsim::Language console = hostsim::Language::Russian) {
    AppHarnessOptions options = WithSettings(std::move(settings));
    options.consoleLanguage = console;
    MakeHarness(std::move(options)).StartUp();
  }

  ui::TForm3& dialog() { return h().Form3(); }

  void Fill(const std::string& name, const std::string& key, const std::string& confirmation) {
    dialog().edt1.SetText(name);
    dialog().edt2.SetText(key);
    dialog().edt3.SetText(confirmation);
  }

  // Opens the dialog from the main window's settings button, as the user does (which loads the
  // current name and key from the system into the fields), runs `act` while it is shown, and closes
  // it as its close box does when `act` left it open.
  void InDialog(const std::function<void()>& act) {
    h().ui.ExpectModal("TForm3", [&](widgets::Form&) { act(); });
    form().btnset.Click();
  }

  std::string Stored(const storage::TextSetting& setting) { return form().Settings().Read(setting); }
  int Stored(const storage::IntegerSetting& setting) { return form().Settings().Read(setting); }
  bool Stored(const storage::BoolSetting& setting) { return form().Settings().Read(setting); }

  // How many times the network was configured ("netsh wlan set hostednetwork ...").
  int Configurations() const {
    int count = 0;
    for (const std::string& line : Commands()) {
      if (line.rfind("netsh wlan set hostednetwork", 0) == 0) ++count;
    }
    return count;
  }

  bool SettingsReadOnly() { return h().files.IsReadOnly(AppHarness::kSettingsPath).value_or(false); }
};

inline constexpr const char* kDigestOf12345678 = "ef797c8118f02dfb649607dd5d3f8c7623048c9c063d532cc95c5ed7a898a64f";
inline constexpr const char* kDigestOfSecretkey1 = "19a10c2c9c8e75ccb858fcaefcb56a1b7b8195018d64c434690a8f7e73b418a1";

}  // namespace qlx::testing
