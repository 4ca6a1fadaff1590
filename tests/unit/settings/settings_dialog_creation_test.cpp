// The dialog's creation in the whole program: the stored options reach its controls, the main window
// gets the list or compact layout and its monitor timer, and the window shift is worked out.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "texts/neutral_texts.h"
#include "ui/settings_dialog/tform3.h"
#include "support/program_test.h"
#include "text/code_page.h"
#include "ui/main_window/tform1.h"
#include "ui/main_window/window_texts.h"
#include "texts/localized_texts.h"

namespace qlx::ui {
namespace {

using testing::WithSettings;
using SettingsDialogCreation = testing::ProgramTest;

TEST_F(SettingsDialogCreation, StoredOptionsReachTheControls) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool chk1, chk2, chk3, chk4, chk6;
    int cbb2;
    bool rb2;
  };
  const Case cases[] = {
      {"no settings file", std::nullopt, false, false, true, false, true, 0, false},
      {"every option flipped",
       "[Setting]\r\nShowPas=1\r\nDevices=1\r\nAuto-update=0\r\nAtStartup=1\r\nAction=1\r\nSound=0\r\n"
       "[AutoRun]\r\nHide=1\r\n",
       true, true, false, true, false, 1, true},
      {"an action with no item", "[Setting]\r\nAction=2\r\n", false, false, true, false, true, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeHarness(WithSettings(c.file)).CreateWindows();
    TForm3& dialog = h().Form3();
    EXPECT_EQ(dialog.chk1.Checked(), c.chk1);
    EXPECT_EQ(dialog.chk2.Checked(), c.chk2);
    EXPECT_EQ(dialog.chk3.Checked(), c.chk3);
    EXPECT_EQ(dialog.chk4.Checked(), c.chk4);
    EXPECT_EQ(dialog.chk6.Checked(), c.chk6);
    EXPECT_EQ(dialog.cbb2.ItemIndex(), c.cbb2);
    EXPECT_EQ(dialog.rb2.Checked(), c.rb2);
    EXPECT_EQ(dialog.rb1.Checked(), !c.rb2);
    EXPECT_EQ(dialog.NoMinimizeApplied(), !c.rb2);
    // Shown in clear exactly when "Show password" is stored.
    EXPECT_EQ(dialog.edt2.PasswordChar(), c.chk1 ? 0u : U'*');
    EXPECT_EQ(dialog.edt3.PasswordChar(), c.chk1 ? 0u : U'*');
  }
}

TEST_F(SettingsDialogCreation, TheStoredDeviceListOptionChoosesTheMainWindowLayout) {
  for (const bool devices : {true, false}) {
    SCOPED_TRACE(devices);
    MakeHarness(WithSettings(std::string("[Setting]\r\nDevices=") + (devices ? "1" : "0") + "\r\n")).CreateWindows();
    TForm1& main = h().Form1();
    EXPECT_EQ(main.lv1.Visible(), devices);
    EXPECT_EQ(main.ClientHeight(), devices ? main.Sizes().TallHeight : main.Sizes().ShortHeight);
  }
}

TEST_F(SettingsDialogCreation, TheMonitorTimerFollowsAutoUpdate) {
  for (const bool autoUpdate : {true, false}) {
    SCOPED_TRACE(autoUpdate);
    MakeHarness(WithSettings(std::string("[Setting]\r\nAuto-update=") + (autoUpdate ? "1" : "0") + "\r\n"))
        .CreateWindows();
    TForm1& main = h().Form1();
    EXPECT_EQ(main.tmr1.Enabled(), autoUpdate);
    // The refresh button shows only while the status is not refreshed by itself.
    EXPECT_EQ(main.btn3.Visible(), !autoUpdate);
    EXPECT_FALSE(main.txt2.Visible());
  }
}

TEST_F(SettingsDialogCreation, TopShiftFromTheDesktopHeight) {
  struct Case {
    int width, height, topShift;
  };
  for (const Case& c : {Case{1366, 768, 98}, Case{1920, 1080, 139}}) {
    MakeHarness().ui.SetScreen(testing::HeadlessBackend::DesktopOf(c.width, c.height));
    h().CreateWindows();
    EXPECT_EQ(h().Form1().Sizes().TopShift, c.topShift) << c.height;
  }
}

TEST_F(SettingsDialogCreation, OptionClicksTakeEffectAtOnce) {
  MakeHarness(WithSettings("[Setting]\r\nDevices=1\r\nAuto-update=1\r\n")).CreateWindows();
  TForm3& dialog = h().Form3();
  TForm1& main = h().Form1();

  dialog.chk3.Click();
  EXPECT_TRUE(main.btn3.Visible());
  // The sound option runs the same handler, which follows the auto-update box.
  dialog.chk6.Click();
  EXPECT_TRUE(main.btn3.Visible());
  dialog.chk3.Click();
  EXPECT_FALSE(main.btn3.Visible());

  dialog.chk2.Click();
  EXPECT_FALSE(main.lv1.Visible());
  EXPECT_EQ(main.ClientHeight(), main.Sizes().ShortHeight);
  dialog.chk2.Click();
  EXPECT_TRUE(main.lv1.Visible());
  EXPECT_EQ(main.ClientHeight(), main.Sizes().TallHeight);
}

// What one localized row set, read back from the dialog.
std::string ShownText(TForm3& dialog, const LocalizedTextRow& row) {
  widgets::Control* control = row.control.empty() ? &dialog : FindControlByName(dialog, row.control);
  if (!control) return "<no control>";
  switch (row.property) {
    case TextProperty::Hint: return control->Hint();
    case TextProperty::PageCaption: return dialog.pgc1.Pages().at(static_cast<size_t>(row.index))->Caption();
    case TextProperty::ListItem: {
      const auto& items = dynamic_cast<widgets::ComboBox&>(*control).Items();
      return row.index < static_cast<int>(items.size()) ? items[static_cast<size_t>(row.index)] : "<no item>";
    }
    default: break;
  }
  if (control == &dialog) return dialog.Caption();
  if (auto* label = dynamic_cast<widgets::Label*>(control)) return label->Caption();
  if (auto* box = dynamic_cast<widgets::CheckableControl*>(control)) return box->Caption();
  if (auto* button = dynamic_cast<widgets::Button*>(control)) return button->Caption();
  if (auto* flat = dynamic_cast<widgets::SpeedButton*>(control)) return flat->Caption();
  return "<no caption>";
}

TEST_F(SettingsDialogCreation, EveryTextInTheStoredLanguage) {
  struct Case {
    const char* stored;
    Language shown;
  };
  // Only the exact word gives English.
  const Case cases[] = {{"English", Language::English}, {"Русский", Language::Russian}, {"english", Language::Russian}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MakeHarness(WithSettings(std::string("[Setting]\r\nLanguage=") + c.stored + "\r\nAction=1\r\n")).CreateWindows();
    TForm3& dialog = h().Form3();
    for (const LocalizedTextRow& row : LocalizedTextsOf(WindowName::TForm3)) {
      EXPECT_EQ(ShownText(dialog, row), row.text.Pick(c.shown)) << row.control << " " << row.index;
    }
    // The rebuilt sleep-action list selects the stored action again.
    EXPECT_EQ(dialog.cbb2.ItemIndex(), 1);
    EXPECT_EQ(dialog.cbb1.Text(), LanguageValue(c.shown));
  }
}

TEST_F(SettingsDialogCreation, RussianTextsAsTheUserReadsThem) {
  MakeHarness().CreateWindows();
  TForm3& dialog = h().Form3();
  EXPECT_EQ(dialog.Caption(), "Quillox - Settings");

  // The language changes while the program runs, as Apply does it.
  h().files.Put(testing::AppHarness::kSettingsPath,
                text::EncodeFromUtf8("[Setting]\r\nLanguage=Русский\r\n", text::CodePage::Cp1251));
  h().Form1().LoadLang();
  EXPECT_EQ(dialog.Caption(), "Quillox - Настройка параметров");
  EXPECT_EQ(dialog.pgc1.Pages()[1]->Caption(), "О программе");
  EXPECT_EQ(dialog.chk2.Caption(), "  Отображать список подключённых\r\n  устройств");
  EXPECT_EQ(dialog.rb2.Caption(), "Cворачивать в трей");
  EXPECT_EQ(dialog.rb2.Caption()[0], 'C');  // the Latin letter, as it always was
  EXPECT_EQ(dialog.cbb2.Items(), (std::vector<std::string>{"Завершие работы", "Гибернация"}));
  EXPECT_EQ(dialog.edt2.Hint(), "Не менее 8 символов");
  EXPECT_EQ(dialog.edt3.Hint(), "Не менее 8 символов");
  // Texts that read the same in both languages stay.
  EXPECT_EQ(dialog.btnOK.Caption(), "OK");
  EXPECT_EQ(dialog.lbl10.Caption(), kAboutTitle);
  EXPECT_EQ(dialog.edt1.Text(), "Name");
}

}  // namespace
}  // namespace qlx::ui

namespace qlx::ui {
namespace {

using SettingsDialogClose = testing::ProgramTest;

// Closing the dialog without OK puts back what is stored: options ticked meanwhile, and the main
// window's monitor, which the settings button paused, as auto-update says.
TEST_F(SettingsDialogClose, WithoutOkTheStoredOptionsAndTheMonitorComeBack) {
  struct Case {
    const char* name;
    const char* file;
    bool monitorAfterClose;
  };
  const Case cases[] = {
      {"auto-update stored on", "[Setting]\r\nAuto-update=1\r\n[Profile]\r\nFStart=0\r\n", true},
      {"auto-update stored off", "[Setting]\r\nAuto-update=0\r\n[Profile]\r\nFStart=0\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeHarness(WithSettings(std::string(c.file))).CreateWindows();
    TForm3& dialog = h().Form3();
    h().ui.ExpectModal("TForm3", [&](widgets::Form&) {
      EXPECT_FALSE(h().Form1().tmr1.Enabled());
      dialog.chk6.Click();  // changed, never applied
      dialog.btnClose.Click();
    });
    h().Form1().btnset.Click();
    EXPECT_EQ(h().Form1().tmr1.Enabled(), c.monitorAfterClose);
    EXPECT_TRUE(dialog.chk6.Checked());  // the stored sound option (on by default)
    EXPECT_FALSE(dialog.Visible());
  }
}

}  // namespace
}  // namespace qlx::ui
