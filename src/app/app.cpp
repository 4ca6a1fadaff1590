#include "app/app.h"

#include <utility>

#include "ui/about/tform8.h"
#include "ui/device_dialog/tform5.h"
#include "ui/main_window/tform1.h"
#include "ui/popup/tform9.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/sleep/tform6.h"
#include "ui/sleep/tform7.h"
#include "ui/warning/tform2.h"
#include "ui/welcome/tform4.h"
#include "platform/trace.h"
#include "widgets/backend.h"

namespace qlx::app {

App::App(AppServices services) : Program(std::move(services)) {}

App::~App() {
  // The windows go in reverse order of creation; the main window last, as its destruction releases
  // the settings store. Each leaves the program's register before it goes.
  DropWindow(form9_);
  DropWindow(form8_);
  DropWindow(form7_);
  DropWindow(form6_);
  DropWindow(form5_);
  DropWindow(form4_);
  DropWindow(form3_);
  DropWindow(form2_);
  if (form1_) form1_->FormDestroy();
  DropWindow(form1_);
}

template <typename Window>
void App::DropWindow(std::unique_ptr<Window>& slot) {
  Register(static_cast<Window*>(nullptr));
  slot.reset();
}

template <typename Window>
void App::MakeWindow(std::unique_ptr<Window>& slot) {
  slot = std::make_unique<Window>(*this);
  Register(slot.get());
  slot->Realize();
  slot->FormCreate();
  // Between two windows the thread answers what was sent to it, so that it never looks hung; the
  // handlers such messages would run wait, as they do during a console command.
  Services().ui.AnswerSentMessages();
}

void App::CreateWindows() {
  // The main window owns the taskbar button; the others are owned by it, so it is known before any
  // window is realized.
  form1_ = std::make_unique<ui::TForm1>(*this);
  Register(form1_.get());
  Services().ui.SetMainForm(form1_.get());
  form1_->Realize();
  form1_->FormCreate();
  // Drawn before anything else is made: the loop's first message makes the other windows.
  form1_->StartDisplay();
  Services().ui.Post([this] { CreateOwnedWindows(); });
}

void App::CreateOwnedWindows() {
  try {
    MakeWindow(form2_);
    MakeWindow(form3_);
    MakeWindow(form4_);
    MakeWindow(form5_);
    MakeWindow(form6_);
    MakeWindow(form7_);
    MakeWindow(form8_);
    MakeWindow(form9_);
  } catch (...) {
    // Without all its windows the program cannot go on: the loop ends and Run reports why.
    creationFailure_ = WindowCreationFailure(platform::CurrentExceptionText());
    Services().ui.Terminate();
    return;
  }
  Services().ui.Post([this] { form1_->RunStartupSteps(); });
}

void App::Run() {
  Services().ui.Run();
  if (creationFailure_) throw *creationFailure_;
}

}  // namespace qlx::app
