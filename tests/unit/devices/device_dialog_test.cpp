// The device dialog: opened from the list's context menu for the selected row, it shows the device's
// name, hardware address, host name and type, and saves name and type under the hardware address.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "devices/device_monitor.h"
#include "devices/status_image.h"
#include "ui/main_window/device_list_rows.h"
#include "ui/device_dialog/tform5.h"
#include "devices_fixture.h"
#include "storage/settings_store.h"

namespace qlx::testing {
namespace {

class DeviceDialogTest : public DevicesTest {
 protected:
  // Two devices listed, the phone named and typed as the settings say.
  void StartWithDevices(const DevicesSetup& setup = {}) {
    Make(setup);
    AddClient(kPhoneMac, kPhoneAddress, "phone.lan");
    AddClient(kLaptopMac, kLaptopAddress);
    h().hostNames.names[kPhoneAddress] = "phone.lan";
    Start();
    form().ConDev();
  }

  // Selects the row and chooses "Properties" in its context menu; `act` runs while the dialog is open.
  void OpenDialogFor(int row, std::function<void(ui::TForm5&)> act) {
    ASSERT_TRUE(form().lv1.ClickRow(row));
    ASSERT_TRUE(form().lv1.OpenContextMenu({10, 10}));
    h().ui.ExpectModal("TForm5", [&](widgets::Form&) { act(h().Form5()); });
    ASSERT_TRUE(form().Editname1.Click());
  }

  std::string Stored(std::string_view section, const std::string& mac) {
    return form().Settings().ReadString(section, mac, "<none>");
  }
  bool SettingsReadOnly() { return h().files.IsReadOnly(AppHarness::kSettingsPath).value_or(false); }
};

TEST_F(DeviceDialogTest, DialogCarriesItsDesign) {
  Start();
  ui::TForm5& dialog = h().Form5();

  EXPECT_EQ(dialog.ClientSize(), (widgets::Size{299, 170}));
  EXPECT_EQ(dialog.GetBorderStyle(), widgets::BorderStyle::Dialog);
  EXPECT_EQ(dialog.GetBorderIcons(), (widgets::BorderIcons{true, false, false}));
  EXPECT_TRUE(dialog.KeyPreview());
  EXPECT_EQ(dialog.GetFont().face, "Tahoma");
  EXPECT_TRUE(dialog.lbl1.GetFont().bold);
  EXPECT_EQ(dialog.lbl2.Caption(), "MAC :");
  // The address and host-name lines keep their boxes and centre their text in them.
  EXPECT_EQ(dialog.lbl3.Bounds(), (widgets::Rect{105, 63, 162, 18}));
  EXPECT_EQ(dialog.lbl4.Bounds(), (widgets::Rect{1, 94, 298, 18}));
  EXPECT_EQ(dialog.lbl3.GetAlignment(), widgets::Alignment::Center);
  EXPECT_EQ(dialog.lbl4.GetAlignment(), widgets::Alignment::Center);
  EXPECT_TRUE(dialog.lbl4.ShowHint());
  EXPECT_EQ(dialog.btn1.Bounds(), (widgets::Rect{194, 127, 90, 28}));
}

TEST_F(DeviceDialogTest, PropertiesItemOnlyWithASelectedRow) {
  StartWithDevices();
  for (bool rowSelected : {false, true, false}) {
    SCOPED_TRACE(rowSelected);
    form().lv1.ClearSelection();
    if (rowSelected) form().lv1.SetSelected(1, true);

    form().lv1.OpenContextMenu({10, 10});

    EXPECT_EQ(form().Editname1.Visible(), rowSelected);
  }
}

TEST_F(DeviceDialogTest, ShowsTheSelectedDeviceAndPausesTheMonitor) {
  StartWithDevices({.extraSettings = "[Devices]\r\n00:1a:2b:3c:4d:5e=Phone\r\n[Types]\r\n00:1a:2b:3c:4d:5e=3\r\n"});
  form().tmr1.SetEnabled(true);
  bool timerWhileOpen = true;

  ASSERT_TRUE(form().Visible());
  const widgets::Rect main = form().Bounds();
  OpenDialogFor(0, [&](ui::TForm5& dialog) {
    timerWhileOpen = form().tmr1.Enabled();
    // Centred on the main window.
    EXPECT_LE(std::abs(2 * dialog.Left() + dialog.Width() - (2 * main.left + main.width)), 2);
    EXPECT_LE(std::abs(2 * dialog.Top() + dialog.Height() - (2 * main.top + main.height)), 2);
    EXPECT_EQ(dialog.Caption(), "Properties: Phone");
    EXPECT_EQ(dialog.edt1.Text(), "Phone");
    EXPECT_EQ(dialog.edt1.SelLength(), 5);
    EXPECT_EQ(dialog.lbl3.Caption(), kPhoneMac);
    EXPECT_EQ(dialog.lbl4.Caption(), "phone.lan");
    EXPECT_EQ(dialog.lbl4.Hint(), "phone.lan");
    EXPECT_EQ(dialog.cbb1.ItemIndex(), 3);
  });

  EXPECT_FALSE(timerWhileOpen);
  EXPECT_TRUE(form().tmr1.Enabled());  // back on: "Auto-update" is on
  EXPECT_EQ(h().hostNames.lookups.back(), kPhoneAddress);  // without the field's padding
  EXPECT_EQ(h().Form5().edt1.Text(), "new name");        // the placeholders are back after closing
  EXPECT_EQ(h().Form5().lbl3.Caption(), "error adress");
}

TEST_F(DeviceDialogTest, DeviceWaitingForAddressHasNoHostName) {
  Make();
  AddClient(kPhoneMac, "");
  Start();
  form().ConDev();

  OpenDialogFor(0, [&](ui::TForm5& dialog) { EXPECT_EQ(dialog.lbl4.Caption(), ""); });
}

TEST_F(DeviceDialogTest, SaveStoresNameAndTypeAndShowsTheNameAtOnce) {
  const std::vector<std::pair<const char*, std::function<void(ui::TForm5&)>>> ways = {
      {"Save button", [](ui::TForm5& dialog) { dialog.btn1.Click(); }},
      {"Enter in the name field", [](ui::TForm5& dialog) { dialog.edt1.PressKey(widgets::keys::Return); }},
  };
  for (const auto& [way, saveBy] : ways) {
    SCOPED_TRACE(way);
    // A lambda cannot name a structured binding before clang 16.
    const std::function<void(ui::TForm5&)>& save = saveBy;
    StartWithDevices();
    bool closedBySave = false;
    int fileReplacements = 0;

    OpenDialogFor(1, [&](ui::TForm5& dialog) {
      dialog.edt1.SetText("Kitchen tablet");
      dialog.cbb1.Select(6);
      const int before = h().files.writeAttempts();
      save(dialog);
      fileReplacements = h().files.writeAttempts() - before;
      closedBySave = dialog.GetModalResult() != widgets::ModalResult::None;
    });

    EXPECT_TRUE(closedBySave);
    // Name and type reach the file together: no moment holds the name without its type.
    EXPECT_EQ(fileReplacements, 1);
    EXPECT_EQ(Stored("Devices", kLaptopMac), "Kitchen tablet");
    EXPECT_EQ(Stored("Types", kLaptopMac), "6");
    EXPECT_EQ(ui::ReadDeviceRow(form().lv1, 1).DisplayName, "Kitchen tablet");
    EXPECT_TRUE(SettingsReadOnly());
  }
}

// What is stored for a few inputs, and what the list shows for it on the next pass.
TEST_F(DeviceDialogTest, StoredNamesAndTypes) {
  struct Case {
    const char* name;
    std::string storedType;              // the laptop's "Types" value before the dialog opens
    std::function<void(ui::TForm5&)> edit;
    std::string expectedName;
    std::string expectedType;
    std::string shownAfterPass;
  };
  const std::vector<Case> cases = {
      {"unchanged, no name yet", "", {}, kLaptopMac, "0", kLaptopMac},
      {"empty name", "", [](ui::TForm5& d) { d.edt1.SetText(""); }, "", "0", ""},
      {"the name No", "", [](ui::TForm5& d) { d.edt1.SetText("No"); }, "No", "0", kLaptopMac},
      {"type outside the list", "9", {}, kLaptopMac, "-1", kLaptopMac},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithDevices(
        {.extraSettings = c.storedType.empty() ? "" : "[Types]\r\na4:5e:60:11:22:33=" + c.storedType + "\r\n"});

    OpenDialogFor(1, [&](ui::TForm5& dialog) {
      if (c.edit) c.edit(dialog);
      dialog.btn1.Click();
    });
    form().ConDev();

    EXPECT_EQ(Stored("Devices", kLaptopMac), c.expectedName);
    EXPECT_EQ(Stored("Types", kLaptopMac), c.expectedType);
    EXPECT_EQ(ui::ReadDeviceRow(form().lv1, 1).DisplayName, c.shownAfterPass);
  }
}

// The settings file is written in the system's ANSI code page (1251 here): a name it cannot hold is
// refused with a message, nothing is stored and the dialog stays open for another name.
TEST_F(DeviceDialogTest, NameTheSettingsFileCannotHoldIsRefusedWithAMessage) {
  StartWithDevices({.extraSettings = "[Devices]\r\n00:1a:2b:3c:4d:5e=Phone\r\n[Types]\r\n00:1a:2b:3c:4d:5e=2\r\n"});
  const std::string before = h().SettingsText();
  h().ui.ExpectMessage(widgets::ModalResult::Ok);
  bool openAfterMessage = false;

  OpenDialogFor(0, [&](ui::TForm5& dialog) {
    dialog.edt1.SetText("電話");
    dialog.cbb1.Select(5);
    dialog.btn1.Click();
    openAfterMessage = dialog.Visible() && dialog.GetModalResult() == widgets::ModalResult::None;
  });

  ASSERT_EQ(h().ui.Messages().size(), 1u);
  EXPECT_EQ(h().ui.Messages()[0].request.text,
            "This name cannot be saved: the settings file cannot hold some of its characters.\r\n"
            "Please use other characters.");
  EXPECT_EQ(h().ui.Messages()[0].request.icon, widgets::MessageIcon::Warning);
  EXPECT_TRUE(openAfterMessage);
  EXPECT_EQ(h().SettingsText(), before);
  EXPECT_EQ(ui::ReadDeviceRow(form().lv1, 0).DisplayName, "Phone");
  EXPECT_TRUE(SettingsReadOnly());
}

TEST_F(DeviceDialogTest, ARowWithoutAHardwareAddressCannotTakeANameAndSaysWhy) {
  struct Case {
    const char* language;
    const char* text;
  } cases[] = {
      {"English",
       "This device was listed without a hardware address, so a name cannot be kept for it.\r\n"
       "Try again once the list shows it with its address."},
      {"Русский",
       "Это устройство показано без аппаратного адреса, поэтому имя для него сохранить нельзя.\r\n"
       "Попробуйте снова, когда в списке появится его адрес."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    StartWithDevices({.language = c.language});
    // The system listed a client whose hardware address could not be read.
    form().lv1.AddRow(ui::ToListRow({devices::kNoAddressImage, "192.168.137.9", "", ""}));
    const std::string before = h().SettingsText();
    h().ui.ExpectMessage(widgets::ModalResult::Ok);

    OpenDialogFor(2, [&](ui::TForm5& dialog) {
      dialog.edt1.SetText("Tablet");
      dialog.btn1.Click();
    });

    ASSERT_EQ(h().ui.Messages().size(), 1u);
    EXPECT_EQ(h().ui.Messages()[0].request.text, c.text);
    EXPECT_EQ(h().ui.Messages()[0].request.icon, widgets::MessageIcon::Warning);
    EXPECT_EQ(h().SettingsText(), before);
    EXPECT_EQ(ui::ReadDeviceRow(form().lv1, 2).DisplayName, "");
    EXPECT_FALSE(h().Form5().Visible());
  }
}

TEST_F(DeviceDialogTest, RussianNamesAreStoredInTheCodePage) {
  StartWithDevices({.language = "Русский"});

  OpenDialogFor(0, [&](ui::TForm5& dialog) {
    EXPECT_EQ(dialog.Caption(), std::string("Свойства: ") + kPhoneMac);
    dialog.edt1.SetText("Телефон Маши");
    dialog.btn1.Click();
  });

  EXPECT_EQ(Stored("Devices", kPhoneMac), "Телефон Маши");
  EXPECT_EQ(h().Form5().edt1.Text(), "новое имя");
  EXPECT_EQ(h().Form5().lbl3.Caption(), "ошибка");
}

// Opened without a selected row the dialog keeps its placeholders, and Save stores nothing.
TEST_F(DeviceDialogTest, PlaceholdersAreNeverStored) {
  StartWithDevices();
  const std::string before = h().SettingsText();
  form().lv1.ClearSelection();
  h().ui.ExpectModal("TForm5", [&](widgets::Form&) {
    EXPECT_EQ(h().Form5().edt1.Text(), "new name");
    EXPECT_EQ(h().Form5().lbl3.Caption(), "error adress");
    h().Form5().btn1.Click();
  });

  h().Form5().ShowModal();

  EXPECT_EQ(h().SettingsText(), before);
  EXPECT_TRUE(SettingsReadOnly());
}

TEST_F(DeviceDialogTest, ClickInTheListForgetsTheRememberedRow) {
  StartWithDevices();
  form().Owner().Devices().Select(kLaptopMac);

  form().lv1.ClickEmpty();

  EXPECT_EQ(form().Owner().Devices().SelectedKey(), "");
  EXPECT_TRUE(form().lv1.Focused());
}

}  // namespace
}  // namespace qlx::testing
