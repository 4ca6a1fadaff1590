/*
 * Builds and runs the connections pop-up. The constructor applies the designed layout and wires
 * each event to its Form, lbl1 or tmr1 handler. FormCreate then resets the shared state (the rows
 * and the refreshing and reopen-guard flags), picks the icon source and texts, caches layout
 * widths and only then marks the form created. Each show places the window at the tray press and
 * may refresh the rows; losing the focus hides it and starts tmr1, whose tick disarms the reopen
 * guard and stops the timer again.
 */
#include "devices/device_monitor.h"
#include "ui/popup/tform9.h"

#include <cstdint>
#include <optional>

#include "ui/program/program.h"
#include "ui/popup/device_picture.h"
#include "ui/layout/popup_layout.h"
#include "ui/main_window/tform1.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

constexpr widgets::Color kBackground = widgets::Color::Rgb(238, 243, 250);
constexpr widgets::Color kLinkColour = widgets::Color::Rgb(48, 115, 182);
constexpr std::uint32_t kSeparatorColour = 0xFFC9D3E2;
// One wheel notch moves the list this far.
constexpr int kWheelStep = 20;

}  // namespace

TForm9::TForm9(Program& app) : Form(app.Services().ui, "TForm9"), app_(app) {
  SetBorderStyle(widgets::BorderStyle::ThickFramePopup);
  ApplyDesignedWindow(*this, WindowName::TForm9);
  SetShowInTaskbar(false);
  // A pop-up beside the notification area never shows on the taskbar.
  SetToolWindow(true);
  SetTopmost(true);

  ApplyDesignedControl(frm, WindowName::TForm9);

  // Auto-size goes off before the designed bounds arrive, so the image keeps its designed box.
  img1.SetAutoSize(false);
  ApplyDesignedControl(img1, WindowName::TForm9);
  // The separator is a solid fill sized from img1 after its design is applied, so it takes the
  // designed width and height.
  img1.SetPicture(widgets::Icon::Filled({img1.Width(), img1.Height()}, kSeparatorColour));
  img1.SetEnabled(false);

  lbl1.SetAutoSize(false);
  lbl1.SetAlignment(widgets::Alignment::Center);
  ApplyDesignedControl(lbl1, WindowName::TForm9);
  lbl1.SetCaption(NeutralCaption(WindowName::TForm9, "lbl1"));
  lbl1.SetCursor(widgets::Cursor::HandPoint);

  onShow = [this] { FormShow(); };
  onActivate = [this] { FormActivate(); };
  onDeactivate = [this] { FormDeactivate(); };
  onMouseWheel = [this](int delta) { FormMouseWheel(delta); };
  lbl1.onClick = [this] { lbl1Click(); };
  lbl1.onMouseEnter = [this] { lbl1MouseEnter(); };
  lbl1.onMouseLeave = [this] { lbl1MouseLeave(); };
  tmr1.onTimer = [this] { tmr1Timer(); };
}

TForm9::~TForm9() { Group.ClearRows(); }

void TForm9::FormCreate() {
  refreshing_ = false;
  Group.ClearRows();
  reopenGuard_ = false;

  SetColor(kBackground);
  lbl1.SetFontColor(kLinkColour);

  ProgramServices& services = app_.Services();
  systemIconLibrary_ = FindSystemIconLibrary(services.files, services.windowsFolder);

  frm.ApplyTexts(app_.Form1().IsEnglish() ? Language::English : Language::Russian);

  created_ = true;
  // Both values are cached for TFrame10::ShowRows, which places the refresh button from them and
  // the row count.
  scrollBarWidth_ = GetBackend().Screen().verticalScrollBarWidth;
  refreshButtonLeft_ = PopupRefreshButtonLeftFor(ClientWidth());
  // The main window checked the access point before the pop-up existed; with auto-update off no
  // later check may come.
  ShowAccessPointState();
}

void TForm9::ShowAccessPointState() {
  const std::optional<bool> started = app_.Form1().AccessPointStartedAtLastCheck();
  frm.lbl3.SetVisible(started.has_value() && !*started);
}

void TForm9::FormShow() {
  TForm1& main = app_.Form1();
  const widgets::ScreenMetrics screen = GetBackend().Screen();
  PopupPlacementInput placement;
  placement.taskbar = screen.taskbar;
  placement.popup = {Width(), Height()};
  placement.screen = screen.primary;
  placement.workAreaBottom = screen.workArea.Bottom();
  placement.press = main.TrayClick();
  const Point corner = PopupPositionFor(placement);
  SetBounds({corner.x, corner.y, Width(), Height()});
  ShowAccessPointState();

  // The monitor's poll, which would have refreshed the rows, is not running in these modes.
  if (main.HiddenInTray() || main.btnchk.Down()) frm.btn1Click();
}

void TForm9::FormActivate() { SetTopmost(true); }

void TForm9::FormDeactivate() {
  TForm1& main = app_.Form1();
  // The next show starts with the list at its top.
  frm.SetScrollTop(0);
  if (main.Visible()) cltrycn1.ShowTaskbarButton();
  SetVisible(false);
  // tmr1 fires after 1000 ms; its handler disarms the reopen guard and turns the timer off, so it
  // ticks once per hide.
  tmr1.SetEnabled(true);
  main.cltrycn1.SetVisible(true);
}

// Only the sign of delta counts: a downward notch (negative) moves the list 20 down, an upward one
// 20 back, whatever the notch size.
void TForm9::FormMouseWheel(int delta) { frm.ScrollBy(delta < 0 ? kWheelStep : -kWheelStep); }

void TForm9::lbl1Click() {
  TForm1& main = app_.Form1();
  if (main.Visible()) {
    main.BringToFront();
  } else {
    // Coming back from the tray raises no new-device notice for the devices already there.
    app_.Devices().ForgetPreviousCount();
    main.cltrycn1DblClick();
  }
  if (Visible()) SetVisible(false);
}

void TForm9::lbl1MouseEnter() { lbl1.SetFontStyle(false, false, true); }

void TForm9::lbl1MouseLeave() { lbl1.SetFontStyle(false, false, false); }

void TForm9::tmr1Timer() {
  reopenGuard_ = false;
  tmr1.SetEnabled(false);
}

}  // namespace qlx::ui
