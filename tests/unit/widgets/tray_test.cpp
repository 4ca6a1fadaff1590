// The tray icon: hint and balloon limits, recorded balloons, the events of the icon and the main form
// operations it offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "text/code_page.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

// Joins piece times times; a count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class TrayTest : public testing::HeadlessWidgetsTest {
 protected:
  // The main form and the tray's menu are set before the form is realized.
  TrayTest() {
    ui.SetMainForm(&form);
    tray.SetPopupMenu(&pm2);
    form.Realize();
  }
  Form form{ui, "TForm1"};
  PopupMenu pm2{form, "pm2"};
  TrayIcon tray{form, "cltrycn1"};
};

TEST_F(TrayTest, HintKeepsItsFirst127Characters) {
  struct Case {
    std::string hint;
    std::string expected;
  };
  const std::string sleepHint = "    Sleep mode - On\r    Action - shutdown\r    Connected device - 0";
  const Case cases[] = {
      {"Quillox", "Quillox"},
      {sleepHint, sleepHint},
      {Repeat("x", 127), Repeat("x", 127)},
      {Repeat("x", 128), Repeat("x", 127)},
      {Repeat("Ж", 200), Repeat("Ж", 127)},  // characters, not bytes: no letter is cut in half
  };
  for (const auto& c : cases) {
    tray.SetHint(c.hint);
    EXPECT_EQ(tray.Hint(), c.expected) << c.hint.size() << " bytes";
    // Checks that the cut never leaves a partial multibyte sequence.
    EXPECT_TRUE(text::IsValidUtf8(tray.Hint()));
  }
}

TEST_F(TrayTest, BalloonsAreCutAndRecordedAsTheShellGetsThem) {
  tray.SetVisible(true);
  struct Case {
    std::string title, text;
    int kind, seconds;
    Balloon expected;
  };
  // Titles are cut to 63 characters and texts to 255, counting characters rather than bytes.
  // Seconds become milliseconds, and an empty text is stored as a single space.
  const Case cases[] = {
      {"Phone is connected", " ", 1, 50, {"Phone is connected", " ", 1, 50000}},
      {Repeat("T", 70), Repeat("t", 300), 3, 60, {Repeat("T", 63), Repeat("t", 255), 3, 60000}},
      {Repeat("Ё", 70), Repeat("ё", 300), 2, 40, {Repeat("Ё", 63), Repeat("ё", 255), 2, 40000}},
      {"Title only", "", 0, 10, {"Title only", " ", 0, 10000}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(tray.ShowBalloon(c.title, c.text, c.kind, c.seconds));
    ASSERT_TRUE(tray.CurrentBalloon().has_value());
    EXPECT_EQ(*tray.CurrentBalloon(), c.expected) << c.title;
  }
  // Every shown balloon is recorded by ui, so there are four here.
  ASSERT_EQ(ui.Balloons().size(), 4u);
  EXPECT_EQ(ui.Balloons()[1].title.size(), 63u);
}

TEST_F(TrayTest, ARefusedBalloonAnswersFalse) {
  ui.SetBalloonsAccepted(false);
  // A refused balloon still reaches the record, as the size of 1 shows, but ShowBalloon answers
  // false.
  EXPECT_FALSE(tray.ShowBalloon("No connection to the Internet", "Connect and try again", 1, 50));
  EXPECT_EQ(ui.Balloons().size(), 1u);
}

TEST_F(TrayTest, BalloonClickAndTimeOutEndTheBalloon) {
  std::vector<std::string> seen;
  tray.onBalloonClick = [&] { seen.push_back("click"); };
  tray.onBalloonTimeout = [&] { seen.push_back("timeout"); };
  tray.ShowBalloon("There may be issues", "Click here", 3, 50);
  // A click ends the balloon and runs onBalloonClick.
  tray.ClickBalloon();
  EXPECT_FALSE(tray.CurrentBalloon().has_value());
  tray.ShowBalloon("Phone is connected", " ", 1, 50);
  tray.TimeOutBalloon();
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "timeout"}));
}

// What a click on a balloon does belongs to that balloon: it runs once on its click, and never for a
// balloon shown after it.
TEST_F(TrayTest, ABalloonsClickActionEndsWithTheBalloon) {
  struct Case {
    const char* what;
    // meanwhile runs between showing the balloon and clicking it.
    void (*meanwhile)(TrayIcon&);
    int actionRuns;
  };
  const Case cases[] = {
      {"clicked while it is up", [](TrayIcon&) {}, 1},
      {"replaced by a balloon without one", [](TrayIcon& t) { t.ShowBalloon("Phone is connected", " ", 1, 50); }, 0},
      {"timed out", [](TrayIcon& t) { t.TimeOutBalloon(); }, 0},
      {"hidden by the shell",
       [](TrayIcon& t) {
         // A shown report followed by a hidden report ends the balloon, so the click that follows
         // finds nothing to act on.
         t.NotifyBalloonShown();
         t.NotifyBalloonHidden();
       },
       0},
  };
  tray.SetVisible(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int runs = 0;
    // The fifth argument is the action the balloon runs on its click.
    tray.ShowBalloon("There may be issues", "Click here", 3, 50, [&] { ++runs; });
    c.meanwhile(tray);
    tray.ClickBalloon();
    // The second click proves the action runs at most once.
    tray.ClickBalloon();
    EXPECT_EQ(runs, c.actionRuns);
    EXPECT_FALSE(tray.CurrentBalloon().has_value());
  }
}

// Taking a balloon down to show the next one makes the shell report the old one hidden, after the new
// one was asked for; that report must not end the new one.
TEST_F(TrayTest, HideReportOfAReplacedBalloonLeavesItsSuccessor) {
  tray.SetVisible(true);
  int runs = 0;
  tray.ShowBalloon("Phone is connected", " ", 1, 50);
  tray.NotifyBalloonShown();
  tray.ShowBalloon("There may be issues", "Click here", 3, 50, [&] { ++runs; });
  // This hide report belongs to the replaced balloon, since the new one has not yet been reported
  // shown, so it must leave the new balloon in place.
  tray.NotifyBalloonHidden();  // the phone's balloon
  ASSERT_TRUE(tray.CurrentBalloon().has_value());
  EXPECT_EQ(tray.CurrentBalloon()->title, "There may be issues");
  tray.NotifyBalloonShown();
  tray.ClickBalloon();
  EXPECT_EQ(runs, 1);

  // Once the newest balloon is on screen, its own hide report ends it.
  tray.ShowBalloon("There may be issues", "Click here", 3, 50, [&] { ++runs; });
  tray.NotifyBalloonShown();
  // This time the balloon was reported shown first, so its hide report ends it, and the click that
  // follows runs no action.
  tray.NotifyBalloonHidden();
  EXPECT_FALSE(tray.CurrentBalloon().has_value());
  tray.ClickBalloon();
  EXPECT_EQ(runs, 1);
}

TEST_F(TrayTest, MouseGesturesProduceTheEventsOfTheShell) {
  std::vector<std::string> seen;
  tray.onMouseDown = [&](const MouseArgs& m) {
    seen.push_back(std::string(m.button == MouseButton::Right ? "right" : "left") + " down " +
                   std::to_string(m.x) + "," + std::to_string(m.y));
  };
  tray.onClick = [&] { seen.push_back("click"); };
  tray.onDblClick = [&] { seen.push_back("double click"); };
  pm2.onPopup = [&] { seen.push_back("menu"); };

  tray.Click({1300, 750});
  tray.DoubleClick({1300, 750});
  // A double click produces the first click's down and click, then a second down and the double
  // click. A right click produces its down and then opens the popup menu.
  tray.RightClick({1290, 752});
  const std::vector<std::string> expected = {
      "left down 1300,750", "click",
      "left down 1300,750", "click", "left down 1300,750", "double click",
      "right down 1290,752", "menu",
  };
  EXPECT_EQ(seen, expected);
  // The menu opens at the point of the right click.
  EXPECT_EQ(pm2.LastPopupPoint(), (Point{1290, 752}));
}

TEST_F(TrayTest, MainFormOperations) {
  form.SetShowInTaskbar(true);
  form.Show();
  form.SetWindowState(WindowState::Minimized);

  // Hiding the main form also takes its button off the taskbar.
  tray.HideMainForm();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.ShowInTaskbar());

  tray.ShowTaskbarButton();
  // Restoring brings the taskbar button back and undoes the minimize, leaving the state Normal.
  tray.ShowMainForm();
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.ShowInTaskbar());
  EXPECT_EQ(form.GetWindowState(), WindowState::Normal);

  // Removing only the taskbar button leaves the form visible.
  tray.HideTaskbarButton();
  EXPECT_TRUE(form.Visible());
  EXPECT_FALSE(form.ShowInTaskbar());
}

}  // namespace
}  // namespace qlx::widgets
