#include "sleep/tform7.h"

#include "app/app.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm7::TForm7(app::App& app) : Form(app.Services().ui, "TForm7"), app_(app) {
  ApplyDesignedFrame(*this, WindowName::TForm7, widgets::BorderStyle::Dialog);
  ApplyDesignedControls(WindowName::TForm7, {&lbl1, &chk1, &btn1});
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

// Not built yet: the texts in the chosen language, closing by "OK" and storing "do not show again"
// come with the sleep-mode work. The window only has its controls and look so far.
void TForm7::FormShow() {}
void TForm7::FormClose(widgets::CloseAction&) {}
void TForm7::btn1Click() {}

}  // namespace qlx::ui
