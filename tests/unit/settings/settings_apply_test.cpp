// Apply, OK and Cancel of the settings dialog in the whole program: what is validated, what is
// written, when the network is configured, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "settings_fixture.h"
#include "texts/localized_texts.h"
#include "texts/shown_texts.h"

namespace qlx::testing {
namespace {

namespace keys = storage::settings;

// Every option of the dialog with the value it does not have by default: a value Apply failed to write
// reads back as the default.
struct OptionValue {
  // Each entry pairs a stored flag with a value. ExpectOptionsStoredOffDefault compares that value
  // against setting.defaultValue and against what the settings file holds after the dialog acts.
  storage::BoolSetting setting;
  bool value;
};
// The order matches the boxes ticked in SetOptionsOffDefault: chk1, chk2, chk3, chk4 and chk6
// stand for ShowPas, Devices, AutoUpdate, AtStartup and Sound. Change both lists together, or the
// stored values will not match.
const OptionValue kOptionsOffDefault[] = {
    {keys::kShowPas, true}, {keys::kDevices, true}, {keys::kAutoUpdate, false},
    {keys::kAtStartup, true}, {keys::kSound, false},
};
// This is the cbb2 item index for the sleep action. kAction is not a BoolSetting, so it is set and
// checked apart from the table above.
constexpr int kActionOffDefault = 1;

class SettingsApply : public SettingsDialogTest {
 protected:
  // Moves every option in the dialog away from its default, so that any option Apply fails to
  // write reads back wrong.
  void SetOptionsOffDefault() {
    dialog().chk1.SetChecked(true);
    dialog().chk2.SetChecked(true);
    dialog().chk3.SetChecked(false);
    dialog().chk4.SetChecked(true);
    dialog().chk6.SetChecked(false);
    dialog().cbb2.SetItemIndex(kActionOffDefault);
  }
  void ExpectOptionsStoredOffDefault() {
    for (const OptionValue& option : kOptionsOffDefault) {
      // This guards the table itself. If a default equalled the chosen value, an unwritten option
      // would still pass, so the test stops instead of proving nothing.
      ASSERT_NE(option.value, option.setting.defaultValue) << option.setting.key;
      EXPECT_EQ(Stored(option.setting), option.value) << option.setting.key;
    }
    ASSERT_NE(kActionOffDefault, keys::kAction.defaultValue);
    EXPECT_EQ(Stored(keys::kAction), kActionOffDefault);
  }
};

TEST_F(SettingsApply, AcceptedFieldsConfigureTheNetworkAndAreRecorded) {
  Start("[Profile]\r\nFStart=1\r\n");
  Fill("Home&100%", "secretkey1", "secretkey1");
  SetOptionsOffDefault();
  // The success message box appears during the click, so its OK answer has to be queued before
  // Apply is clicked.
  h().ui.ExpectMessage(widgets::ModalResult::Ok);
  dialog().btnApply.Click();

  EXPECT_TRUE(dialog().SettingsAccepted());
  ExpectOptionsStoredOffDefault();
  // The network gets the QLX- prefix, while the stored SSID keeps exactly what was typed,
  // including '&' and '%'.
  EXPECT_EQ(h().host.ssid, "QLX-Home&100%");
  EXPECT_EQ(h().host.key, "secretkey1");
  EXPECT_EQ(Stored(keys::kSsid), "Home&100%");
  // Only the digest of the key is stored.
  EXPECT_EQ(Stored(keys::kPas), kDigestOfSecretkey1);
  EXPECT_TRUE(Stored(keys::kEdit));
  // FStart, which starts at 1 in this profile, is cleared once a name is accepted.
  EXPECT_FALSE(Stored(keys::kFStart));
  EXPECT_EQ(form().lbl7.Caption(), "4");
  EXPECT_FALSE(form().btn4.ShowHint()) << "the start button's hint goes once the network is configured";
  // The key itself is nowhere the program writes or shows.
  EXPECT_EQ(h().SettingsText().find("secretkey1"), std::string::npos);
  for (const auto& message : h().ui.Messages()) EXPECT_EQ(message.request.text.find("secretkey1"), std::string::npos);
  for (const auto& balloon : h().ui.Balloons()) EXPECT_EQ(balloon.text.find("secretkey1"), std::string::npos);
  // After the write the settings file is read-only again. A missing QLX data file passes this
  // check just like an empty one, because of value_or("").
  EXPECT_TRUE(SettingsReadOnly());
  EXPECT_EQ(h().files.Content("/Quillox/Data/QLX").value_or(""), "");

  // A start is allowed now.
  form().btn4.Click();
  // The start button now reaches the host, because the network counts as configured.
  EXPECT_TRUE(h().host.started);
}

TEST_F(SettingsApply, TheNetworkIsConfiguredOnlyWhenSomethingChangedOrNeverSucceeded) {
  const std::string digest = kDigestOf12345678;
  std::string upperDigest = digest;
  // Each byte goes through unsigned char, because std::toupper is undefined for negative char
  // values.
  for (char& ch : upperDigest) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  struct Case {
    const char* name;
    std::string profile;
    bool configures;
  };
  // Every case applies the same name and key, Home and 12345678. Configuration is skipped only
  // when the stored SSID and digest match exactly and Edit=1 records an earlier success.
  const Case cases[] = {
      {"unchanged, configured before", "SSID=Home\r\nPas=" + digest + "\r\nEdit=1\r\n", false},
      {"unchanged, never configured", "SSID=Home\r\nPas=" + digest + "\r\nEdit=0\r\n", true},
      {"another name", "SSID=Work\r\nPas=" + digest + "\r\nEdit=1\r\n", true},
      {"another key", "SSID=Home\r\nPas=0000\r\nEdit=1\r\n", true},
      {"no digest yet", "SSID=Home\r\nEdit=1\r\n", true},
      // Any stored text that is not the digest, even the same digest in capitals, counts as changed.
      {"digest in capitals", "SSID=Home\r\nPas=" + upperDigest + "\r\nEdit=1\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("[Profile]\r\nFStart=0\r\n" + c.profile);
    Fill("Home", "12345678", "12345678");
    // Only runs that configure show the success message. Queuing an answer for any other case
    // would leave PendingAnswers at 1.
    if (c.configures) h().ui.ExpectMessage(widgets::ModalResult::Ok);
    dialog().btnApply.Click();
    EXPECT_EQ(Configurations(), c.configures ? 1 : 0);
    EXPECT_EQ(Stored(keys::kSsid), "Home");
    // Even a skipped configuration leaves the digest in its usual form. For example, the capitals
    // row and the Pas=0000 row both read back as digest.
    EXPECT_EQ(Stored(keys::kPas), digest);
    EXPECT_EQ(h().ui.PendingAnswers(), 0u);
  }
}

TEST_F(SettingsApply, RefusedFieldsAreMarkedTheNetworkIsLeftAndTheOptionsAreStillWritten) {
  struct Case {
    const char* name;
    const char *ssid, *key, *confirmation;
    // These are the expected visibilities of the four markers. lbl5 stays hidden in every row,
    // because the key and its confirmation are equal in each one.
    bool lbl6, lbl7, lbl8, lbl5;
  };
  const Case cases[] = {
      {"placeholders", "Name", "Password", "Password", true, true, true, false},
      {"seven characters", "Home", "1234567", "1234567", false, true, true, false},
      {"a blank loaded from the system", "Home", "my key 12", "my key 12", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sound=1 is stored here, but the dialog sets it off. Reading false afterwards proves that OK
    // wrote the options even though a field was refused.
    Start("[Setting]\r\nSound=1\r\n[Profile]\r\nFStart=1\r\n");
    // InDialog runs the body while the dialog is shown, so the dialog's state after OK can be seen
    // before it is closed.
    InDialog([&] {
      Fill(c.ssid, c.key, c.confirmation);
      SetOptionsOffDefault();
      dialog().btnOK.Click();
      EXPECT_TRUE(dialog().Visible()) << "OK keeps the dialog open while a field is refused";
      EXPECT_EQ(dialog().lbl6.Visible(), c.lbl6);
      EXPECT_EQ(dialog().lbl7.Visible(), c.lbl7);
      EXPECT_EQ(dialog().lbl8.Visible(), c.lbl8);
      EXPECT_EQ(dialog().lbl5.Visible(), c.lbl5);
      dialog().btnClose.Click();
    });
    EXPECT_FALSE(dialog().SettingsAccepted());
    EXPECT_EQ(Configurations(), 0);
    ExpectOptionsStoredOffDefault();
    // "FStart" goes off once a name is given, whatever the key fields hold.
    EXPECT_EQ(Stored(keys::kFStart), std::string(c.ssid) == "Name");
    // No SSID line is written at all while a field is refused.
    EXPECT_EQ(h().SettingsText().find("SSID="), std::string::npos);
  }
}

TEST_F(SettingsApply, AFailedConfigurationPutsTheNameAndDigestBack) {
  Start(std::string("[Profile]\r\nFStart=0\r\nSSID=Home\r\nPas=") + kDigestOf12345678 + "\r\nEdit=1\r\n");
  // The host reports no administrator rights, so configuring fails.
  h().host.rights = false;
  Fill("Work", "secretkey1", "secretkey1");
  h().ui.ExpectModal("TForm2");  // the warning that administrator rights are needed
  dialog().btnApply.Click();
  // The failed attempt still counts as a configuration run.
  EXPECT_EQ(Configurations(), 1);
  // The earlier name and digest are restored. The next Apply with the same fields therefore
  // differs from what is stored.
  EXPECT_EQ(Stored(keys::kSsid), "Home");
  EXPECT_EQ(Stored(keys::kPas), kDigestOf12345678);

  // The same fields again, now with the rights: the step runs instead of finding "no change".
  h().host.rights = true;
  h().ui.ExpectMessage(widgets::ModalResult::Ok);
  dialog().btnApply.Click();
  EXPECT_EQ(Configurations(), 2);
  EXPECT_EQ(h().host.ssid, "QLX-Work");
  EXPECT_EQ(Stored(keys::kSsid), "Work");
  EXPECT_EQ(Stored(keys::kPas), kDigestOfSecretkey1);
}

TEST_F(SettingsApply, AFailedWriteEndsApplyAndTheFileStaysReadOnly) {
  Start("[Profile]\r\nFStart=1\r\n");
  const std::string before = h().SettingsText();
  // Changing the file attribute is refused, so the first write, which needs the file made
  // writable, fails.
  h().files.faults.refuseAttributeChange = true;
  Fill("Home", "12345678", "12345678");
  dialog().chk6.SetChecked(false);
  dialog().btnApply.Click();
  EXPECT_EQ(Configurations(), 0) << "the network step comes after the first write, which failed";
  // The file is byte for byte as before, even though chk6 was changed.
  EXPECT_EQ(h().SettingsText(), before);
  EXPECT_TRUE(SettingsReadOnly());
  // Apply ends silently, without a message box.
  EXPECT_EQ(h().ui.Messages().size(), 0u);
}

TEST_F(SettingsApply, ChangingOnlyTheLanguageSwitchesEveryCaptionAtOnce) {
  Start("[Setting]\r\nLanguage=English\r\n[Profile]\r\nFStart=0\r\n");
  // Item 1 of the language list is Русский.
  dialog().cbb1.Select(1);
  dialog().edt1.SetText("");  // an empty name field does not stop the language
  dialog().btnApply.Click();
  EXPECT_EQ(Stored(keys::kLanguage), "Русский");
  EXPECT_EQ(form().lbl8.Caption(), "Русский");
  EXPECT_FALSE(form().IsEnglish());
  // The expected lbl1 caption comes from the localized text table rather than being spelled out
  // here.
  for (const ui::LocalizedTextRow& row : ui::LocalizedTextsOf(ui::WindowName::TForm1)) {
    if (row.control == "lbl1" && row.property == ui::TextProperty::Caption) {
      EXPECT_EQ(form().lbl1.Caption(), row.text.Pick(ui::Language::Russian));
    }
  }
  EXPECT_EQ(dialog().Caption(), "Quillox - Настройка параметров");
  EXPECT_EQ(form().lbl4.Caption(), ui::shown::status::kAccessPointOff.Pick(ui::Language::Russian));
}

TEST_F(SettingsApply, OkClosesRefreshesTheStatusAndLetsTheMonitorRunAsAutoUpdateSays) {
  for (const bool autoUpdate : {true, false}) {
    SCOPED_TRACE(autoUpdate);
    Start(std::string("[Profile]\r\nFStart=0\r\nSSID=Home\r\nPas=") + kDigestOf12345678 + "\r\nEdit=1\r\n");
    InDialog([&] {
      Fill("Home", "12345678", "12345678");
      dialog().chk3.SetChecked(autoUpdate);
      dialog().btnOK.Click();
      EXPECT_NE(dialog().GetModalResult(), widgets::ModalResult::None) << "OK closes the dialog";
    });
    // The timer follows the auto-update box as it was when OK was clicked.
    EXPECT_EQ(form().tmr1.Enabled(), autoUpdate);
    EXPECT_EQ(Stored(keys::kAutoUpdate), autoUpdate);
  }
}

TEST_F(SettingsApply, CancelOrCloseAfterARefusedOkReloadsTheOptionsAndRestartsTheMonitor) {
  struct Case {
    const char* name;
    std::function<void(ui::TForm3&)> close;
  };
  const Case cases[] = {
      {"Cancel", [](ui::TForm3& d) { d.btnClose.Click(); }},
      {"close box", [](ui::TForm3& d) { d.CloseBox(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("[Setting]\r\nAuto-update=1\r\nSound=1\r\n[Profile]\r\nFStart=0\r\n");
    InDialog([&] {
      // The key and its confirmation match, so only the length check refuses OK.
      Fill("Home", "1234567", "1234567");  // a key one character short
      dialog().btnOK.Click();
      ASSERT_TRUE(dialog().Visible()) << "the refused OK keeps the dialog open";
      dialog().chk6.SetChecked(false);  // changed after that OK and never applied
      c.close(dialog());
    });
    // Sound=1 is stored, so chk6 comes back ticked.
    EXPECT_TRUE(dialog().chk6.Checked()) << "closing without an accepted OK loads the stored options back";
    EXPECT_TRUE(form().tmr1.Enabled()) << "Auto-update is on: the monitor runs again";
    // Clears the recorded command runs, so that only the run the timer triggers is counted.
    ForgetRuns();
    // Advancing the clock by one timer interval lets tmr1 fire.
    h().ui.Clock().Advance(form().tmr1.Interval());
    EXPECT_GT(RunsOf("netsh"), 0) << "the monitor polled the network";
  }
}

TEST_F(SettingsApply, CancelAfterHidingTheDeviceListPutsTheListAndTheWindowBack) {
  Start("[Setting]\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\n");
  const int top = form().Top();
  InDialog([&] {
    // Clicking chk2 hides the device list and moves the window immediately, before any Apply.
    dialog().chk2.Click();
    EXPECT_FALSE(form().lv1.Visible());
    EXPECT_NE(form().Top(), top);
    dialog().btnClose.Click();
  });
  EXPECT_TRUE(form().lv1.Visible());
  EXPECT_TRUE(dialog().chk2.Checked());
  EXPECT_EQ(form().Top(), top);
  // Cancel puts back the tall client height as well as Top.
  EXPECT_EQ(form().ClientHeight(), form().Sizes().TallHeight);
}

TEST_F(SettingsApply, ShowingFillsTheFieldsFromTheSystemAndHidesTheirMarkers) {
  Start();
  // The system's name carries the QLX- prefix, which edt1 shows removed, as "Home".
  h().host.ssid = "QLX-Home";
  h().host.key = "12345678";
  // The markers are made visible first, so the test proves that showing the dialog hides them.
  for (widgets::Label* marker : {&dialog().lbl5, &dialog().lbl6, &dialog().lbl7, &dialog().lbl8}) marker->Show();
  InDialog([&] {
    EXPECT_EQ(dialog().edt1.Text(), "Home");
    EXPECT_EQ(dialog().edt2.Text(), "12345678");
    EXPECT_EQ(dialog().edt3.Text(), "12345678");
    for (widgets::Label* marker : {&dialog().lbl5, &dialog().lbl6, &dialog().lbl7, &dialog().lbl8}) {
      EXPECT_FALSE(marker->Visible()) << marker->Name();
    }
  });
}

}  // namespace
}  // namespace qlx::testing
