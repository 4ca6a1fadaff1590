#include "ui/settings_dialog/tform3.h"

#include <string>

#include "ui/program/program.h"
#include "platform/desktop_shell.h"
#include "settings/autorun/startup_entry.h"
#include "settings/dialog_options.h"
#include "settings/home_page.h"
#include "ui/resources/resource_ids.h"
#include "settings/version/version_check.h"
#include "hostednet/data_directory.h"
#include "storage/settings_store.h"
#include "ui/layout/screen_sizes.h"
#include "ui/main_window/tform1.h"
#include "ui/main_window/window_texts.h"
#include "texts/localized_texts.h"
#include "texts/neutral_texts.h"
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

TForm3::TForm3(Program& app)
    : Form(app.Services().ui, "TForm3"),
      app_(app),
      startup_(std::make_unique<settings::StartupEntry>(app.Services().startupList, app.Services().files,
                                                          app.Services().executablePath)),
      versionCheck_(std::make_unique<settings::VersionCheck>(
          app.Services().internet, app.Services().web, app.Services().files, app.Services().clock,
          hostednet::DataFilePath(app.Services().files, app.DataDirectory(), hostednet::kScratchQlx2))) {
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

  // The About page's text and picture have no designed place: under the title, and to the right.
  lbl11.SetBounds({19, 52, 260, 90});
  img1.SetBounds({304, 40, kAboutPictureSize.width, kAboutPictureSize.height});
  img1.SetPicture(widgets::Icon::FromResource(QLX_RES_ABOUT_PICTURE, kAboutPictureSize));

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
  onShow = [this] { FormShow(); };
  onClose = [this](widgets::CloseAction&) { FormClose(); };
  onKeyUp = [this](widgets::KeyArgs& args) { FormKeyUp(args.key); };

  edt1.onClick = [this] { edt1Click(); };
  edt2.onClick = [this] { edt2Click(); };
  edt3.onClick = [this] { edt3Click(); };
  edt1.onExit = [this] { edt1Exit(); };
  edt2.onExit = [this] { edt2Exit(); };
  edt3.onExit = [this] { edt3Exit(); };
  edt1.onKeyPress = [this](char32_t& key) { edt1KeyPress(key); };
  edt2.onKeyPress = [this](char32_t& key) { edt2KeyPress(key); };
  edt3.onKeyPress = [this](char32_t& key) { edt3KeyPress(key); };
  edt1.onKeyUp = [this](widgets::KeyArgs&) { edt1KeyUp(); };
  edt2.onKeyUp = [this](widgets::KeyArgs&) { edt2KeyUp(); };
  edt3.onKeyUp = [this](widgets::KeyArgs&) { edt3KeyUp(); };
  // Pressing the group box, a label in it or the page, or showing the page, ends a field's editing.
  for (widgets::Control* area : std::initializer_list<widgets::Control*>{
           &grp1, &lbl1, &lbl2, &lbl3, &lbl5, &lbl6, &lbl7, &lbl8, &ts1}) {
    area->onMouseDown = [this](const widgets::MouseArgs&) { grp1Click(); };
  }
  pgc1.onChange = [this] {
    if (pgc1.ActivePageIndex() == 0) grp1Click();
  };

  chk1.onClick = [this] { chk1Click(); };
  chk2.onClick = [this] { chk2Click(); };
  chk3.onClick = [this] { chk3Click(); };
  // The sound option shares the auto-update handler, as it always has.
  chk6.onClick = [this] { chk3Click(); };
  chk5.onClick = [this] { chk5Click(); };

  btnApply.onClick = [this] { btnApplyClick(); };
  btnOK.onClick = [this] { btnOKClick(); };
  btnClose.onClick = [this] { btnCloseClick(); };
  btn1.onClick = [this] { btn1Click(); };
  lbl21.onClick = [this] { lbl21Click(); };
}

void TForm3::FormCreate() {
  LoadSet();
  TForm1& main = app_.Form1();
  // Computed after the first layout, so the start-up arrangement does not move the window.
  main.FixTopShift();
  lbl21.SetCaption(HomePageAddress());
  main.ApplyLanguageToSettingsDialog();
  main.KeepStartupPendingLook();
}

void TForm3::FormKeyUp(int key) {
  if (key != widgets::keys::Alt || dialogAltRepainted_) return;
  dialogAltRepainted_ = true;
  // The flat "Check new version" button draws no underlines and is left alone.
  for (widgets::Control* control : std::initializer_list<widgets::Control*>{
           &btnOK, &btnClose, &btnApply, &chk1, &chk2, &chk3, &chk4, &chk5, &chk6, &rb1, &rb2}) {
    control->Repaint();
  }
}

void TForm3::KeyLang() { app_.Services().shell.ActivateUsKeyboardLayout(); }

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

std::string TForm3::HomePageAddress() const {
  return settings::UsableHomePage(app_.Form1().Settings().Read(settings::kHomePageSetting));
}

}  // namespace qlx::ui
