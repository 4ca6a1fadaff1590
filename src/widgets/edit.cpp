/*
 * Keeps a single-line field's text and a selection counted in characters. Setters store a value,
 * forward it to the peer and never fire onChange. Typed characters go through PressKey and reach
 * AcceptCharacter, which edits the text at the selection, moves the caret and fires onChange.
 * Backend notifications take over the real field's text and caret and keep them inside the text
 * with ClampSelection.
 */
#include "widgets/edit.h"

#include <algorithm>

#include "text/code_page.h"
#include "widgets/text_cut.h"

namespace qlx::widgets {

// The default size and the window background go through the setters, so the peer receives them
// too.
Edit::Edit(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds({0, 0, 121, 21});
  SetColor(Color::System(SystemColor::Window));
}

void Edit::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  // The caret goes after the last character, so a five-character text gets selStart 5 and an empty
  // selection.
  selStart_ = static_cast<int>(CountCharacters(text_));
  selLength_ = 0;
  Forward(Aspect::Text);
}

void Edit::SetPasswordChar(char32_t character) {
  if (passwordChar_ == character) return;
  passwordChar_ = character;
  Forward(Aspect::PasswordChar);
}

void Edit::SetReadOnly(bool readOnly) {
  if (readOnly_ == readOnly) return;
  readOnly_ = readOnly;
  Forward(Aspect::ReadOnly);
}

void Edit::SetMaxLength(int length) {
  // A negative length becomes 0, which means no limit.
  length = std::max(length, 0);
  if (maxLength_ == length) return;
  maxLength_ = length;
  Forward(Aspect::MaxLength);
}

void Edit::SetSelection(int start, int length) {
  selStart_ = start;
  selLength_ = length;
  ClampSelection();
  Forward(Aspect::Selection);
}

void Edit::SelectAll() { SetSelection(0, static_cast<int>(CountCharacters(text_))); }

// For a 4-character text, start 6 with length 3 becomes start 4 with length 0, and start 1 with
// length 10 becomes length 3.
void Edit::ClampSelection() {
  const int count = static_cast<int>(CountCharacters(text_));
  selStart_ = std::clamp(selStart_, 0, count);
  selLength_ = std::clamp(selLength_, 0, count - selStart_);
}

bool Edit::Type(std::string_view utf8) {
  if (!Operable()) return false;
  // Only a showing field is focused first, so focus events come before the first key.
  if (Showing() && !Focused()) SetFocus();
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Each step decodes one code point and advances pos; bytes that cannot be decoded are typed as
    // U+FFFD.
    const char32_t character = text::NextCodePoint(utf8, pos).value_or(U'\uFFFD');
    PressKey(KeyCodeOfCharacter(character), {}, character);
  }
  return true;
}

void Edit::AcceptCharacter(char32_t character) {
  // A read-only field ignores every character, Backspace included; Enter, Escape and Tab never
  // enter the text.
  if (readOnly_ || character == U'\r' || character == 27 || character == U'\t') return;
  const std::size_t from = ByteOffsetOfCharacter(text_, static_cast<std::size_t>(selStart_));
  const std::size_t to = ByteOffsetOfCharacter(text_, static_cast<std::size_t>(selStart_ + selLength_));
  std::string text = text_;
  int caret = selStart_;
  if (character == U'\b') {
    if (selLength_ > 0) {
      text.erase(from, to - from);
    } else if (selStart_ > 0) {
      const std::size_t before = ByteOffsetOfCharacter(text_, static_cast<std::size_t>(selStart_ - 1));
      text.erase(before, from - before);
      --caret;
    } else {
      return;
    }
  } else {
    // With maxLength 5 and 5 characters, a 2-character selection leaves 3 and the insertion goes
    // ahead; with no selection 5 reaches the limit and the character is dropped.
    if (maxLength_ > 0 && static_cast<int>(CountCharacters(text_)) - selLength_ >= maxLength_) return;
    std::string inserted;
    text::AppendUtf8(inserted, character);
    text.replace(from, to - from, inserted);
    ++caret;
  }
  text_ = std::move(text);
  selStart_ = caret;
  selLength_ = 0;
  // The peer gets the new text before onChange runs.
  Forward(Aspect::Text);
  if (onChange) onChange();
}

void Edit::NotifyTextChanged(std::string text, int selStart, int selLength) {
  const bool changed = text_ != text;
  text_ = std::move(text);
  selStart_ = selStart;
  selLength_ = selLength;
  ClampSelection();
  // onChange fires only when the text differs; a moved caret alone stays silent, as in
  // NotifySelectionChanged.
  if (changed && onChange) onChange();
}

void Edit::NotifySelectionChanged(int selStart, int selLength) {
  selStart_ = selStart;
  selLength_ = selLength;
  ClampSelection();
}

}  // namespace qlx::widgets
