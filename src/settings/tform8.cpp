#include "settings/tform8.h"

#include "app/app.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm8::TForm8(app::App& app) : Form(app.Services().ui, "TForm8"), app_(app) {
  ApplyDesignedFrame(*this, WindowName::TForm8, widgets::BorderStyle::Single);
  ApplyDesignedControls(WindowName::TForm8, {&lbl1, &lbl2});
  lbl1.SetCaption(NeutralCaption(WindowName::TForm8, "lbl1"));
  lbl2.SetCaption(NeutralCaption(WindowName::TForm8, "lbl2"));
  // The link looks like one: blue, and the hand cursor over it (bold and underlined by its font).
  lbl2.SetFontColor(widgets::Color::Rgb(0, 0, 255));
  lbl2.SetCursor(widgets::Cursor::HandPoint);

  onShow = [this] {
    CentreOnDesktop(*this);
    FormShow();
  };
  lbl2.onClick = [this] { lbl2Click(); };
}

TForm8::~TForm8() = default;

void TForm8::FormCreate() {}

// Not built yet: centring the version text and opening the home page come with the new-version
// check. The window only has its controls and look so far.
void TForm8::FormShow() {}
void TForm8::lbl2Click() {}

}  // namespace qlx::ui
