#include "sleep/tform6.h"

#include "app/app.h"
#include "sleep/picture_ids.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm6::TForm6(app::App& app) : Form(app.Services().ui, "TForm6"), app_(app) {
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

void TForm6::FormCreate() { CountdownClosedByProgram = false; }

// Not built yet: the texts, the countdown, the action and the cancelling of sleep mode come with the
// sleep-mode work. The window only has its controls and look so far.
void TForm6::FormShow() {}
void TForm6::tmr1Timer() {}
void TForm6::btnShutdownClick() {}
void TForm6::btnCancelClick() {}
void TForm6::FormClose(widgets::CloseAction&) {}

}  // namespace qlx::ui
