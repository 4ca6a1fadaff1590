#include "ui/welcome/tform4.h"

#include "ui/program/program.h"
#include "ui/main_window/tform1.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// What the main window's lbl6 reads after "Go to setting".
constexpr std::string_view kGoToSettingChosen = "1";

}  // namespace

TForm4::TForm4(Program& app) : Form(app.Services().ui, "TForm4"), app_(app) {
  // English only: the language switch never touches this window.
  ApplyDesignedFrame(*this, WindowName::TForm4, widgets::BorderStyle::Dialog);

  // The greeting is centred in a fixed box rather than sized to its text.
  lbl1.SetAutoSize(false);
  lbl1.SetAlignment(widgets::Alignment::Center);
  ApplyDesignedControls(WindowName::TForm4, {&lbl1, &btn1, &btn2});
  lbl1.SetCaption(NeutralCaption(WindowName::TForm4, "lbl1"));
  btn1.SetCaption(NeutralCaption(WindowName::TForm4, "btn1"));
  btn2.SetCaption(NeutralCaption(WindowName::TForm4, "btn2"));

  onShow = [this] { FormShow(); };
  btn1.onClick = [this] { btn1Click(); };
  btn2.onClick = [this] { btn2Click(); };
}

TForm4::~TForm4() = default;

void TForm4::FormCreate() {}

void TForm4::FormShow() {
  goToSettings_ = false;
  CentreOnDesktop(*this);
}

void TForm4::btn1Click() {
  goToSettings_ = true;
  app_.Form1().lbl6.SetCaption(std::string(kGoToSettingChosen));
  Close();
}

void TForm4::btn2Click() { Close(); }

}  // namespace qlx::ui
