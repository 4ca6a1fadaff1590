#include "ui/sleep/tform6.h"

#include <string>

#include "ui/program/program.h"
#include "platform/clock.h"
#include "platform/command_runner.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/main_window/main_window_sleep.h"
#include "sleep/mode/sleep_mode.h"
#include "ui/resources/resource_ids.h"
#include "ui/main_window/tform1.h"
#include "texts/language.h"
#include "texts/shown_texts.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace texts = shown::sleep;

TForm6::TForm6(Program& app) : Form(app.Services().ui, "TForm6"), app_(app) {
  ApplyDesignedFrame(*this, WindowName::TForm6, widgets::BorderStyle::Dialog);

  // The band is disabled so that clicks on the text area do nothing, and bordered in the window
  // colour so that it reads as a white strip rather than a raised panel.
  pnl1.SetBorder(true);
  pnl1.SetColor(widgets::Color::System(widgets::SystemColor::Window));
  pnl1.SetEnabled(false);
  ApplyDesignedControls(WindowName::TForm6, {&pnl1, &img1, &lbl1, &lbl2, &btnShutdown, &btnCancel});
  lbl1.SetFontColor(widgets::Color::System(widgets::SystemColor::HotLight));
  img1.SetPicture(widgets::Icon::FromResource(QLX_RES_SLEEP_PICTURE, kSleepPictureSize));

  onShow = [this] {
    CentreOnDesktop(*this);
    FormShow();
  };
  onClose = [this](widgets::CloseAction& action) { FormClose(action); };
  tmr1.onTimer = [this] { tmr1Timer(); };
  btnShutdown.onClick = [this] { btnShutdownClick(); };
  btnCancel.onClick = [this] { btnCancelClick(); };
}

TForm6::~TForm6() = default;

void TForm6::FormCreate() { app_.Sleep().StartCountdown(app_.Services().clock.NowMs()); }

void TForm6::ShowTexts(bool firstMinute) {
  const TForm1& main = app_.Form1();
  const Language language = main.CurrentLanguage();
  const sleep::SleepAction action = sleep::SleepActionOf(app_.Form3().cbb2.ItemIndex());
  lbl1.SetCaption(firstMinute ? sleep::CountdownFirstText(action, language)
                              : sleep::CountdownTickText(action, language, app_.Sleep().CountdownSeconds()));
  if (!firstMinute) return;
  SetCaption(std::string(texts::kWindowCaption.Pick(language)));
  lbl2.SetCaption(std::string(texts::kCountdownNote.Pick(language)));
  // The button names the shutdown whichever action is chosen, as it always has.
  btnShutdown.SetCaption(std::string(texts::kActionButton.Pick(language)));
  btnCancel.SetCaption(std::string(texts::kCancelButton.Pick(language)));
}

void TForm6::FormShow() {
  app_.Sleep().StartCountdown(app_.Services().clock.NowMs());
  tmr1.SetEnabled(true);
  ShowTexts(true);
}

void TForm6::tmr1Timer() {
  const bool due = app_.Sleep().CountdownTick(app_.Services().clock.NowMs());
  ShowTexts(false);
  if (due) btnShutdownClick();
}

void TForm6::btnShutdownClick() {
  app_.Sleep().MarkCountdownClosedByProgram();
  // The timer stops first: a slow command must not let another tick run the action twice.
  tmr1.SetEnabled(false);
  const std::string command(sleep::ActionCommand(sleep::SleepActionOf(app_.Form3().cbb2.ItemIndex())));
  // A refused action (hibernation switched off, say) is not reported: sleep mode stays on and the
  // monitor shows the countdown again while no device is connected.
  app_.Services().commands.RunCommand(command, {}, 0);
  Close();
}

void TForm6::btnCancelClick() { Close(); }

void TForm6::FormClose(widgets::CloseAction&) {
  tmr1.SetEnabled(false);
  if (app_.Sleep().CountdownClosedByProgram()) return;
  EndSleepMode(app_);
}

}  // namespace qlx::ui
