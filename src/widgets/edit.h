#pragma once
// A single-line text field. Positions (selection start and length) count characters. The window code
// makes a "placeholder look" itself, with the font and colour of the field.
#include <string>
#include <string_view>

#include "widgets/control.h"

namespace qlx::widgets {

class Edit : public Control {
 public:
  Edit(Control& parent, std::string name);

  const std::string& Text() const { return text_; }
  // Replaces the text and puts the caret at its end (no onChange).
  void SetText(std::string text);
  // 0 shows the text in clear.
  char32_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char32_t character);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Characters the user may type; 0 means no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelection(int start, int length);
  void SelectAll();

  std::function<void()> onChange;

  bool CanFocus() const override { return true; }

  // User action: types the text one character at a time (key down, key press, insertion and onChange,
  // key up), as the keyboard does. Nothing happens while the field cannot be operated.
  bool Type(std::string_view utf8);

  // Backend notification: the real field's text or caret changed under the user's hands.
  void NotifyTextChanged(std::string text, int selStart, int selLength);
  void NotifySelectionChanged(int selStart, int selLength);

 protected:
  void AcceptCharacter(char32_t character) override;

 private:
  void ClampSelection();

  std::string text_;
  char32_t passwordChar_ = 0;
  bool readOnly_ = false;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace qlx::widgets
