// The discovery pass over the simulated console: which rows the device list gets, with which address,
// name and picture, and what the pass leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devices/device_monitor.h"
#include "ui/popup/tform9.h"
#include "devices_fixture.h"

namespace qlx::testing {
namespace {

using devices::DeviceRow;

constexpr const char* kWaitingEnglish = "it is expected ...";
// The same text for the "Русский" language setting; ClientWithoutAddressWaitsWithRedCross pairs it
// with that setting.
constexpr const char* kWaitingRussian = "ожидается ...";

// Rows keep the order in which the clients were added. A saved name replaces the hardware address
// in the name column. A client without a saved name shows its address in both the name and the MAC
// column.
TEST_F(DevicesTest, ListsEveryClientInOrderWithAddressNameAndPicture) {
  // The key in [Devices] must match kPhoneMac as written, since the expected first row shows
  // "Phone" for it. Settings lines end in \r\n.
  Make({.extraSettings = "[Devices]\r\n00:1a:2b:3c:4d:5e=Phone\r\n"});
  AddClient(kPhoneMac, kPhoneAddress);
  AddClient(kLaptopMac, kLaptopAddress);
  Start();
  // Clears the runs recorded by Start, so the counts at the end cover only the single pass below.
  ForgetRuns();

  form().ConDev();

  // Picture 1 marks a client with an address. ArpField turns a plain address into the form the
  // Address column shows.
  EXPECT_EQ(Rows(), (std::vector<DeviceRow>{{1, ArpField(kPhoneAddress), "Phone", kPhoneMac},
                                            {1, ArpField(kLaptopAddress), kLaptopMac, kLaptopMac}}));
  EXPECT_EQ(form().Owner().Devices().ClientCount(), 2);
  EXPECT_EQ(form().Owner().Devices().LastDeviceName(), std::nullopt);  // the last client has no saved name
  EXPECT_TRUE(form().lv1.Enabled());
  // A list that was filled goes back to the system window colour, unlike the grey 238,238,238 of a
  // stopped access point.
  EXPECT_EQ(form().lv1.GetColor(), widgets::Color::System(widgets::SystemColor::Window));
  // One netsh run reads the client list and one arp run reads the addresses. No ipconfig run
  // follows, because every client got an address.
  EXPECT_EQ(RunsOf("netsh"), 1);
  EXPECT_EQ(RunsOf("arp"), 1);
  EXPECT_EQ(RunsOf("ipconfig"), 0);
  // value_or("") treats a missing scratch file the same as an emptied one, so either passes.
  EXPECT_EQ(Scratch("QLX3").value_or(""), "");
  EXPECT_EQ(Scratch("QLX4").value_or(""), "");
}

TEST_F(DevicesTest, PictureOfAnAddressedDeviceFollowsTheInternetState) {
  struct Case {
    bool internet;
    int picture;
  };
  // Internet on gives picture 1 and internet off gives picture 2.
  for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
    SCOPED_TRACE(c.internet);
    Make();
    AddClient(kPhoneMac, kPhoneAddress);
    h().host.internet = c.internet;
    Start();
    form().UpdateCon();

    form().ConDev();

    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].StatusImage, c.picture);
  }
}

TEST_F(DevicesTest, ClientCountIsReadInBothConsoleLanguages) {
  // The console language changes the text netsh writes. Both must give a count of 2 and the laptop
  // on the second row.
  for (hostsim::Language console : {hostsim::Language::Russian, hostsim::Language::English}) {
    SCOPED_TRACE(console == hostsim::Language::English ? "English console" : "Russian console");
    Make({.console = console});
    AddClient(kPhoneMac, kPhoneAddress);
    AddClient(kLaptopMac, kLaptopAddress);
    Start();

    form().ConDev();

    EXPECT_EQ(form().Owner().Devices().ClientCount(), 2);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1].Mac, kLaptopMac);
  }
}

TEST_F(DevicesTest, ClientWithoutAddressWaitsWithRedCross) {
  struct Case {
    std::string language;
    std::string waiting;
  };
  for (const Case& c : {Case{"English", kWaitingEnglish}, Case{"Русский", kWaitingRussian}}) {
    SCOPED_TRACE(c.language);
    Make({.language = c.language});
    // An empty address adds a client with no ARP entry.
    AddClient(kPhoneMac, "");
    Start();

    form().ConDev();

    // The row gets picture 0 and the waiting text in the interface language, and its hardware
    // address stands in for the name.
    EXPECT_EQ(Rows(), (std::vector<DeviceRow>{{0, c.waiting, kPhoneMac, kPhoneMac}}));
    EXPECT_EQ(form().Owner().Devices().AddressMismatchCount(), 1);
  }
}

TEST_F(DevicesTest, ClientWithoutArpEntryYetGetsItsAddressOnALaterPass) {
  Make();
  // The simulator gives the client its ARP entry only 3000 ms after it joins. Exit code 0 means
  // the simulator accepted the command.
  ASSERT_EQ(h().runner.Control({"client", "add", kPhoneMac, kPhoneAddress, "--delay-ms", "3000"}).exitCode, 0);
  Start();

  form().ConDev();
  EXPECT_EQ(Rows()[0].Address, kWaitingEnglish);
  EXPECT_EQ(form().Owner().Devices().AddressMismatchCount(), 1);

  // 5500 ms is past the 3000 ms delay, so the second pass finds the entry and the mismatch count
  // falls back to 0.
  h().ui.Clock().Advance(5500);
  form().ConDev();
  EXPECT_EQ(Rows()[0].Address, ArpField(kPhoneAddress));
  EXPECT_EQ(Rows()[0].StatusImage, 1);
  EXPECT_EQ(form().Owner().Devices().AddressMismatchCount(), 0);
}

// One client that never gets an address: the adapter's prefix is read again on the 2nd and 4th pass,
// and the adapter-settings balloon comes on the 8th, after which the count starts again.
TEST_F(DevicesTest, PersistentAddressFailureRefreshesPrefixThenWarns) {
  Make();
  AddClient(kPhoneMac, "");
  Start();
  // Taken after Start, so balloons raised during start-up don't count.
  const std::size_t balloonsBefore = h().ui.Balloons().size();

  std::vector<int> ipconfigRuns;
  for (int pass = 1; pass <= 8; ++pass) {
    // Runs are cleared on every pass, so each entry of ipconfigRuns holds only that pass's runs.
    ForgetRuns();
    form().ConDev();
    ipconfigRuns.push_back(RunsOf("ipconfig"));
    if (pass < 8) {
      EXPECT_EQ(h().ui.Balloons().size(), balloonsBefore) << "pass " << pass;
    }
  }

  // The adapter prefix is read again only when the mismatch count reaches 2 and 4; the eighth pass
  // warns instead.
  EXPECT_EQ(ipconfigRuns, (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 0}));
  ASSERT_EQ(h().ui.Balloons().size(), balloonsBefore + 1);
  const widgets::Balloon& balloon = h().ui.Balloons().back();
  EXPECT_EQ(balloon.title, "There may be issues in wireless adapter settings");
  EXPECT_EQ(balloon.text,
            "Check automatically receive IP-addresses in TCP/IPv4\r\rClick here to go to the \"Network and "
            "Sharing Center\"");
  EXPECT_EQ(balloon.iconKind, widgets::balloon_icon::Error);
  EXPECT_EQ(balloon.timeoutMs, 50000);
  // After the warning the count starts again from 0.
  EXPECT_EQ(form().Owner().Devices().AddressMismatchCount(), 0);
}

// A click on the adapter-settings balloon opens the network centre; once another balloon has taken
// its place, or the shell has taken it away, a click on what is there opens nothing.
TEST_F(DevicesTest, OnlyTheAdapterSettingsBalloonItselfOpensTheNetworkCenter) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas capture nothing and convert to it.
    void (*meanwhile)(ui::TForm1&);
    int networkCenterRuns;
  };
  const Case cases[] = {
      {"clicked while it is up", [](ui::TForm1&) {}, 1},
      {"a new-device balloon replaced it", [](ui::TForm1& f) { f.ShowBalloon("Phone is connected", " ", 1, 50); }, 0},
      {"the shell hid it",
       [](ui::TForm1& f) {
         f.cltrycn1.NotifyBalloonShown();
         f.cltrycn1.NotifyBalloonHidden();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make();
    AddClient(kPhoneMac, "");
    Start();
    // Eight passes with an unaddressed client raise the adapter warning, as in the test above.
    for (int pass = 1; pass <= 8; ++pass) form().ConDev();
    ASSERT_EQ(h().ui.Balloons().back().title, "There may be issues in wireless adapter settings");

    c.meanwhile(form());
    // Only runs after this point are counted, so runs made by the passes are left out.
    const std::size_t before = h().runner.runs().size();
    // Two clicks in a row: the expected counts of 1 or 0 show that a second click never adds a
    // run.
    form().cltrycn1.ClickBalloon();
    form().cltrycn1.ClickBalloon();
    const auto& runs = h().runner.runs();
    const auto networkCenterRuns =
        std::count_if(runs.begin() + static_cast<long>(before), runs.end(), [](const auto& run) {
          return run.commandLine == "control.exe /name Microsoft.NetworkAndSharingCenter";
        });
    EXPECT_EQ(networkCenterRuns, c.networkCenterRuns) << "a second click never opens it again";
  }
}

// Hosted networks other than 192.168.137.x: a device with an address there is in the subnet, so it
// never waits and no false adapter warning follows.
TEST_F(DevicesTest, AnyHostedNetworkAddressCountsAsInTheSubnet) {
  struct Case {
    std::string hostedAddress;
    std::string clientAddress;
  };
  for (const Case& c : {Case{"192.168.137.1", "192.168.137.45"}, Case{"10.0.0.1", "10.0.0.7"},
                        Case{"192.168.0.1", "192.168.0.123"}}) {
    SCOPED_TRACE(c.hostedAddress);
    Make();
    // Moves the hosted network's own address. Each client address shares the first three parts of
    // its hosted address.
    ASSERT_EQ(h().runner.Control({"set", "hosted-ip=" + c.hostedAddress}).exitCode, 0);
    AddClient(kPhoneMac, c.clientAddress);
    Start();
    const std::size_t balloonsBefore = h().ui.Balloons().size();

    // Eight passes are enough to raise a warning for a waiting client, so an unchanged balloon
    // count shows that none was raised.
    for (int pass = 1; pass <= 8; ++pass) form().ConDev();

    EXPECT_EQ(Rows(), (std::vector<DeviceRow>{{1, ArpField(c.clientAddress), kPhoneMac, kPhoneMac}}));
    EXPECT_EQ(form().Owner().Devices().AddressMismatchCount(), 0);
    EXPECT_EQ(h().ui.Balloons().size(), balloonsBefore);
  }
}

// Output the pass cannot read leaves the list and the count as they were: no count, or a count of two
// clients in an answer cut off after the first (the laptop's line is missing), which must not list a
// client it does not name.
TEST_F(DevicesTest, UnreadableOrCutClientListLeavesTheListAsItWas) {
  // The two stop-after-line limits cut netsh's answer at different lines; garbage replaces it with
  // text the pass cannot read.
  for (const std::vector<std::string>& fault :
       {std::vector<std::string>{"fault", "stop-after-line", "netsh", "15"},
        std::vector<std::string>{"fault", "stop-after-line", "netsh", "17"},
        std::vector<std::string>{"fault", "garbage", "netsh"}}) {
    // Only the stop-after-line faults carry a fourth element, the line number, so it is checked
    // before indexing.
    SCOPED_TRACE(fault[1] + " " + (fault.size() > 3 ? fault[3] : ""));
    Make();
    AddClient(kPhoneMac, kPhoneAddress);
    Start();
    form().ConDev();
    const std::vector<DeviceRow> before = Rows();
    // The fault is set after a clean pass, so before holds real rows. The laptop is then added, so
    // an unchanged list shows the new answer was not taken.
    ASSERT_EQ(h().runner.Control(fault).exitCode, 0);
    AddClient(kLaptopMac, kLaptopAddress);

    form().ConDev();

    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(form().Owner().Devices().ClientCount(), 1);
    EXPECT_EQ(Scratch("QLX3").value_or(""), "");
  }
}

TEST_F(DevicesTest, StoppedOrUnconfiguredAccessPointEmptiesAndGreysTheList) {
  for (bool stopped : {true, false}) {
    SCOPED_TRACE(stopped ? "stopped" : "not configured");
    Make();
    AddClient(kPhoneMac, kPhoneAddress);
    Start();
    form().ConDev();
    ASSERT_EQ(form().lv1.RowCount(), 1);
    ASSERT_EQ(h().Form9().Group.RowCount(), 1);
    if (stopped) {
      // Stopping the host alone is not enough: UpdateCon must read the stopped state before the
      // pass.
      h().host.started = false;
      form().UpdateCon();
    } else {
      // Forgetting the network name stands for an access point that was never set up.
      h().ForgetNetworkName();
    }
    // The notice is shown first, so the pass is seen to hide it.
    form().txt1.Show();
    ForgetRuns();

    form().ConDev();

    EXPECT_EQ(form().lv1.RowCount(), 0);
    EXPECT_EQ(h().Form9().Group.RowCount(), 0);
    EXPECT_FALSE(form().lv1.Enabled());
    EXPECT_EQ(form().lv1.GetColor(), widgets::Color::Rgb(238, 238, 238));
    EXPECT_FALSE(form().txt1.Visible());
    EXPECT_FALSE(form().txt2.Visible());
    EXPECT_EQ(RunsOf("netsh") + RunsOf("arp"), 0);
  }
}

TEST_F(DevicesTest, NoClientShowsTheNoticeWhenTheListIsShown) {
  for (bool showDevices : {true, false}) {
    SCOPED_TRACE(showDevices);
    Make({.showDevices = showDevices});
    AddClient(kPhoneMac, kPhoneAddress);
    Start();
    form().ConDev();
    ASSERT_EQ(form().Owner().Devices().ClientCount(), 1);
    form().Owner().Devices().ForgetPreviousCount();
    // Clients are removed straight from the host, without the fixture's RemoveClient.
    h().host.clients.clear();

    form().ConDev();

    EXPECT_EQ(form().lv1.RowCount(), 0);
    // The no-client notice follows the showDevices setting.
    EXPECT_EQ(form().txt1.Visible(), showDevices);
    EXPECT_EQ(form().Owner().Devices().ClientCount(), 0);
    EXPECT_EQ(form().Owner().Devices().PreviousCount(), std::nullopt);
  }
}

TEST_F(DevicesTest, SavedNamesReplaceTheHardwareAddress) {
  struct Case {
    std::string saved;
    std::string shown;
  };
  // A saved "Phone" shows as "Phone" and an empty saved name shows an empty name. A saved "No"
  // counts as no name, so the hardware address is shown.
  for (const Case& c : {Case{"Phone", "Phone"}, Case{"", ""}, Case{"No", kPhoneMac}}) {
    SCOPED_TRACE("saved \"" + c.saved + "\"");
    Make({.extraSettings = "[Devices]\r\n00:1a:2b:3c:4d:5e=" + c.saved + "\r\n"});
    AddClient(kPhoneMac, kPhoneAddress);
    Start();

    form().ConDev();

    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].DisplayName, c.shown);
    // For the "No" case LastDeviceName is nullopt, and value_or("No") turns that back into "No".
    // For "" the empty name is kept, so "" is compared with "".
    EXPECT_EQ(form().Owner().Devices().LastDeviceName().value_or("No"), c.saved);
  }
}

TEST_F(DevicesTest, ListFollowsClientsJoiningAndLeaving) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  Start();
  form().ConDev();
  EXPECT_EQ(Rows().size(), 1u);

  AddClient(kLaptopMac, kLaptopAddress);
  form().ConDev();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(form().Owner().Devices().ClientCount(), 2);

  // Removing the first client moves the laptop up to row 0.
  RemoveClient(kPhoneMac);
  form().ConDev();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].Mac, kLaptopMac);
  EXPECT_EQ(form().Owner().Devices().ClientCount(), 1);
}

// The remembered row is selected again, and the pass still closes as usual: the scratch files are
// emptied and the pop-up follows the new list.
TEST_F(DevicesTest, RememberedSelectionIsSelectedAgain) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  AddClient(kLaptopMac, kLaptopAddress);
  Start();
  // Remembers the laptop by its hardware address before the pass builds the rows.
  form().Owner().Devices().Select(kLaptopMac);

  form().ConDev();

  EXPECT_EQ(form().lv1.SelectedCount(), 1);
  // The laptop was added second, so its row is index 1, and it is focused as well as selected.
  EXPECT_EQ(form().lv1.SelectedIndex(), 1);
  EXPECT_EQ(form().lv1.FocusedRow(), 1);
  EXPECT_EQ(Scratch("QLX3").value_or(""), "");
  EXPECT_EQ(Scratch("QLX4").value_or(""), "");
  EXPECT_EQ(h().Form9().Group.RowCount(), 2);
}

// Minimized to the tray the pass looks up no address unless the pop-up shows them, and judges none.
TEST_F(DevicesTest, MinimizedToTrayLooksUpAddressesOnlyForTheOpenPopup) {
  struct Case {
    bool popupShown;
    std::string address;
  };
  for (const Case& c : {Case{false, kWaitingEnglish}, Case{true, ArpField(kPhoneAddress)}}) {
    SCOPED_TRACE(c.popupShown);
    Make();
    AddClient(kPhoneMac, kPhoneAddress);
    AddClient(kLaptopMac, kLaptopAddress);
    Start();
    // Minimizes first, then shows the pop-up, so the pass runs in the tray state with or without
    // the pop-up.
    form().cltrycn1MinimizeToTray();
    if (c.popupShown) h().Form9().SetVisible(true);
    ForgetRuns();

    form().ConDev();

    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0].Address, c.address);
    // Picture 0 and a mismatch count of 0 in both cases: while minimized, no row is judged.
    EXPECT_EQ(Rows()[0].StatusImage, 0);
    EXPECT_EQ(form().Owner().Devices().AddressMismatchCount(), 0);
    // The test expects two ipconfig runs while the pop-up is hidden and none while it is shown.
    EXPECT_EQ(RunsOf("ipconfig"), c.popupShown ? 0 : 2);
  }
}

TEST_F(DevicesTest, PopupRowsFollowTheListExceptWhileHiddenInTray) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  Start();
  form().ConDev();
  EXPECT_EQ(h().Form9().Group.RowCount(), 1);

  // A monitor that has polled once hides the window without polling again.
  form().tmr1Timer();
  AddClient(kLaptopMac, kLaptopAddress);
  form().CloseBox();
  ASSERT_TRUE(form().HiddenInTray());
  // The laptop has joined, yet the pass leaves the pop-up at one row while the window is hidden.
  form().ConDev();
  EXPECT_EQ(h().Form9().Group.RowCount(), 1);

  // A double click on the tray icon restores the window, and the next pass brings the pop-up up to
  // both rows.
  form().cltrycn1.DoubleClick();
  ASSERT_FALSE(form().HiddenInTray());
  form().ConDev();
  EXPECT_EQ(h().Form9().Group.RowCount(), 2);
}

}  // namespace
}  // namespace qlx::testing
