#include "ui/warning/tform2.h"

#include <optional>

#include "ui/program/program.h"
#include "platform/sound_player.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/layout/warning_window_layout.h"
#include "ui/main_window/tform1.h"
#include "texts/warning_messages.h"
#include "ui/window_design/apply_design.h"
#include "widgets/backend.h"

namespace qlx::ui {

namespace {

// The system sound of a stop, played with every warning while sound notification is on.
constexpr std::string_view kWarningSound = "SystemHand";

}  // namespace

TForm2::TForm2(Program& app) : Form(app.Services().ui, "TForm2"), app_(app) {
  ApplyDesignedFrame(*this, WindowName::TForm2, widgets::BorderStyle::Dialog);
  // Key preview lets Enter close the window whichever part of it has the input.
  SetKeyPreview(true);
  for (widgets::Label* line : {&lbl1, &lbl2}) line->SetAlignment(widgets::Alignment::Center);

  onClick = [this] { FormClick(); };
  lbl1.onClick = [this] { lbl1Click(); };
  lbl2.onClick = [this] { lbl2Click(); };
  onKeyDown = [this](widgets::KeyArgs& args) { FormKeyDown(args.key); };
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {}

void TForm2::ShowWarning(std::string_view key) {
  const std::optional<WarningKind> kind = WarningKindOf(key);
  if (kind) ShowWarning(*kind);
}

void TForm2::ShowWarning(WarningKind kind) {
  const Language language = app_.Form1().IsEnglish() ? Language::English : Language::Russian;
  const WarningLines lines = WarningLinesOf(kind);
  lbl1.SetCaption(std::string(lines.first.Pick(language)));
  lbl2.SetCaption(std::string(lines.second.Pick(language)));

  // The labels size themselves to their texts; the window is then sized and the lines centred in it.
  const WarningWindowLayout layout =
      WarningWindowLayoutFor(app_.Form1().Sizes(), kind, language, {lbl1.Width(), lbl1.Height()},
                             {lbl2.Width(), lbl2.Height()});
  SetClientSize(layout.client);
  lbl1.SetBounds(layout.lbl1.ApplyTo(lbl1.Bounds()));
  lbl2.SetBounds(layout.lbl2.ApplyTo(lbl2.Bounds()));

  BringToFront();
  CentreOnDesktop(*this);
  if (app_.Form3().chk6.Checked()) app_.Services().sounds.PlayAlias(kWarningSound);
  ShowModal();
}

void TForm2::FormClick() { Close(); }

void TForm2::lbl1Click() { Close(); }

void TForm2::lbl2Click() { Close(); }

void TForm2::FormKeyDown(int& key) {
  if (key != widgets::keys::Return) return;
  key = 0;
  Close();
}

}  // namespace qlx::ui
