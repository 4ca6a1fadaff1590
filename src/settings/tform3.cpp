#include "settings/tform3.h"

#include <algorithm>

#include <string>

#include "app/app.h"
#include "settings/dialog_options.h"
#include "settings/home_page.h"
#include "storage/settings_store.h"
#include "storage/settings_schema.h"
#include "ui/layout/list_mode_layout.h"
#include "ui/layout/screen_sizes.h"
#include "ui/main_window/tform1.h"
#include "ui/main_window/window_texts.h"
#include "ui/texts/localized_texts.h"
#include "ui/texts/neutral_texts.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {
namespace {

using widgets::Color;

constexpr char32_t kKeyMask = U'*';
// The placeholder look of the fields and the markers' red, as designed.
constexpr Color kPlaceholderColour = Color::Rgb(192, 192, 192);
constexpr Color kMarkerColour = Color::Rgb(242, 0, 0);

}  // namespace

TForm3::TForm3(app::App& app) : Form(app.Services().ui, "TForm3"), app_(app) {
  ApplyDesign();
  SetFixedProperties();
  SetTexts();
  WireEvents();
}

TForm3::~TForm3() = default;

void TForm3::ApplyDesign() {
  ApplyDesignedWindow(*this, WindowName::TForm3);
  // Containers before what they hold: a designed font goes over the parent's.
  ApplyDesignedControls(WindowName::TForm3,
                        {&pgc1, &grp1, &lbl1, &edt1, &lbl2, &edt2, &lbl3, &edt3, &lbl6, &lbl7, &lbl8, &lbl5,
                         &chk1, &chk5, &rb1, &rb2, &lbl20, &cbb2, &lbl4, &cbb1, &chk2, &chk4, &chk3, &chk6,
                         &lbl10, &lbl21, &btn1, &btnOK, &btnClose, &btnApply});
}

void TForm3::SetFixedProperties() {
  SetBorderStyle(widgets::BorderStyle::Dialog);
  SetBorderIcons({true, false, false});
  SetPosition(widgets::FormPosition::ScreenCenter);
  // The dialog sees key releases before its controls (the Alt key shows the accelerator underlines).
  SetKeyPreview(true);

  pgc1.SetActivePageIndex(0);

  // The fields start empty-looking: their placeholder in grey italic (the design gives the face and
  // style); the key fields mask every character until "Show password" is ticked.
  for (widgets::Edit* field : {&edt1, &edt2, &edt3}) field->SetFontColor(kPlaceholderColour);
  edt2.SetPasswordChar(kKeyMask);
  edt3.SetPasswordChar(kKeyMask);

  for (widgets::Label* marker : {&lbl6, &lbl7, &lbl8, &lbl5}) {
    marker->SetFontColor(kMarkerColour);
    marker->Hide();
  }
  lbl5.SetColor(Color::System(widgets::SystemColor::Window));

  rb1.SetChecked(true);

  lbl21.SetCursor(widgets::Cursor::HandPoint);
  lbl21.SetFontColor(Color::System(widgets::SystemColor::HotLight));

  // A toggle of its own group that a second click may release.
  btn1.SetFlat(true);
  btn1.SetGroupIndex(1);
  btn1.SetAllowAllUp(true);
}

void TForm3::SetTexts() {
  for (const NeutralTextRow& row : NeutralTextsOf(WindowName::TForm3)) {
    ApplyWindowText(*this, {}, row.control, row.property, row.index, row.text);
  }
  // An empty field shows its placeholder: that text is what the field holds until the user types.
  edt1.SetText(std::string(kNetworkNamePlaceholder));
  edt2.SetText(std::string(kKeyPlaceholder));
  edt3.SetText(std::string(kKeyPlaceholder));
  lbl21.SetCaption(std::string(kHomePageUrl));
  // English until the main window applies the chosen language.
  for (const LocalizedTextRow& row : LocalizedTextsOf(WindowName::TForm3)) {
    ApplyWindowText(*this, {}, row.control, row.property, row.index, row.text.Pick(Language::English));
  }
}

void TForm3::WireEvents() {
  chk1.onClick = [this] { chk1Click(); };
  chk2.onClick = [this] { chk2Click(); };
  chk3.onClick = [this] { chk3Click(); };
  // The sound option shares the auto-update handler, as it always has.
  chk6.onClick = [this] { chk3Click(); };
  btnClose.onClick = [this] { btnCloseClick(); };
  onClose = [this](widgets::CloseAction&) { FormClose(); };
  // Apply and OK with their checks, the field editing with its keyboard layout, the start-up
  // entry (chk5, rb1, rb2), the version check (btn1) and the home page link (lbl21) come with their
  // own work; until then these controls are not connected.
}

void TForm3::FormCreate() {
  LoadSet();
  TForm1& main = app_.Form1();
  // Computed after the first layout, so the start-up arrangement does not move the window.
  main.sizes.TopShift = TopShiftFor(main.sizes.DesktopHeight);
}

void TForm3::btnCloseClick() { Close(); }

void TForm3::FormClose() {
  TForm1& main = app_.Form1();
  const storage::SettingsStore& store = main.Settings();
  // A device-list option switched but not applied moved the window; that move is undone.
  const int top = WindowTopAfterUnappliedListChange(main.Top(), chk2.Checked(),
                                                    store.Read(storage::settings::kDevices), main.sizes.TopShift);
  main.SetTop(top);
  if (!OkPressed) LoadSet();
  main.SetTop(top);
  const std::string language = store.Read(storage::settings::kLanguage);
  const std::vector<std::string>& languages = cbb1.Items();
  const auto found = std::find(languages.begin(), languages.end(), language);
  cbb1.SetItemIndex(found == languages.end() ? -1 : static_cast<int>(found - languages.begin()));
  main.ani2.Seek(main.InternetState == 1 ? 1 : 2);
}

void TForm3::LoadSet() {
  const storage::SettingsStore& store = app_.Form1().Settings();
  ApplyOptions(ReadDialogOptions(store));
  // The check whether the program runs with Windows belongs here and comes with that work; it may
  // rewrite the hidden-start choice, which is therefore read after it.
  ApplyHiddenAutoRun(ReadHiddenAutoRun(store));
}

void TForm3::ApplyOptions(const DialogOptions& options) {
  TForm1& main = app_.Form1();
  chk1.SetChecked(options.showKey);
  chk1Click();
  chk2.SetChecked(options.showDeviceList);
  chk2Click();
  chk3.SetChecked(options.autoUpdate);
  chk3Click();
  main.tmr1.SetEnabled(chk3.Checked());
  main.txt2.Hide();
  chk4.SetChecked(options.startAtLaunch);
  cbb2.SetItemIndex(options.sleepAction);
  chk6.SetChecked(options.sound);
}

void TForm3::ApplyHiddenAutoRun(bool hidden) {
  if (hidden) {
    rb2.SetChecked(true);
  } else {
    rb1.SetChecked(true);
  }
  NoMinimizeApplied = !hidden;
}

void TForm3::chk1Click() {
  const char32_t mask = chk1.Checked() ? 0 : kKeyMask;
  edt2.SetPasswordChar(mask);
  edt3.SetPasswordChar(mask);
  edt2.Repaint();
  edt3.Repaint();
}

void TForm3::chk2Click() {
  // The main window gives the dialog the input back when it is open.
  app_.Form1().ApplyListLayout(chk2.Checked());
}

void TForm3::chk3Click() {
  TForm1& main = app_.Form1();
  if (chk3.Checked()) {
    main.btn3.Hide();
  } else {
    main.btn3.Show();
    main.txt2.Hide();
  }
}

}  // namespace qlx::ui
