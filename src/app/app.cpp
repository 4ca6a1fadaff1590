#include "app/app.h"

#include <utility>

#include "devices/tform5.h"
#include "devices/tform9.h"
#include "hostednet/data_directory.h"
#include "settings/tform3.h"
#include "settings/tform8.h"
#include "sleep/mode/sleep_mode.h"
#include "sleep/tform6.h"
#include "sleep/tform7.h"
#include "ui/main_window/tform1.h"
#include "ui/warning/tform2.h"
#include "ui/welcome/tform4.h"
#include "widgets/backend.h"

namespace qlx::app {

App::App(AppServices services)
    : services_(std::move(services)),
      executableFolder_(hostednet::ExecutableFolderOf(services_.executablePath)),
      dataDirectory_(hostednet::DataDirectoryOf(executableFolder_)),
      sleep_(std::make_unique<sleep::SleepMode>()) {}

App::~App() {
  // The windows go in reverse order of creation; the main window last, as its destruction releases
  // the settings store.
  form9_.reset();
  form8_.reset();
  form7_.reset();
  form6_.reset();
  form5_.reset();
  form4_.reset();
  form3_.reset();
  form2_.reset();
  if (form1_) form1_->FormDestroy();
  form1_.reset();
}

namespace {

// Makes the window's real counterpart, then runs its creation handler. The window is reachable
// through the App before its handler runs: the device dialog's creation has the main window apply
// the texts to it.
template <typename Window>
void MakeWindow(App& app, std::unique_ptr<Window>& slot) {
  slot = std::make_unique<Window>(app);
  slot->Realize();
  slot->FormCreate();
}

}  // namespace

void App::CreateWindows() {
  // The main window owns the taskbar button; the others are owned by it, so it is known before any
  // window is realized.
  form1_ = std::make_unique<ui::TForm1>(*this);
  services_.ui.SetMainForm(form1_.get());
  form1_->Realize();
  form1_->FormCreate();
  MakeWindow(*this, form2_);
  MakeWindow(*this, form3_);
  MakeWindow(*this, form4_);
  MakeWindow(*this, form5_);
  MakeWindow(*this, form6_);
  MakeWindow(*this, form7_);
  MakeWindow(*this, form8_);
  MakeWindow(*this, form9_);
}

void App::Run() { services_.ui.Run(); }

}  // namespace qlx::app
