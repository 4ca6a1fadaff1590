/*
 * Lays out the sleep-mode information window from the design and fills its texts in the main
 * window's current language each time it shows. However it closes, a ticked check box is written
 * as the InfoMode setting through the main window's settings store. The OK button only closes, so
 * all saving happens in FormClose.
 */
#include "ui/sleep/tform7.h"

#include <string>

#include "ui/program/program.h"
#include "storage/settings_error.h"
#include "storage/settings_schema.h"
#include "storage/settings_store.h"
#include "ui/main_window/tform1.h"
#include "texts/language.h"
#include "texts/shown_texts.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace texts = shown::sleep;

TForm7::TForm7(Program& app) : Form(app.Services().ui, "TForm7"), app_(app) {
  ApplyDesignedFrame(*this, WindowName::TForm7, widgets::BorderStyle::Dialog);
  ApplyDesignedControls(WindowName::TForm7, {&lbl1, &chk1, &btn1});
  // This caption reads the same in both languages, so it is set once here, while the other texts
  // are set on each showing.
  btn1.SetCaption(NeutralCaption(WindowName::TForm7, "btn1"));

  onShow = [this] {
    CentreOnDesktop(*this);
    FormShow();
  };
  onClose = [this](widgets::CloseAction& action) { FormClose(action); };
  btn1.onClick = [this] { btn1Click(); };
}

TForm7::~TForm7() = default;

void TForm7::FormCreate() {}

void TForm7::FormShow() {
  // The language is read anew on every showing, so a switch made since the last one shows up.
  const Language language = app_.Form1().CurrentLanguage();
  SetCaption(std::string(texts::kWindowCaption.Pick(language)));
  lbl1.SetCaption(std::string(texts::kInfoText.Pick(language)));
  chk1.SetCaption(std::string(texts::kInfoDoNotShowAgain.Pick(language)));
}

void TForm7::FormClose(widgets::CloseAction&) {
  storage::SettingsStore& store = app_.Form1().Settings();
  storage::SettingsWriteBatch batch = store.BeginWrite();
  // Without the attribute cleared nothing is tried: the window then shows again next time.
  if (!batch.AttributeCleared() || !chk1.Checked()) return;
  try {
    // Only true is ever written; an unticked box leaves any stored value as it was.
    batch.Write(storage::settings::kInfoMode, true);
  } catch (const storage::SettingsError&) {
    // Not remembered; the window shows again next time, which is all that is lost.
  }
}

void TForm7::btn1Click() { Close(); }

}  // namespace qlx::ui
