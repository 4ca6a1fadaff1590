// The monitor's normal poll: the device list refreshed every tick, the new-device balloon, the sounds
// while minimized to the tray, the tick's tail; and the settings button, which pauses the monitor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "devices/device_monitor.h"
#include "ui/main_window/device_list_rows.h"
#include "ui/popup/tform9.h"
#include "devices_fixture.h"

namespace qlx::testing {
namespace {

// Balloons raised since the given count.
std::vector<widgets::Balloon> BalloonsSince(AppHarness& h, std::size_t count) {
  return {h.ui.Balloons().begin() + static_cast<long>(count), h.ui.Balloons().end()};
}

TEST_F(DevicesTest, FirstTickRecordsTheCountSilently) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  AddClient(kLaptopMac, kLaptopAddress);
  Start();
  form().cltrycn1MinimizeToTray();
  const std::size_t balloons = h().ui.Balloons().size();

  form().tmr1Timer();

  EXPECT_EQ(form().Owner().Devices().PreviousCount(), 2);
  EXPECT_EQ(h().ui.Balloons().size(), balloons);
  EXPECT_TRUE(h().sounds.played.empty());
  EXPECT_EQ(form().lv1.RowCount(), 2);
}

TEST_F(DevicesTest, NewDeviceBalloonNamesTheNewestClient) {
  struct Case {
    std::string language;
    std::string savedName;  // empty: the new device has no saved name
    std::string title;
  };
  for (const Case& c : {Case{"English", "Laptop", "Laptop is connected"},
                        Case{"Русский", "Laptop", "Laptop подключён"},
                        Case{"English", "", "Connect a new device"},
                        Case{"Русский", "", "Подключено новое устройство"}}) {
    SCOPED_TRACE(c.language + " " + c.savedName);
    Make({.language = c.language,
          .extraSettings = c.savedName.empty() ? "" : "[Devices]\r\na4:5e:60:11:22:33=" + c.savedName + "\r\n"});
    AddClient(kPhoneMac, kPhoneAddress);
    Start();
    form().tmr1Timer();
    const std::size_t balloons = h().ui.Balloons().size();

    AddClient(kLaptopMac, kLaptopAddress);
    form().tmr1Timer();

    EXPECT_EQ(BalloonsSince(h(), balloons),
              (std::vector<widgets::Balloon>{{c.title, " ", widgets::balloon_icon::Info, 50000}}));
    EXPECT_EQ(form().Owner().Devices().PreviousCount(), 2);
  }
}

// Sounds tell the user about a changed count only while the window sits minimized in the tray with
// sounds on; the balloon comes on every rise while the pop-up is hidden.
TEST_F(DevicesTest, CountChangeBalloonAndSound) {
  struct Case {
    const char* name;
    bool rise;
    bool minimized;
    bool sound;
    bool balloon;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {"rise in the tray", true, true, true, true, {"DeviceConnect"}},
      {"fall in the tray", false, true, true, false, {"DeviceDisconnect"}},
      {"rise on screen", true, false, true, true, {}},
      {"fall on screen", false, false, true, false, {}},
      {"rise in the tray, sound off", true, true, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({.sound = c.sound});
    AddClient(kPhoneMac, kPhoneAddress);
    if (!c.rise) AddClient(kLaptopMac, kLaptopAddress);
    Start();
    if (c.minimized) form().cltrycn1MinimizeToTray();
    form().tmr1Timer();
    const std::size_t balloons = h().ui.Balloons().size();

    if (c.rise) {
      AddClient(kLaptopMac, kLaptopAddress);
    } else {
      RemoveClient(kLaptopMac);
    }
    form().tmr1Timer();

    EXPECT_EQ(h().ui.Balloons().size() - balloons, c.balloon ? 1u : 0u);
    EXPECT_EQ(h().sounds.played, c.played);
  }
}

TEST_F(DevicesTest, NoNewDeviceBalloonWhileThePopupIsOpen) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  Start();
  form().tmr1Timer();
  h().Form9().SetVisible(true);
  const std::size_t balloons = h().ui.Balloons().size();

  AddClient(kLaptopMac, kLaptopAddress);
  form().tmr1Timer();

  EXPECT_EQ(h().ui.Balloons().size(), balloons);
  EXPECT_EQ(form().Owner().Devices().PreviousCount(), 2);
}

// Without a previous count (after a restore from the tray) the next count is taken as it
// is, without a balloon or a sound.
TEST_F(DevicesTest, FirstTickAfterRestoreIsSilent) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  Start();
  form().tmr1Timer();
  form().Owner().Devices().ForgetPreviousCount();
  form().cltrycn1MinimizeToTray();
  const std::size_t balloons = h().ui.Balloons().size();

  AddClient(kLaptopMac, kLaptopAddress);
  form().tmr1Timer();

  EXPECT_EQ(h().ui.Balloons().size(), balloons);
  EXPECT_TRUE(h().sounds.played.empty());
  EXPECT_EQ(form().Owner().Devices().PreviousCount(), 2);
}

// A tick whose status answer was lost (netsh hung and was stopped) or unreadable (garbage, or cut before
// the status line) empties and greys the list, as for a stopped access point, and so does a network
// stopped outside the program. The next tick that finds the access point running lists its clients
// again, without a new-device balloon for a client that was there all along.
TEST_F(DevicesTest, ListComesBackWithTheFirstTickThatFindsTheAccessPointRunningAgain) {
  struct Case {
    std::vector<std::string> interruption;
    std::vector<std::string> restore;  // what the host needs after it; nothing for a fault
  };
  const Case cases[] = {
      {{"fault", "hang", "netsh", "--runs", "1"}, {}},
      {{"fault", "garbage", "netsh", "--runs", "1"}, {}},
      {{"fault", "stop-after-line", "netsh", "11", "--runs", "1"}, {}},
      {{"set", "started=no"}, {"set", "started=yes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interruption[0] + " " + c.interruption[1]);
    Make();
    AddClient(kPhoneMac, kPhoneAddress);
    Start();
    form().tmr1Timer();
    ASSERT_EQ(Rows().size(), 1u);
    const std::size_t balloons = h().ui.Balloons().size();

    ASSERT_EQ(h().runner.Control(c.interruption).exitCode, 0);
    form().tmr1Timer();
    EXPECT_EQ(form().lv1.RowCount(), 0);
    EXPECT_FALSE(form().lv1.Enabled());
    EXPECT_EQ(form().btn4.Caption(), "Start");

    if (!c.restore.empty()) {
      ASSERT_EQ(h().runner.Control(c.restore).exitCode, 0);
    }
    form().tmr1Timer();
    EXPECT_EQ(Rows(), (std::vector<devices::DeviceRow>{{1, ArpField(kPhoneAddress), kPhoneMac, kPhoneMac}}));
    EXPECT_TRUE(form().lv1.Enabled());
    EXPECT_EQ(form().btn4.Caption(), "Stop");
    EXPECT_EQ(h().ui.Balloons().size(), balloons);
  }
}

TEST_F(DevicesTest, HiddenDeviceListIsNotPolled) {
  Make({.showDevices = false});
  AddClient(kPhoneMac, kPhoneAddress);
  Start();
  ASSERT_FALSE(form().lv1.Visible());
  ForgetRuns();

  form().tmr1Timer();

  EXPECT_EQ(form().lv1.RowCount(), 0);
  EXPECT_EQ(form().Owner().Devices().PreviousCount(), std::nullopt);
  for (const HostsimRunner::Run& run : h().runner.runs()) EXPECT_NE(run.outputName, "QLX3");
  EXPECT_EQ(RunsOf("arp"), 0);
}

TEST_F(DevicesTest, TickRemembersTheSelectedRowAndSelectsItAgain) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  AddClient(kLaptopMac, kLaptopAddress);
  Start();
  form().tmr1Timer();
  ASSERT_TRUE(form().lv1.ClickRow(1));
  EXPECT_EQ(form().Owner().Devices().SelectedKey(), "");  // a click clears what the monitor remembered

  RemoveClient(kPhoneMac);
  AddClient(kPhoneMac, kPhoneAddress);  // the phone comes back after the laptop
  form().tmr1Timer();

  EXPECT_EQ(form().Owner().Devices().SelectedKey(), kLaptopMac);
  EXPECT_EQ(form().lv1.SelectedIndex(), 0);
  EXPECT_EQ(ui::ReadDeviceRow(form().lv1, 0).Mac, kLaptopMac);
}

TEST_F(DevicesTest, TickSetsTheHintAndEndsWithItsTail) {
  // A hidden start polls once, and the monitor stops after the tick that follows, until the window is
  // restored.
  MakeHarness(WithArgument("runhide")).host.started = true;
  Start();
  ASSERT_TRUE(form().StopMonitorAfterTick());
  form().cltrycn1.SetHint("something else");
  form().tmr1.SetEnabled(true);

  form().tmr1Timer();

  EXPECT_EQ(form().cltrycn1.Hint(), "Quillox");
  EXPECT_FALSE(form().tmr1.Enabled());
  EXPECT_FALSE(form().StopMonitorAfterTick());
  EXPECT_TRUE(form().MonitorRanOnce());
}

TEST_F(DevicesTest, TimerPollsEveryFiveAndAHalfSeconds) {
  Make();
  AddClient(kPhoneMac, kPhoneAddress);
  Start();
  form().tmr1.SetEnabled(true);
  ForgetRuns();

  h().ui.Clock().Advance(5499);
  EXPECT_EQ(RunsOf("arp"), 0);
  h().ui.Clock().Advance(1);
  EXPECT_EQ(RunsOf("arp"), 1);
  EXPECT_EQ(form().lv1.RowCount(), 1);
}

TEST_F(DevicesTest, SettingsButtonPollsOnceFirstAndPausesTheMonitor) {
  for (bool ranBefore : {false, true}) {
    SCOPED_TRACE(ranBefore);
    Make();
    AddClient(kPhoneMac, kPhoneAddress);
    Start();
    if (ranBefore) form().tmr1Timer();
    form().tmr1.SetEnabled(true);
    ForgetRuns();
    bool timerWhileOpen = true;
    bool buttonDownWhileOpen = false;
    widgets::Rect dialogBounds;
    h().ui.ExpectModal("TForm3", [&](widgets::Form& dialog) {
      timerWhileOpen = form().tmr1.Enabled();
      buttonDownWhileOpen = form().btnset.Down();
      dialogBounds = dialog.Bounds();
    });

    form().btnset.Click();

    EXPECT_EQ(RunsOf("arp"), ranBefore ? 0 : 1);
    EXPECT_TRUE(form().MonitorRanOnce());
    EXPECT_FALSE(timerWhileOpen);
    EXPECT_TRUE(buttonDownWhileOpen);
    EXPECT_FALSE(form().btnset.Down());
    const widgets::Rect desktop = h().ui.Screen().virtualScreen;
    EXPECT_LE(std::abs(2 * dialogBounds.left + dialogBounds.width - desktop.width), 1);
    EXPECT_LE(std::abs(2 * dialogBounds.top + dialogBounds.height - desktop.height), 1);
  }
}

}  // namespace
}  // namespace qlx::testing
