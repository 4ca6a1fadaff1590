// The tray icon: the pop-up toggle with its reopen guard, balloons and their clicks.
#include <gtest/gtest.h>

#include <string>

#include "devices/tform9.h"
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
  void PopupLosesFocus() { h().Form9().Hide(); }
};

TEST_F(TrayTest, ClickOpensThePopupAndTheClickThatClosedItDoesNotReopenIt) {
  ui::TForm1& f = StartWithList();
  f.cltrycn1.Click({1300, 750});
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(f.TrayClickX, 1300);
  EXPECT_EQ(f.TrayClickY, 750);

  PopupLosesFocus();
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
    bool opensNetworkCenter;
  };
  for (const Case& c : {Case{"adapter warning", true}, Case{"other balloon", false}}) {
    SCOPED_TRACE(c.name);
    Make();
    ui::TForm1& f = Start();
    f.BalloonOpensNetworkCenter = c.opensNetworkCenter;
    f.ShowBalloon("title", "text", 3, 50);
    const std::size_t before = h().runner.runs().size();
    f.cltrycn1.ClickBalloon();
    ASSERT_EQ(h().runner.runs().size(), before + (c.opensNetworkCenter ? 1 : 0));
    if (c.opensNetworkCenter) {
      EXPECT_EQ(h().runner.runs().back().commandLine, "control.exe /name Microsoft.NetworkAndSharingCenter");
      EXPECT_EQ(h().runner.runs().back().outputName, "");
    }
    EXPECT_FALSE(f.BalloonOpensNetworkCenter);
    // A second click on a later balloon opens nothing more.
    f.ShowBalloon("title", "text", 1, 50);
    f.cltrycn1.ClickBalloon();
    EXPECT_EQ(h().runner.runs().size(), before + (c.opensNetworkCenter ? 1 : 0));
  }
}

TEST_F(TrayTest, BalloonTimeoutForgetsTheNetworkCenterLink) {
  ui::TForm1& f = Start();
  f.BalloonOpensNetworkCenter = true;
  f.ShowBalloon("title", "text", 3, 50);
  f.cltrycn1.TimeOutBalloon();
  EXPECT_FALSE(f.BalloonOpensNetworkCenter);
}

}  // namespace
}  // namespace qlx::testing
