// The tray icon: the pop-up toggle with its reopen guard, balloons and their clicks.
#include <gtest/gtest.h>

#include <string>

#include "ui/popup/tform9.h"
#include "main_window_fixture.h"

namespace qlx::testing {
namespace {

class TrayTest : public MainWindowTest {
 protected:
  ui::TForm1& StartWithList() {
    ui::TForm1& f = Start();
    f.lv1.Show();
    return f;
  }
  bool PopupShown() { return h().Form9().Visible(); }
  // The pop-up loses the focus when the user clicks elsewhere, the icon included, and hides itself.
  void PopupLosesFocus() { h().Form9().Deactivate(); }
};

TEST_F(TrayTest, ClickOpensThePopupAndTheClickThatClosedItDoesNotReopenIt) {
  ui::TForm1& f = StartWithList();
  f.cltrycn1.Click({1300, 750});
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(f.TrayClick(), (widgets::Point{1300, 750}));

  // A click on the icon takes the focus away first, which closes the pop-up; the click that follows
  // must not open it again.
  PopupLosesFocus();
  EXPECT_FALSE(PopupShown());
  f.cltrycn1.Click();
  EXPECT_FALSE(PopupShown());

  f.cltrycn1.Click();
  EXPECT_TRUE(PopupShown());
}

TEST_F(TrayTest, ClickOpensNothingWhileTheDeviceListIsHidden) {
  ui::TForm1& f = StartWithList();
  f.lv1.Hide();
  f.cltrycn1.Click();
  EXPECT_FALSE(PopupShown());
  f.lv1.Show();
  f.cltrycn1.Click();
  EXPECT_TRUE(PopupShown());
}

TEST_F(TrayTest, PopupOfAHiddenWindowBringsNoTaskbarButton) {
  ui::TForm1& f = StartWithList();
  f.CloseBox();
  f.cltrycn1.Click();
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(f.ShowInTaskbar());
  EXPECT_FALSE(f.Visible());
}

TEST_F(TrayTest, BalloonTitleAndTextAreCutToWhatTheShellTakes) {
  ui::TForm1& f = Start();
  f.ShowBalloon(std::string(70, 'T'), std::string(300, 'x'), 3, 50);
  ASSERT_FALSE(h().ui.Balloons().empty());
  const widgets::Balloon& shown = h().ui.Balloons().back();
  EXPECT_EQ(shown.title, std::string(63, 'T'));
  EXPECT_EQ(shown.text, std::string(255, 'x'));
  EXPECT_EQ(shown.iconKind, 3);
  EXPECT_EQ(shown.timeoutMs, 50000);
}

TEST_F(TrayTest, OnlyTheAdapterWarningBalloonOpensTheNetworkCenterOnce) {
  struct Case {
    const char* name;
    ui::BalloonClick click;
    bool opensNetworkCenter;
  };
  for (const Case& c : {Case{"adapter warning", ui::BalloonClick::OpensNetworkCenter, true},
                        Case{"other balloon", ui::BalloonClick::Nothing, false}}) {
    SCOPED_TRACE(c.name);
    Make();
    ui::TForm1& f = Start();
    f.ShowBalloon("title", "text", 3, 50, c.click);
    const std::size_t before = h().runner.runs().size();
    f.cltrycn1.ClickBalloon();
    ASSERT_EQ(h().runner.runs().size(), before + (c.opensNetworkCenter ? 1 : 0));
    if (c.opensNetworkCenter) {
      EXPECT_EQ(h().runner.runs().back().commandLine, "control.exe /name Microsoft.NetworkAndSharingCenter");
      EXPECT_EQ(h().runner.runs().back().outputName, "");
    }
    // A second click on a later balloon opens nothing more.
    f.ShowBalloon("title", "text", 1, 50);
    f.cltrycn1.ClickBalloon();
    EXPECT_EQ(h().runner.runs().size(), before + (c.opensNetworkCenter ? 1 : 0));
  }
}

// However the adapter warning ends, a click that comes afterwards opens nothing.
TEST_F(TrayTest, EndOfTheAdapterWarningEndsItsNetworkCenterLink) {
  struct Case {
    const char* what;
    void (*end)(widgets::TrayIcon&);
  };
  const Case cases[] = {
      {"timed out", [](widgets::TrayIcon& tray) { tray.TimeOutBalloon(); }},
      {"hidden by the shell",
       [](widgets::TrayIcon& tray) {
         tray.NotifyBalloonShown();
         tray.NotifyBalloonHidden();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make();
    ui::TForm1& f = Start();
    f.ShowBalloon("title", "text", 3, 50, ui::BalloonClick::OpensNetworkCenter);
    c.end(f.cltrycn1);
    EXPECT_FALSE(f.cltrycn1.CurrentBalloon().has_value());
    const std::size_t before = h().runner.runs().size();
    f.cltrycn1.ClickBalloon();
    EXPECT_EQ(h().runner.runs().size(), before);
  }
}

}  // namespace
}  // namespace qlx::testing
