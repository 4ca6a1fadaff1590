#include "ui/about/tform8.h"

#include <string>

#include "ui/program/program.h"
#include "platform/desktop_shell.h"
#include "ui/settings_dialog/tform3.h"
#include "text/nearest.h"
#include "texts/neutral_texts.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm8::TForm8(Program& app) : Form(app.Services().ui, "TForm8"), app_(app) {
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

void TForm8::ShowVersion(std::string_view version) {
  std::string caption(kDownloadTitlePrefix);
  caption.append(version);
  lbl1.SetCaption(std::move(caption));
  ShowModal();
}

void TForm8::FormShow() { lbl1.SetLeft(text::Nearest(Width() / 2.0 - lbl1.Width() / 2.0)); }

void TForm8::lbl2Click() {
  // A browser that cannot be started is not reported; the window closes either way.
  app_.Services().shell.OpenAddress(app_.Form3().HomePageAddress());
  Close();
}

}  // namespace qlx::ui
