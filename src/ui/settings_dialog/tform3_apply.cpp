// The settings dialog's life: loading the stored options, showing, Apply, OK, closing, and the start
// with Windows.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "network/engine_switch.h"
#include "ui/program/program.h"
#include "platform/key_digest.h"
#include "settings/apply/network_profile.h"
#include "settings/autorun/startup_entry.h"
#include "settings/dialog_options.h"
#include "settings/fields/field_rules.h"
#include "ui/settings_dialog/tform3.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "text/code_page.h"
#include "ui/layout/list_mode_layout.h"
#include "ui/main_window/tform1.h"
#include "texts/shown_texts.h"

namespace qlx::ui {
namespace {

namespace keys = storage::settings;

constexpr int kErrorIcon = 3;
constexpr int kAutoRunBalloonSeconds = 60;

void SelectItem(widgets::ComboBox& list, const std::string& text) {
  const std::vector<std::string>& items = list.Items();
  const auto found = std::find(items.begin(), items.end(), text);
  list.SetItemIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
}

// A field's text after a check, with the caret where it was.
void PutBack(widgets::Edit& field, const std::string& text) {
  if (field.Text() == text) return;
  const int caret = field.SelStart();
  field.SetText(text);
  field.SetSelection(std::min(caret, settings::CharacterCount(text)), 0);
}

}  // namespace

// ---- loading and showing ---------------------------------------------------------------------------

void TForm3::LoadSet() {
  storage::SettingsStore& store = app_.Form1().Settings();
  ApplyOptions(ReadDialogOptions(store));
  CheckAutoRun();
  chk5Click();
  // Read after the check, which may have rewritten it from the start-up entry.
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
  startup_->SetNoMinimizeApplied(!hidden);
}

void TForm3::FormShow() {
  okPressed_ = false;
  dialogAltRepainted_ = false;
  app_.Form1().LoadNamePas();
  // A name or key that came from the system is the user's own text, not a placeholder, and reads so.
  if (edt1.Text() != settings::kNamePlaceholder) ShowNormalLook(edt1);
  if (edt2.Text() != settings::kKeyPlaceholder) ShowNormalLook(edt2);
  if (edt3.Text() != settings::kKeyPlaceholder) ShowNormalLook(edt3);
  // Showing hides the markers of fields that hold something, and never shows one.
  if (edt2.Text() == edt3.Text()) lbl5.Hide();
  if (edt1.Text() != settings::kNamePlaceholder) lbl6.Hide();
  if (edt2.Text() != settings::kKeyPlaceholder) lbl7.Hide();
  if (edt3.Text() != settings::kKeyPlaceholder) lbl8.Hide();
}

// ---- start with Windows ----------------------------------------------------------------------------

bool TForm3::NoMinimizeApplied() const { return startup_->NoMinimizeApplied(); }
bool TForm3::AutoRunApplied() const { return startup_->AutoRunApplied(); }

void TForm3::CheckAutoRun() {
  // A list that cannot be opened leaves the check box as it was.
  if (const std::optional<bool> exists = startup_->Check(app_.Form1().Settings())) chk5.SetChecked(*exists);
}

void TForm3::chk5Click() {
  rb1.SetEnabled(chk5.Checked());
  rb2.SetEnabled(chk5.Checked());
}

void TForm3::RunWithWindows() {
  switch (startup_->Apply(chk5.Checked(), rb1.Checked())) {
    case settings::StartupChange::Added:
    case settings::StartupChange::Removed:
      return;
    case settings::StartupChange::AddFailed:
      app_.Form1().ShowBalloon(std::string(shown::autorun::kAddFailedTitle), std::string(shown::autorun::kFailedText),
                               kErrorIcon, kAutoRunBalloonSeconds);
      return;
    case settings::StartupChange::RemoveFailed:
      app_.Form1().ShowBalloon(std::string(shown::autorun::kRemoveFailedTitle),
                               std::string(shown::autorun::kFailedText), kErrorIcon, kAutoRunBalloonSeconds);
      return;
    case settings::StartupChange::ProgramNotProtected:
      RefuseUnprotectedAutoRun();
      return;
  }
}

// The box goes back to what the list holds, and the balloon says why.
void TForm3::RefuseUnprotectedAutoRun() {
  chk5.SetChecked(startup_->AutoRunApplied());
  chk5Click();
  TForm1& main = app_.Form1();
  main.ShowBalloon(std::string(shown::autorun::kUnprotectedTitle.Pick(main.CurrentLanguage())),
                   std::string(shown::autorun::kUnprotectedText.Pick(main.CurrentLanguage())), kErrorIcon,
                   kAutoRunBalloonSeconds);
}

// ---- Apply, OK, Cancel, closing --------------------------------------------------------------------

void TForm3::btnApplyClick() { settingsAccepted_ = ApplyFields(); }

bool TForm3::ApplyFields() {
  TForm1& main = app_.Form1();
  storage::SettingsStore& store = main.Settings();
  bool accepted = false;
  {
    storage::SettingsWriteBatch batch = store.BeginWrite();
    try {
      const settings::FieldValidation validation =
          settings::ValidateFields({edt1.Text(), edt2.Text(), edt3.Text()}, app_.Services().ansiCodePage);
      PutBack(edt1, validation.fields.name);
      PutBack(edt2, validation.fields.key);
      PutBack(edt3, validation.fields.confirmation);
      if (validation.markName) lbl6.Show();
      if (validation.markKey) lbl7.Show();
      if (validation.markConfirmation) lbl8.Show();

      if (!lbl6.Visible() && !lbl7.Visible() && !lbl8.Visible() && !lbl5.Visible()) {
        accepted = true;
        // The key is in the ANSI code page once it passed the checks; its digest is taken of those bytes.
        const std::string digest =
            app_.Services().digest.Sha256Hex(text::EncodeFromUtf8(edt2.Text(), app_.Services().ansiCodePage));
        const settings::ProfileRecord record = settings::RecordProfile(store, batch, edt1.Text(), digest);
        if (record.configure && !main.ApplyNetworkSettings()) settings::RestoreProfile(batch, record.previous);
      }

      batch.Write(keys::kShowPas, chk1.Checked());
      batch.Write(keys::kDevices, chk2.Checked());
      batch.Write(keys::kAutoUpdate, chk3.Checked());
      batch.Write(keys::kAtStartup, chk4.Checked());
      batch.Write(keys::kAction, cbb2.ItemIndex());
      batch.Write(keys::kSound, chk6.Checked());

      if (startup_->ChoiceDiffers(chk5.Checked(), rb1.Checked())) RunWithWindows();
      if (edt1.Text() != settings::kNamePlaceholder) batch.Write(keys::kFStart, false);
      if (LanguageOf(cbb1.Text()) != main.CurrentLanguage()) {
        batch.Write(keys::kLanguage, cbb1.Text());
        ApplyLanguageChange();
      }
    } catch (const std::runtime_error&) {
      // A write that failed (or a digest the system could not make) ends Apply here without a message,
      // as every settings writer does; the batch still makes the file read-only again.
    }
  }
  return accepted;
}

void TForm3::ApplyLanguageChange() {
  TForm1& main = app_.Form1();
  main.SetLanguage(LanguageOf(main.Settings().Read(keys::kLanguage)));
  main.UpdateCon();
  main.LoadLang();
}

void TForm3::btnOKClick() {
  btnApplyClick();
  // An OK whose fields were refused keeps the dialog open; a later Cancel or close box must still
  // reload the options and restart the monitor, so it does not count as an OK.
  if (!settingsAccepted_) return;
  okPressed_ = true;
  Close();
  TForm1& main = app_.Form1();
  main.UpdateCon();
  main.tmr1.SetEnabled(chk3.Checked());
}

void TForm3::btnCloseClick() { Close(); }

void TForm3::FormClose() {
  TForm1& main = app_.Form1();
  const storage::SettingsStore& store = main.Settings();
  // A device-list option switched but not applied moved the window; that move is undone.
  const int top = WindowTopAfterUnappliedListChange(main.Top(), chk2.Checked(), store.Read(keys::kDevices),
                                                    main.Sizes().TopShift);
  main.SetTop(top);
  if (!okPressed_) LoadSet();
  main.SetTop(top);
  SelectItem(cbb1, store.Read(keys::kLanguage));
  main.ani2.Seek(app_.Network().HasInternet() ? 1 : 2);
}

}  // namespace qlx::ui
