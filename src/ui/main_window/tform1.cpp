#include "ui/main_window/tform1.h"

#include <array>

#include "ui/program/program.h"
#include "storage/settings_store.h"
#include "ui/layout/designed_windows.h"
#include "ui/resources/resource_ids.h"
#include "ui/main_window/window_texts.h"
#include "texts/localized_texts.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// The clips play frames 1 to 20 of the access-point clip, five times each time they are started.
constexpr int kActivityFirstFrame = 1;
constexpr int kActivityLastFrame = 20;
constexpr int kActivityRepetitions = 5;
// The flat buttons btnchk and btnset form one toggle group.
constexpr int kToggleGroup = 1;
// The hidden label whose width sizes_ the adapter list's drop-down holds one letter.
constexpr const char* kSampleLetter = "o";

}  // namespace

TForm1::TForm1(Program& app) : Form(app.Services().ui, "TForm1"), app_(app) {
  ApplyDesign();
  WireEvents();
}

TForm1::~TForm1() = default;


void TForm1::ApplyDesign() {
  const DesignedWindow& design = DesignedWindowOf(WindowName::TForm1);
  SetBorderStyle(widgets::BorderStyle::Single);
  SetBorderIcons({true, true, false});
  if (design.font) SetFont(design.font->ApplyTo(GetFont()));
  SetKeyPreview(true);
  SetShowHint(true);
  // The main window owns the program's taskbar button.
  SetShowInTaskbar(true);

  // Designed places and fonts; the layout computes the rest from the desktop size.
  for (const DesignedControl& placed : design.controls) {
    widgets::Control* control = FindControlByName(*this, placed.control);
    if (!control) continue;
    control->SetBounds(placed.bounds.ApplyTo(control->Bounds()));
    if (placed.font) control->SetFont(placed.font->ApplyTo(control->GetFont()));
  }

  ani1.SetStartFrame(kActivityFirstFrame);
  ani1.SetStopFrame(kActivityLastFrame);
  ani1.SetRepetitions(kActivityRepetitions);

  btn4.SetCaption(std::string(shown::status::kStart));

  lv1.SetRowSelect(true);
  lv1.SetReadOnly(true);
  lv1.SetColumnClick(false);
  lv1.SetTabStop(false);
  lv1.SetShowHint(false);
  for (int cell = 0; cell < QLX_STATUS_PICTURE_COUNT; ++cell) {
    il1.Add(widgets::Icon::FromResourceCell(QLX_RES_STATUS_STRIP, cell, il1.ImageSize()));
  }
  lv1.SetSmallImages(&il1);
  lv1.SetPopupMenu(&pm1);
  // The icon column, then the address and the name, both centred.
  lv1.AddColumn(widgets::ListColumn{});
  for (int column = 1; column <= 2; ++column) {
    widgets::ListColumn centred;
    centred.alignment = widgets::Alignment::Center;
    lv1.AddColumn(centred);
  }

  // The overlays: grey italic text on window white over the list, hidden until the status or a scan shows them.
  for (widgets::StaticText* overlay : {&txt1, &txt2}) {
    overlay->SetAlignment(widgets::Alignment::Center);
    overlay->SetFontColor(widgets::Color::System(widgets::SystemColor::ButtonShadow));
    overlay->SetColor(widgets::Color::System(widgets::SystemColor::Window));
    overlay->Hide();
  }

  for (widgets::SpeedButton* flat : {&btnShow, &btnHide, &btnchk, &btnset}) flat->SetFlat(true);
  btnHide.Hide();
  // Pressing one of the two toggles releases the other; both may be up.
  for (widgets::SpeedButton* toggle : {&btnchk, &btnset}) {
    toggle->SetGroupIndex(kToggleGroup);
    toggle->SetAllowAllUp(true);
  }
  btnset.SetLayout(widgets::GlyphLayout::Top);

  lbl5.SetAlignment(widgets::Alignment::Center);

  grp1.Hide();
  for (widgets::Label* link : {&lbl1, &lbl2}) {
    link->SetWordWrap(true);
    link->SetCursor(widgets::Cursor::HandPoint);
  }
  lbl9.SetWordWrap(true);
  // Restarting an adapter is offered only while the side panel is open.
  btnRestart.SetEnabled(false);
  lblSample.SetCaption(kSampleLetter);
  lblSample.Hide();
  // The sharing choice shows with the side panel.
  lblSharing.Hide();
  cbbSharing.Hide();
  // Out of sight until the side panel opens, so their native windows are made after the first paint.
  for (widgets::Control* hidden : SidePanel()) hidden->HoldBackRealizing();

  for (widgets::Label* state : {&lbl6, &lbl7, &lbl8}) state->Hide();

  Show1.SetEnabled(false);

  const widgets::Icon programIcon = widgets::Icon::FromResource(QLX_RES_PROGRAM_ICON, {16, 16});
  cltrycn1.SetIcon(programIcon);
  cltrycn1.SetPopupMenu(&pm2);
  cltrycn1.SetMinimizeToTray(true);
  cltrycn1.SetHint(kProductName);
  // The icon goes up once the window is drawn (FinishDisplay), so that a slow shell cannot hold up
  // the window, its controls or the button a second start looks for.

  // Texts: those of both languages, then the design-time English ones the language sweep replaces
  // before the window is first shown.
  const std::array<NamedMenu, 2> menus = {{{"pm1", &pm1}, {"pm2", &pm2}}};
  for (const NeutralTextRow& row : NeutralTextsOf(WindowName::TForm1)) {
    ApplyWindowText(*this, menus, row.control, row.property, row.index, row.text);
  }
  for (const LocalizedTextRow& row : LocalizedTextsOf(WindowName::TForm1)) {
    if (row.property == TextProperty::PlaceholderItem) continue;  // the lists fill themselves
    ApplyWindowText(*this, menus, row.control, row.property, row.index, row.text.english);
  }
}

void TForm1::WireEvents() {
  onShow = [this] { FormShow(); };
  onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  onKeyUp = [this](widgets::KeyArgs& args) { FormKeyUp(args.key); };
  onResize = [this] { FormResize(); };
  // Another program's request to end (the uninstaller's) exits as the tray menu's Exit does.
  onExitRequest = [this] { Exit1Click(); };

  btn4.onClick = [this] { btn4Click(); };
  btn3.onClick = [this] { btn3Click(); };
  btnShow.onClick = [this] { btnShowClick(); };
  btnHide.onClick = [this] { btnHideClick(); };
  btnchk.onClick = [this] { btnchkClick(); };
  btnset.onClick = [this] { img1Click(); };
  btnRestart.onClick = [this] { btnRestartClick(); };
  btnRun2.onClick = [this] { btnRun2Click(); };
  cbbAdapter.onEnter = [this] { cbbAdapterEnter(); };
  cbbAdapter.onChange = [this] { cbbAdapterChange(); };
  cbbSharing.onEnter = [this] { cbbSharingEnter(); };
  cbbSharing.onChange = [this] { cbbSharingChange(); };
  lv1.onClick = [this] { lv1Click(); };
  pm1.onPopup = [this] { pm1Popup(); };
  Editname1.onClick = [this] { Editname1Click(); };
  tmr1.onTimer = [this] { tmr1Timer(); };

  lbl1.onClick = [this] { lbl1Click(); };
  lblEngine.onClick = [this] { lblEngineClick(); };
  lblEngine.onMouseEnter = [this] { lblEngineMouseEnter(); };
  lblEngine.onMouseLeave = [this] { lblEngineMouseLeave(); };
  mniEngineAutomatic.onClick = [this] { mniEngineAutomaticClick(); };
  mniEngineHostedNetwork.onClick = [this] { mniEngineHostedNetworkClick(); };
  mniEngineMobileHotspot.onClick = [this] { mniEngineMobileHotspotClick(); };
  lbl2.onClick = [this] { lbl2Click(); };
  lbl1.onMouseEnter = [this] { lbl1MouseEnter(); };
  lbl1.onMouseLeave = [this] { lbl1MouseLeave(); };
  lbl2.onMouseEnter = [this] { lbl2MouseEnter(); };
  lbl2.onMouseLeave = [this] { lbl2MouseLeave(); };

  Show1.onClick = [this] { Show1Click(); };
  mniExit1.onClick = [this] { Exit1Click(); };
  cltrycn1.onClick = [this] { cltrycn1Click(); };
  cltrycn1.onDblClick = [this] { cltrycn1DblClick(); };
  cltrycn1.onMouseDown = [this](const widgets::MouseArgs& at) { cltrycn1MouseDown(at.x, at.y); };
  cltrycn1.onMinimizeToTray = [this] { cltrycn1MinimizeToTray(); };
}

}  // namespace qlx::ui
