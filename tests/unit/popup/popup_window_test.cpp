/*
 * Tests the connections pop-up window itself: its frame, fixed layout and styles after start-up,
 * the texts it takes from the main window's language on creation, and where it opens relative to
 * the taskbar. It also covers closing. Losing the focus hides it, resets the scroll, brings back
 * the tray icon and the main window's taskbar button when that window is shown, and starts a
 * one-second timer during which a tray click does not reopen it. The tray icon, the mouse wheel
 * and the link back to the main window are driven through the main form, and the harness clock is
 * advanced by hand.
 */
#include <optional>
#include <string>

#include "texts/language.h"
#include "devices/device_monitor.h"
#include "popup_fixture.h"
#include "widgets/font.h"

namespace qlx::testing {
namespace {

using widgets::Color;
using widgets::Rect;

TEST_F(PopupTest, IsAFramedPanelWithoutCaptionAboveOtherWindowsAndWithoutTaskbarButton) {
  Start();
  ui::TForm9& form = popup();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.GetBorderStyle(), widgets::BorderStyle::ThickFramePopup);
  // The client area holds the 180-pixel list frame at the top, a 3-pixel image strip at 180 and
  // the link label at 193.
  EXPECT_EQ(form.ClientSize(), (widgets::Size{220, 221}));
  EXPECT_TRUE(form.Topmost());
  EXPECT_FALSE(form.ShowInTaskbar());
  EXPECT_TRUE(form.ToolWindow());
  EXPECT_EQ(form.GetColor(), Color::Rgb(238, 243, 250));
  EXPECT_EQ(form.GetFont().face, "Tahoma");
  EXPECT_EQ(form.GetFont().pixelHeight, widgets::PointsToPixels(8));

  EXPECT_EQ(form.frm.Bounds(), (Rect{0, 0, 220, 180}));
  EXPECT_EQ(form.frm.GetColor(), Color::System(widgets::SystemColor::Window));
  // The strip starts one pixel left and is wider than the 220-pixel window, so it covers the full
  // width.
  EXPECT_EQ(form.img1.Bounds(), (Rect{-1, 180, 256, 3}));
  EXPECT_FALSE(form.img1.Enabled());
  EXPECT_EQ(form.lbl1.Bounds(), (Rect{55, 193, 110, 15}));
  EXPECT_EQ(form.lbl1.Caption(), "Quillox");
  EXPECT_EQ(form.lbl1.GetFont().face, "Segoe UI");
  EXPECT_EQ(form.lbl1.GetFont().color, Color::Rgb(48, 115, 182));
  EXPECT_EQ(form.lbl1.GetCursor(), widgets::Cursor::HandPoint);
  EXPECT_EQ(form.tmr1.Interval(), 1000);
  EXPECT_FALSE(form.tmr1.Enabled());
  EXPECT_FALSE(form.cltrycn1.Visible());

  EXPECT_EQ(form.frm.lbl1.Left(), 10);
  EXPECT_EQ(form.frm.lbl1.Top(), 7);
  EXPECT_EQ(form.frm.lbl2.Bounds(), (Rect{26, 42, 169, 17}));
  EXPECT_EQ(form.frm.lbl2.GetAlignment(), widgets::Alignment::Center);
  EXPECT_EQ(form.frm.lbl2.GetFont().pixelHeight, widgets::PointsToPixels(10));
  EXPECT_TRUE(form.frm.lbl2.Visible());
  EXPECT_EQ(form.frm.lbl3.Bounds(), (Rect{19, 69, 183, 17}));
  EXPECT_TRUE(form.frm.lbl3.Visible()) << "the simulator's access point is stopped";
  EXPECT_EQ(form.frm.btnRefr.Bounds(), (Rect{195, 3, 22, 24}));
  EXPECT_TRUE(form.frm.btnRefr.Flat());
  EXPECT_FALSE(form.frm.btn1.Visible());

  EXPECT_TRUE(form.Created());
  EXPECT_FALSE(form.Refreshing());
  EXPECT_FALSE(form.ReopenGuarded());
  // These 195 and 17 are the values the row tests combine into 178 when a scroll bar shows.
  EXPECT_EQ(form.RefreshButtonLeft(), 195);
  EXPECT_EQ(form.ScrollBarWidth(), 17);
}

TEST_F(PopupTest, FrameTextsFollowTheMainWindowsLanguageAtCreation) {
  struct Case {
    const char* languageLabel;
    const char* heading;
    const char* empty;
    const char* stopped;
  };
  const Case cases[] = {
      {"English", "Current connections:", "No connected device", "AP stopped"},
      {"Русский", "Текущие подключения:", "Подключения отсутсвуют", "Точка доступа остановлена"},
      // Only "English" exactly gives English.
      {"english", "Текущие подключения:", "Подключения отсутсвуют", "Точка доступа остановлена"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageLabel);
    form().SetLanguage(ui::LanguageOf(c.languageLabel));
    // FormCreate is called again by hand, so the frame's texts are read from the language set just
    // before.
    popup().FormCreate();
    EXPECT_EQ(popup().frm.lbl1.Caption(), c.heading);
    EXPECT_EQ(popup().frm.lbl2.Caption(), c.empty);
    EXPECT_EQ(popup().frm.lbl3.Caption(), c.stopped);
  }
}

// The main window checks the access point before the pop-up exists, and with auto-update off no
// further check comes: the pop-up takes that check's finding when it is made and when it opens.
TEST_F(PopupTest, StoppedNoticeFollowsTheMainWindowsLastCheckFromTheStart) {
  struct Case {
    const char* what;
    bool started;
  };
  for (const Case& c : {Case{"access point started", true}, Case{"access point stopped", false}}) {
    SCOPED_TRACE(c.what);
    configure = [&](AppHarness& harness) { harness.host.started = c.started; };
    Start(WithSettings("[Setting]\r\nDevices=1\r\nAuto-update=0\r\n[Profile]\r\nFStart=0\r\n"));
    ASSERT_EQ(form().AccessPointStartedAtLastCheck(), std::optional<bool>(c.started));
    EXPECT_EQ(popup().frm.lbl3.Visible(), !c.started);

    form().SetVisible(true);
    // The click falls on the tray icon inside the bottom taskbar and opens the pop-up, which must
    // show the same notice when it opens.
    form().cltrycn1.Click({1200, 750});
    ASSERT_TRUE(popup().Visible());
    EXPECT_EQ(popup().frm.lbl3.Visible(), !c.started);
  }
}

TEST_F(PopupTest, OpensNextToTheTaskbarWhereverItIs) {
  // The pop-up's outer size on this backend is 228 x 229 (a 4-pixel frame).
  struct Case {
    const char* what;
    std::optional<Rect> taskbar;
    Rect workArea;
    widgets::Point press;
    widgets::Point expected;
  };
  const Rect bottom{0, 728, 1366, 40};
  const Rect top{0, 0, 1366, 40};
  const Rect left{0, 0, 60, 768};
  const Rect right{1306, 0, 60, 768};
  // With the outer size 228 x 229, a press on a bottom taskbar gives x = 1200 - 114 = 1086 and y =
  // 728 - 229 - 8 = 491. A press in the overflow area puts the near edge 20 pixels past the press
  // (700 - 20 - 229 = 451, 100 + 20 = 120). At the right edge x is held at 1366 - 228 - 8 = 1130,
  // while the left edge is not held (50 - 114 = -64). Side taskbars and no taskbar keep 8 pixels
  // from the work area's edge, for example 768 - 229 - 8 = 531.
  const Case cases[] = {
      {"bottom, press on the icon: 8 pixels above the taskbar", bottom, {0, 0, 1366, 728}, {1200, 750}, {1086, 491}},
      {"bottom, press above it in the overflow area", bottom, {0, 0, 1366, 728}, {1200, 700}, {1086, 451}},
      {"bottom, near the right edge: pulled back", bottom, {0, 0, 1366, 728}, {1350, 750}, {1130, 491}},
      {"bottom, near the left edge: may start off the screen", bottom, {0, 0, 1366, 728}, {50, 750}, {-64, 491}},
      {"top, press on the icon: below the taskbar", top, {0, 40, 1366, 728}, {1200, 20}, {1086, 48}},
      {"top, press below it in the overflow area", top, {0, 40, 1366, 728}, {1200, 100}, {1086, 120}},
      {"left: beside it, above the work area's bottom", left, {60, 0, 1306, 768}, {30, 700}, {68, 531}},
      {"right: beside it, above the work area's bottom", right, {0, 0, 1306, 768}, {1330, 700}, {1070, 531}},
      {"no taskbar: the bottom right corner", std::nullopt, {0, 0, 1366, 768}, {700, 700}, {1130, 531}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    widgets::ScreenMetrics screen = HeadlessBackend::DesktopOf(1366, 768);
    screen.taskbar = c.taskbar;
    screen.workArea = c.workArea;
    h().ui.SetScreen(screen);
    // The mouse-down records where the tray icon was pressed, and showing the pop-up then places
    // it from that point on the screen just installed.
    form().cltrycn1MouseDown(c.press.x, c.press.y);
    popup().SetVisible(true);
    EXPECT_TRUE(popup().Visible());
    EXPECT_EQ(popup().Left(), c.expected.x);
    EXPECT_EQ(popup().Top(), c.expected.y);
    EXPECT_EQ(popup().ClientSize(), (widgets::Size{220, 221}));
    // The pop-up is hidden again so the next case shows it from hidden.
    popup().SetVisible(false);
  }
}

TEST_F(PopupTest, ActivationKeepsItAboveOtherWindows) {
  Start();
  // Topmost is cleared first, so the test shows that activation sets it.
  popup().SetTopmost(false);
  popup().SetVisible(true);
  popup().Activate();
  EXPECT_TRUE(popup().Topmost());
}

TEST_F(PopupTest, LosingTheFocusHidesItAndTheReopenGuardEndsOneSecondLater) {
  struct Case {
    const char* what;
    bool mainVisible;
    bool taskbarButtonAfter;
  };
  const Case cases[] = {
      {"main window shown: its taskbar button comes back", true, true},
      {"main window in the tray: no taskbar button", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    form().SetVisible(c.mainVisible);
    form().SetShowInTaskbar(false);  // as the opener leaves it
    // The tray icon is hidden as the opener leaves it, so the test can see Deactivate bring it
    // back.
    form().cltrycn1.SetVisible(false);
    // Eight rows make the list scrollable, so the scroll reset on hiding can be seen.
    popup().frm.ShowRows(Devices(8));
    popup().frm.SetScrollTop(60);
    // The opener shows the pop-up and sets the guard.
    popup().SetVisible(true);
    popup().ArmReopenGuard();

    popup().Deactivate();
    EXPECT_FALSE(popup().Visible());
    EXPECT_EQ(popup().frm.ScrollTop(), 0);
    EXPECT_EQ(form().ShowInTaskbar(), c.taskbarButtonAfter);
    EXPECT_TRUE(form().cltrycn1.Visible());
    EXPECT_TRUE(popup().tmr1.Enabled());

    // The guard lasts 1000 ms of the harness clock: at 999 it still holds, and at 1000 it ends and
    // the timer stops.
    h().ui.Clock().Advance(999);
    EXPECT_TRUE(popup().ReopenGuarded());
    h().ui.Clock().Advance(1);
    EXPECT_FALSE(popup().ReopenGuarded());
    EXPECT_FALSE(popup().tmr1.Enabled());
  }
}

TEST_F(PopupTest, TrayClicksToggleItAndAClickElsewhereLetsTheNextClickOpenIt) {
  // The tray click opens the pop-up only while the device list is shown.
  Start(WithSettings("[Setting]\r\nDevices=1\r\n"));
  form().SetVisible(true);
  ASSERT_TRUE(form().lv1.Visible());
  widgets::TrayIcon& tray = form().cltrycn1;

  tray.Click({1200, 750});
  EXPECT_TRUE(popup().Visible());
  // A second click on the icon first takes the focus away, which closes the pop-up; the click itself
  // then only ends the guard.
  popup().Deactivate();
  tray.Click({1200, 750});
  EXPECT_FALSE(popup().Visible());
  tray.Click({1200, 750});
  EXPECT_TRUE(popup().Visible());

  // A click elsewhere closes it; once the guard has run out, one click opens it again.
  popup().Deactivate();
  // The full 1000 ms passes before the next click, so the guard no longer swallows it.
  h().ui.Clock().Advance(1000);
  tray.Click({1200, 750});
  EXPECT_TRUE(popup().Visible());
}

TEST_F(PopupTest, WheelScrollsTheList20PixelsPerNotch) {
  Start();
  popup().frm.ShowRows(Devices(8));
  popup().SetVisible(true);
  // A delta of -120 is one notch toward the end of the list and adds 20 to the offset; +120 takes
  // 20 off. Eight rows make the list long enough to scroll.
  popup().TurnMouseWheel(-120);
  EXPECT_EQ(popup().frm.ScrollTop(), 20);
  popup().TurnMouseWheel(-120);
  EXPECT_EQ(popup().frm.ScrollTop(), 40);
  popup().TurnMouseWheel(120);
  EXPECT_EQ(popup().frm.ScrollTop(), 20);
}

TEST_F(PopupTest, LinkUnderlinesOnHover) {
  Start();
  popup().lbl1.MouseEnter();
  EXPECT_TRUE(popup().lbl1.GetFont().underline);
  popup().lbl1.MouseLeave();
  EXPECT_FALSE(popup().lbl1.GetFont().underline);
  // Hovering changes only the underline; the link colour stays the same.
  EXPECT_EQ(popup().lbl1.GetFont().color, Color::Rgb(48, 115, 182));
}

TEST_F(PopupTest, LinkBringsTheMainWindowBackAndClosesThePopup) {
  Start();
  // Main window shown: it only gets the focus; the monitor's count is left alone.
  form().SetVisible(true);
  // A previous count of 3 is set so the test can tell whether the link clears it.
  form().Owner().Devices().SetPreviousCount(3);
  popup().SetVisible(true);
  popup().lbl1.Click();
  EXPECT_FALSE(popup().Visible());
  EXPECT_TRUE(form().Visible());
  EXPECT_EQ(form().Owner().Devices().PreviousCount(), 3);

  // Minimized into the tray: restored, and the devices already there raise no new-device notice.
  form().cltrycn1.SetVisible(true);
  form().SetVisible(false);
  // The main window is put into its minimized-to-tray state, from which the link must restore it
  // and clear the previous count.
  form().cltrycn1MinimizeToTray();
  popup().SetVisible(true);
  popup().lbl1.Click();
  EXPECT_FALSE(popup().Visible());
  EXPECT_TRUE(form().Visible());
  EXPECT_FALSE(form().MinimizedToTray());
  EXPECT_EQ(form().Owner().Devices().PreviousCount(), std::nullopt);
}

}  // namespace
}  // namespace qlx::testing
