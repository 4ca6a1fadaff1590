#include "ui/device_dialog/tform5.h"

#include <stdexcept>

#include "ui/program/program.h"
#include "ui/main_window/device_list_rows.h"
#include "devices/device_settings.h"
#include "platform/host_names.h"
#include "storage/settings_error.h"
#include "storage/settings_store.h"
#include "ui/layout/placement.h"
#include "ui/main_window/tform1.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {
namespace {

using shown::devices::kAddressPlaceholder;
using shown::devices::kNewNamePlaceholder;

// The placeholders of either language mean the dialog was never filled from a row.
bool HoldsPlaceholder(std::string_view text, const LanguageText& placeholder) {
  return text == placeholder.english || text == placeholder.russian;
}

}  // namespace

TForm5::TForm5(Program& app) : Form(app.Services().ui, "TForm5"), app_(app) {
  ApplyDesignedWindow(*this, WindowName::TForm5);
  SetBorderStyle(widgets::BorderStyle::Dialog);
  SetBorderIcons({true, false, false});
  SetKeyPreview(true);
  // These two keep their designed boxes and centre their text in them.
  for (widgets::Label* label : {&lbl3, &lbl4}) {
    label->SetAutoSize(false);
    label->SetAlignment(widgets::Alignment::Center);
  }
  lbl4.SetShowHint(true);
  widgets::Control* const designed[] = {&lbl1, &edt1, &lbl2, &lbl3, &lbl4, &cbb1, &btn1};
  for (widgets::Control* control : designed) ApplyDesignedControl(*control, WindowName::TForm5);
  lbl2.SetCaption(NeutralCaption(WindowName::TForm5, "lbl2"));

  onShow = [this] { FormShow(); };
  onClose = [this](widgets::CloseAction&) { FormClose(); };
  onKeyUp = [this](widgets::KeyArgs& args) { FormKeyUp(args); };
  btn1.onClick = [this] { btn1Click(); };
  edt1.onKeyPress = [this](char32_t& character) { edt1KeyPress(character); };
}

TForm5::~TForm5() = default;

void TForm5::FormCreate() { app_.Form1().ApplyLanguageToDeviceDialog(); }

void TForm5::PutPlaceholders() {
  const Language language = app_.Form1().CurrentLanguage();
  edt1.SetText(std::string(kNewNamePlaceholder.Pick(language)));
  lbl3.SetCaption(std::string(kAddressPlaceholder.Pick(language)));
}

void TForm5::FormShow() {
  altRepainted_ = false;
  TForm1& main = app_.Form1();
  if (main.Visible()) {
    const Point corner = CentredOnWindow(main.Bounds(), {Width(), Height()});
    SetBounds({corner.x, corner.y, Width(), Height()});
  }
  PutPlaceholders();
  // Without a selected row the dialog keeps its placeholders, and Save then writes nothing.
  editedRow_.reset();
  const int selected = main.lv1.SelectedIndex();
  if (selected >= 0 && selected < main.lv1.RowCount()) {
    const devices::DeviceRow row = ReadDeviceRow(main.lv1, selected);
    editedRow_ = selected;
    editedMac_ = row.Mac;
    edt1.SetText(row.DisplayName);
    lbl3.SetCaption(row.Mac);
    const std::string hostName = LookupHostName(row.Address);
    lbl4.SetCaption(hostName);
    lbl4.SetHint(hostName);
    cbb1.SetItemIndex(devices::StoredDeviceType(main.Settings(), row.Mac));
    edt1.SelectAll();
    SetCaption(std::string(shown::devices::kDialogCaptionPrefix.Pick(main.CurrentLanguage())) + row.DisplayName);
  }
}

void TForm5::FormClose() { PutPlaceholders(); }

void TForm5::FormKeyUp(widgets::KeyArgs& args) {
  if (args.key != widgets::keys::Alt || altRepainted_) return;
  altRepainted_ = true;
  btn1.Repaint();
}

void TForm5::edt1KeyPress(char32_t& character) {
  if (character != U'\r') return;
  character = 0;
  btn1Click();
}

void TForm5::btn1Click() {
  if (SaveDevice()) Close();
}

bool TForm5::SaveDevice() {
  TForm1& main = app_.Form1();
  if (!editedRow_ || HoldsPlaceholder(edt1.Text(), kNewNamePlaceholder)) return true;
  const int row = *editedRow_;
  if (editedMac_.empty()) {
    // Names are kept by hardware address; a row the system listed without one has nothing to keep it
    // under. Nothing is written.
    GetBackend().ShowMessage({std::string(shown::devices::kNoHardwareAddressText.Pick(main.CurrentLanguage())),
                              Caption(), widgets::MessageButtons::Ok, widgets::MessageIcon::Warning});
    return true;
  }
  storage::SettingsWriteBatch batch = main.Settings().BeginWrite();
  try {
    devices::SaveDeviceNameAndType(batch, editedMac_, edt1.Text(), cbb1.ItemIndex());
  } catch (const storage::SettingsError& error) {
    if (error.kind() != storage::SettingsErrorKind::kUnstorableText) return true;
    // Nothing was written: say why, and let the user change the name.
    GetBackend().ShowMessage({std::string(shown::devices::kUnstorableNameText.Pick(main.CurrentLanguage())),
                              Caption(), widgets::MessageButtons::Ok, widgets::MessageIcon::Warning});
    edt1.SetFocus();
    edt1.SelectAll();
    return false;
  }
  // The list shows the new name only once it is stored, so it never shows a name the file lacks.
  main.lv1.SetSubItem(row, kDisplayNameValue, edt1.Text());
  return true;
}

std::string TForm5::LookupHostName(std::string_view address) {
  // The list keeps the ARP table's 17-character field, padded with blanks.
  while (!address.empty() && address.back() == ' ') address.remove_suffix(1);
  return app_.Services().hostNames.LookupHostName(address).value_or(std::string());
}

}  // namespace qlx::ui
