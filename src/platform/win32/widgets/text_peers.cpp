/*
 * Peers that create and drive the native STATIC, button and EDIT windows for the text controls.
 * Each constructor creates its window with CreateNative and then calls ApplyAll. Apply pushes one
 * changed model aspect into the window and hands any aspect it does not handle to WindowPeer.
 * Notifications come back through OnCommand, OnEvent and OnColor and reach the model through its
 * Notify methods. The edit converts between the model's character positions and the window's
 * UTF-16 unit positions with the text_position helpers.
 */
#include "platform/win32/widgets/text_peers.h"

#include <commctrl.h>

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/text_position.h"
#include "platform/win32/widgets/win32_backend.h"

namespace qlx::widgets::win32 {
namespace {

// The buffer gets one extra unit for the terminator, and the string is then cut to the count
// actually copied. A reported length larger than the text leaves no trailing zeros, and a failed
// copy gives an empty string.
std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

// Clears every bit in `mask` and then sets `bits`, so a group such as the alignment bits is
// replaced as a whole rather than added to. The repaint shows the new style at once.
void ReplaceStyle(HWND window, DWORD mask, DWORD bits) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  SetWindowLongPtrW(window, GWL_STYLE, (style & ~static_cast<LONG_PTR>(mask)) | static_cast<LONG_PTR>(bits));
  InvalidateRect(window, nullptr, TRUE);
}

DWORD TabStop(const Control& control) { return control.TabStop() ? WS_TABSTOP : 0; }

}  // namespace

// --- Label -------------------------------------------------------------------------------------------

LabelPeer::LabelPeer(Win32Backend& backend, Label& label) : WindowPeer(backend, label), label_(label) {
  CreateNative(L"STATIC", Styles(), 0, DisplayText(label.Caption()));
  ApplyAll();
}

DWORD LabelPeer::Styles() const {
  // Captions are shown as they are: a "&" in a device name is a character, not a mnemonic.
  DWORD style = SS_NOTIFY | SS_NOPREFIX;
  // SS_LEFT wraps words and SS_LEFTNOWORDWRAP keeps one line, so WordWrap matters only for left
  // alignment.
  switch (label_.GetAlignment()) {
    case Alignment::Left: style |= label_.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP; break;
    case Alignment::Center: style |= SS_CENTER; break;
    case Alignment::Right: style |= SS_RIGHT; break;
  }
  return style;
}

void LabelPeer::ApplySpecific() {}

bool LabelPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Caption: SetWindowTextW(Handle(), DisplayText(label_.Caption()).c_str()); return true;
    // The mask includes SS_TYPEMASK so that the old alignment is cleared before Styles() supplies
    // the new one.
    case Aspect::Style: ReplaceStyle(Handle(), SS_TYPEMASK | SS_NOPREFIX | SS_NOTIFY, Styles()); return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

bool LabelPeer::OnCommand(UINT code) {
  // A single click returns whatever the model answers, while a double click is always reported as
  // handled.
  if (code == STN_CLICKED) return label_.NotifyClicked();
  if (code == STN_DBLCLK) {
    label_.NotifyDoubleClicked();
    return true;
  }
  return false;
}

HBRUSH LabelPeer::OnColor(HDC dc) {
  WindowPeer* parent = ParentPeer();
  // A transparent label takes its parent's background so it blends in; without a parent it uses
  // its own. The brush belongs to the backend's cache.
  const COLORREF background = label_.Transparent() && parent ? parent->BackgroundColor() : BackgroundColor();
  SetTextColor(dc, TextColor());
  SetBkColor(dc, background);
  SetBkMode(dc, TRANSPARENT);
  return Backend().BrushFor(background);
}

// --- Button ------------------------------------------------------------------------------------------

ButtonPeer::ButtonPeer(Win32Backend& backend, Button& button) : WindowPeer(backend, button), button_(button) {
  CreateNative(Win32Backend::ButtonClass(),
               (button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_MULTILINE | TabStop(button), 0,
               platform::win32::Widen(button.Caption()));
  ApplyAll();
}

void ButtonPeer::ApplySpecific() {}

bool ButtonPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Caption: SetWindowTextW(Handle(), platform::win32::Widen(button_.Caption()).c_str()); return true;
    case Aspect::Style:
      // The final TRUE asks the button to redraw, so a change between default and plain push
      // button shows immediately.
      SendMessageW(Handle(), BM_SETSTYLE, button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
      ReplaceStyle(Handle(), WS_TABSTOP, TabStop(button_));
      return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

bool ButtonPeer::OnCommand(UINT code) {
  if (code != BN_CLICKED) return false;
  return button_.NotifyClicked();
}

// --- CheckBox and RadioButton ------------------------------------------------------------------------

CheckablePeer::CheckablePeer(Win32Backend& backend, CheckableControl& control, DWORD style)
    : WindowPeer(backend, control), control_(control) {
  CreateNative(L"BUTTON", style | BS_MULTILINE | TabStop(control), 0, DisplayText(control.Caption()));
  ApplyAll();
}

// Pushes the model's checked state after the constructor's ApplyAll, since the window does not
// toggle itself.
void CheckablePeer::ApplySpecific() { Apply(Aspect::Checked, -1); }

bool CheckablePeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Caption: SetWindowTextW(Handle(), DisplayText(control_.Caption()).c_str()); return true;
    case Aspect::Checked:
      SendMessageW(Handle(), BM_SETCHECK, control_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
      return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

bool CheckablePeer::OnCommand(UINT code) {
  if (code != BN_CLICKED) return false;
  return control_.NotifyClicked();
}

// --- Edit --------------------------------------------------------------------------------------------

EditPeer::EditPeer(Win32Backend& backend, Edit& edit) : WindowPeer(backend, edit), edit_(edit) {
  CreateNative(L"EDIT", ES_AUTOHSCROLL | ES_PASSWORD | TabStop(edit), WS_EX_CLIENTEDGE,
               platform::win32::Widen(edit.Text()));
  ApplyAll();
}

void EditPeer::ApplySpecific() {
  Apply(Aspect::PasswordChar, -1);
  Apply(Aspect::ReadOnly, -1);
  Apply(Aspect::MaxLength, -1);
  Apply(Aspect::Selection, -1);
}

bool EditPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Text:
      SetWindowTextW(Handle(), platform::win32::Widen(edit_.Text()).c_str());
      // Re-sends the model's selection after the new text is set, so the window's selection
      // matches the model again.
      return Apply(Aspect::Selection, -1);
    case Aspect::PasswordChar:
      // The window was made with a password style, so clear text is "no password character".
      SendMessageW(Handle(), EM_SETPASSWORDCHAR, static_cast<WPARAM>(edit_.PasswordChar() & 0xFFFF), 0);
      InvalidateRect(Handle(), nullptr, TRUE);
      return true;
    case Aspect::ReadOnly: SendMessageW(Handle(), EM_SETREADONLY, edit_.ReadOnly() ? TRUE : FALSE, 0); return true;
    case Aspect::MaxLength: SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(edit_.MaxLength()), 0); return true;
    case Aspect::Selection: {
      // Positions are converted against the model's text. For example, with "a" followed by one
      // surrogate pair and "b", SelStart 2 maps to unit 3.
      const std::wstring text = platform::win32::Widen(edit_.Text());
      const int start = CharactersToUnits(text, edit_.SelStart());
      const int end = CharactersToUnits(text, edit_.SelStart() + edit_.SelLength());
      SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
      return true;
    }
    case Aspect::Style: ReplaceStyle(Handle(), WS_TABSTOP, TabStop(edit_)); return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

// Reads the window's selection in UTF-16 units and converts both ends against the window's current
// text. The length is the difference in characters, not in units.
void EditPeer::ReportSelection() {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(Handle());
  const int from = UnitsToCharacters(text, static_cast<int>(start));
  edit_.NotifySelectionChanged(from, UnitsToCharacters(text, static_cast<int>(end)) - from);
}

bool EditPeer::OnCommand(UINT code) {
  if (code != EN_CHANGE) return false;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(Handle());
  const int from = UnitsToCharacters(text, static_cast<int>(start));
  // Text and selection are reported together, so the model sees the caret position that goes with
  // the new text.
  edit_.NotifyTextChanged(platform::win32::Narrow(text), from, UnitsToCharacters(text, static_cast<int>(end)) - from);
  return true;
}

bool EditPeer::OnEvent(const WindowEvent& event, LRESULT& result) {
  if (const auto* key = std::get_if<KeyInput>(&event)) {
    // Runs before the key is processed, so the model gets the selection as it stood before this
    // keystroke.
    ReportSelection();
    if (key->action == KeyAction::Character &&
        (key->character == U'\r' || key->character == 27 || key->character == U'\t')) {
      // A single-line field has no use for these and would only beep; the program still sees them.
      char32_t character = key->character;
      edit_.NotifyKeyPress(character);
      // Enter, Escape (27) and Tab are consumed here and never reach the edit window.
      result = 0;
      return true;
    }
    return false;
  }
  const auto* mouse = std::get_if<MouseInput>(&event);
  if ((mouse && mouse->action == MouseAction::Up) || std::holds_alternative<FocusInput>(event)) ReportSelection();
  // The system's edit has no click notification of its own; a left button released over it is one.
  if (mouse && mouse->action == MouseAction::Up && mouse->args.button == MouseButton::Left) {
    RECT client;
    GetClientRect(Handle(), &client);
    const POINT at{mouse->args.x, mouse->args.y};
    // A release outside the client rectangle, such as the end of a drag out of the field, does not
    // count as a click. Returning false still lets the edit handle the button itself.
    if (PtInRect(&client, at)) edit_.NotifyClicked();
  }
  return false;
}

HBRUSH EditPeer::OnColor(HDC dc) {
  // Without a colour set on the model, the background is the system window colour. No SetBkMode
  // call is made, so text cells are painted opaque in that colour.
  const COLORREF background = Backend().Resolve(edit_.GetColor(), SystemColor::Window);
  SetTextColor(dc, TextColor());
  SetBkColor(dc, background);
  return Backend().BrushFor(background);
}

}  // namespace qlx::widgets::win32
