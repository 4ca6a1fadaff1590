#pragma once
// A visible control: a rectangle in its parent, visibility, enabled state, font, colour, hint, cursor,
// and the mouse, keyboard and focus events every control has.
//
// Setters store the value and forward it to the peer; they never fire events (the window code calls
// its handlers itself where a change should have effects). Events come from the user: the backend
// reports real input through the Notify... functions, and tests act through Click(), PressKey() and
// the other user actions, which run the same code.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "widgets/color.h"
#include "widgets/component.h"
#include "widgets/font.h"
#include "widgets/geometry.h"
#include "widgets/input.h"

namespace qlx::widgets {

enum class Cursor { Default, HandPoint };
enum class Alignment { Left, Center, Right };

class Control : public Component {
 public:
  ~Control() override;

  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }

  // Position and size in the parent's client area.
  const Rect& Bounds() const { return bounds_; }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  virtual void SetBounds(const Rect& bounds);
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible with every parent visible: what the user can see.
  bool Showing() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled with every parent enabled: what the user can operate.
  bool Operable() const;

  // The control's own font, or its parent's while it follows the parent (the default).
  const Font& GetFont() const;
  void SetFont(const Font& font);
  bool ParentFont() const { return !ownFont_.has_value(); }
  void SetParentFont(bool follow);
  // Shorthands that change one part of the font (the control stops following its parent).
  void SetFontSizePoints(int points);
  void SetFontColor(Color color);
  void SetFontStyle(bool bold, bool italic, bool underline);

  const Color& GetColor() const { return color_; }
  void SetColor(Color color);

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  // A hint is shown when it is not empty and ShowHint is on (the default).
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);

  void Repaint();
  void BringToFront();
  // Moves the keyboard focus here (onExit of the previous control, then onEnter). False when the
  // control cannot take the focus (not focusable, hidden or disabled).
  bool SetFocus();
  bool Focused() const;
  // Controls that take the keyboard focus (edits, buttons, lists, boxes) answer true.
  virtual bool CanFocus() const { return false; }

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(const MouseArgs&)> onMouseDown;
  std::function<void(const MouseArgs&)> onMouseUp;
  std::function<void()> onMouseEnter;
  std::function<void()> onMouseLeave;
  std::function<void(KeyArgs&)> onKeyDown;
  std::function<void(char32_t&)> onKeyPress;  // set the character to 0 to swallow it
  std::function<void(KeyArgs&)> onKeyUp;
  std::function<void()> onEnter;  // gained the focus
  std::function<void()> onExit;   // lost the focus

  // User actions. Nothing happens (and false is returned) while the control cannot be operated.
  // Click focuses a focusable control first, as a mouse click does.
  bool Click();
  bool DoubleClick();
  bool MouseDown(const MouseArgs& args);
  bool MouseUp(const MouseArgs& args);
  void MouseEnter() { NotifyMouseEnter(); }
  void MouseLeave() { NotifyMouseLeave(); }
  // One key stroke delivered to this control: key down, the key's character (Enter, Escape, Back, or
  // `character` when given), key up. A form with key preview sees each step first.
  bool PressKey(int key, ShiftState shift = {}, char32_t character = 0);

  // Backend notifications: the real window reports user input here.
  virtual bool NotifyClicked();
  void NotifyDoubleClicked();
  void NotifyMouseDown(const MouseArgs& args);
  void NotifyMouseUp(const MouseArgs& args);
  void NotifyMouseEnter();
  void NotifyMouseLeave();
  // Each returns true when the key was swallowed (by a handler, or used for focus or a default button).
  bool NotifyKeyDown(KeyArgs& args);
  bool NotifyKeyPress(char32_t& character);
  bool NotifyKeyUp(KeyArgs& args);
  void NotifyFocusGained();
  // The window system moved or sized the control.
  void NotifyBoundsChanged(const Rect& bounds);

  void Realize() override;
  // Leaves this control and its children without native windows when their window is realized, until
  // RealizeHeldBack: a window drawn at once need not wait for the controls that are out of sight.
  void HoldBackRealizing() { heldBack_ = true; }
  void RealizeHeldBack();

 protected:
  Control(Control& parent, std::string name);
  explicit Control(Backend& backend, std::string name);  // a form: no parent

  // After the effective font changed (own font, or the parent's while following it).
  virtual void FontChanged() {}
  // After a child joined or left this control.
  virtual void ChildrenChanged() {}
  // A character that reached a headless control (edits insert it; the real windows do this themselves).
  virtual void AcceptCharacter(char32_t) {}
  void StoreBounds(const Rect& bounds) { bounds_ = bounds; }
  void StoreVisible(bool visible) { visible_ = visible; }
  void ForwardTree(Aspect aspect);

 private:
  void AddChild(Control* child);
  void RemoveChild(Control* child);
  void ApplyFontChange();
  Control* NextTabStop(bool backwards);

  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool heldBack_ = false;
  std::optional<Font> ownFont_;
  Color color_ = Color::Default();
  std::string hint_;
  bool showHint_ = true;
  Cursor cursor_ = Cursor::Default;
  bool tabStop_ = true;
};

}  // namespace qlx::widgets
