// The settings dialog's fields: placeholders and their look, the character checks while typing, Enter
// moving on, and the markers that follow the key and its confirmation.
#include "ui/program/program.h"
#include "settings/fields/field_rules.h"
#include "ui/settings_dialog/tform3.h"

namespace qlx::ui {
namespace {

// Key presses carrying this character are taken as Enter: the handlers below swallow it and move
// focus on.
constexpr char32_t kEnter = U'\r';

// A field counts as showing its placeholder only when its whole text equals it exactly, so a user
// who types those same words is treated as having typed nothing.
bool IsPlaceholder(const widgets::Edit& field, std::string_view placeholder) { return field.Text() == placeholder; }

}  // namespace

// Vets the text at the caret with the key rules when keySet, the network-name rules otherwise,
// under the ANSI code page; a clean text is left untouched and gives true, otherwise the cleaned
// text replaces it, the caret moves to the returned place with nothing selected, and false comes
// back.
bool TForm3::CheckField(widgets::Edit& field, bool keySet) {
  const settings::FieldCheck checked = settings::CheckFieldText(
      field.Text(), field.SelStart(), keySet ? settings::CharacterSet::Key : settings::CharacterSet::NetworkName,
      app_.Services().ansiCodePage);
  if (checked.clean) return true;
  field.SetText(checked.text);
  field.SetSelection(checked.caret, 0);
  return false;
}

bool TForm3::CheckSsidText(widgets::Edit& field) { return CheckField(field, false); }
bool TForm3::CheckKeyText(widgets::Edit& field) { return CheckField(field, true); }

void TForm3::ShowNormalLook(widgets::Edit& field) { field.SetParentFont(true); }

void TForm3::EnterField(widgets::Edit& field) {
  KeyLang();
  // Only edt1 takes the name placeholder; edt2 and edt3 both take the key placeholder.
  const std::string_view placeholder = &field == &edt1 ? settings::kNamePlaceholder : settings::kKeyPlaceholder;
  if (IsPlaceholder(field, placeholder)) field.SetText({});
  ShowNormalLook(field);
}

void TForm3::LeaveField(widgets::Edit& field, widgets::Label& marker) {
  // Any text, the placeholder included, keeps the field's look and leaves its marker as it is.
  if (!field.Text().empty()) return;
  // The placeholder look starts from grp1's font, then turns italic in the active-border system
  // colour.
  widgets::Font look = grp1.GetFont();
  look.italic = true;
  look.color = widgets::Color::System(widgets::SystemColor::ActiveBorder);
  field.SetFont(look);
  field.SetText(std::string(&field == &edt1 ? settings::kNamePlaceholder : settings::kKeyPlaceholder));
  marker.Show();
}

// lbl5 shows whenever the key and its confirmation differ, placeholders included, so callers check
// the placeholders first.
void TForm3::ShowKeyMismatch() { lbl5.SetVisible(edt2.Text() != edt3.Text()); }

void TForm3::edt1Click() { EnterField(edt1); }
void TForm3::edt2Click() { EnterField(edt2); }
void TForm3::edt3Click() { EnterField(edt3); }

void TForm3::edt1Exit() { LeaveField(edt1, lbl6); }

void TForm3::edt2Exit() {
  LeaveField(edt2, lbl7);
  // The mismatch marker is hidden only once both key fields are back to the placeholder; otherwise
  // it keeps its last state.
  if (IsPlaceholder(edt2, settings::kKeyPlaceholder) && IsPlaceholder(edt3, settings::kKeyPlaceholder)) lbl5.Hide();
}

void TForm3::edt3Exit() {
  LeaveField(edt3, lbl8);
  if (IsPlaceholder(edt2, settings::kKeyPlaceholder) && IsPlaceholder(edt3, settings::kKeyPlaceholder)) lbl5.Hide();
}

void TForm3::edt1KeyPress(char32_t& key) {
  lbl6.Hide();
  CheckSsidText(edt1);
  if (key != kEnter) return;
  key = 0;  // the field has no use for the line break
  // The leave logic runs before focus moves, so an empty field gets its placeholder and marker at
  // once.
  edt1Exit();
  edt2.SetFocus();
}

void TForm3::edt2KeyPress(char32_t& key) {
  CheckKeyText(edt2);
  if (key != kEnter) return;
  key = 0;
  edt2Exit();
  edt3.SetFocus();
}

void TForm3::edt3KeyPress(char32_t& key) {
  CheckKeyText(edt3);
  if (key != kEnter) return;
  key = 0;
  edt3Exit();
  // Enter in the last field moves focus to the group box rather than to another field.
  grp1.SetFocus();
}

void TForm3::edt1KeyUp() {
  lbl6.Hide();
  CheckSsidText(edt1);
}

void TForm3::edt2KeyUp() {
  ShowNormalLook(edt2);
  CheckKeyText(edt2);
  // A key field still reading the placeholder shows its marker, and no comparison is made.
  if (IsPlaceholder(edt2, settings::kKeyPlaceholder)) {
    lbl7.Show();
    return;
  }
  lbl7.Hide();
  // The keys are compared only once the confirmation holds real text, so typing the first key
  // raises no mismatch against a placeholder.
  if (!IsPlaceholder(edt3, settings::kKeyPlaceholder)) ShowKeyMismatch();
}

void TForm3::edt3KeyUp() {
  ShowNormalLook(edt3);
  CheckKeyText(edt3);
  lbl8.Hide();
  // Here lbl7 follows edt2, not this field: a placeholder there shows it, otherwise the two keys
  // are compared.
  if (IsPlaceholder(edt2, settings::kKeyPlaceholder)) {
    lbl7.Show();
  } else {
    ShowKeyMismatch();
  }
}

void TForm3::grp1Click() { grp1.SetFocus(); }

}  // namespace qlx::ui
