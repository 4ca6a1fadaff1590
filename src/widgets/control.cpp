/*
 * The control tree: each control registers with its parent, forwards property changes to its peer
 * only when they differ, and inherits font, visibility and enablement through its ancestors. User
 * actions check Operable first, move the focus where the control can take it, then run the Notify
 * chain that calls the handlers. With KeyPreview the form sees keys first; a handler that zeroes
 * the key or character consumes it, and Tab, Enter and Escape then do the dialog work.
 */
#include "widgets/control.h"

#include <algorithm>

#include "widgets/button.h"
#include "widgets/form.h"

namespace qlx::widgets {
namespace {

// A function-local static, so every control without an own font up to the root shares one default
// Font, built on first use.
const Font& DefaultFont() {
  static const Font font;
  return font;
}

// Characters that keys produce when no typed character is given, so pressing Return also delivers
// a carriage return to the key-press handlers.
char32_t CharacterOfKey(int key) {
  switch (key) {
    case keys::Return: return U'\r';
    case keys::Escape: return 27;
    case keys::Back: return U'\b';
    default: return 0;
  }
}

}  // namespace

Control::Control(Control& parent, std::string name)
    : Component(parent.GetBackend(), &parent.OwnerForm(), std::move(name)), parent_(&parent) {
  parent.AddChild(this);
}

Control::Control(Backend& backend, std::string name) : Component(backend, nullptr, std::move(name)) {}

Control::~Control() {
  ReleasePeer();
  // Children that outlive their container (rows kept elsewhere) become orphans that show nowhere.
  for (Control* child : children_) {
    // Each child loses its parent pointer before Visible is forwarded through its subtree, so
    // Showing() already answers false there during that update.
    child->parent_ = nullptr;
    child->ForwardTree(Aspect::Visible);
  }
  if (parent_) {
    parent_->RemoveChild(this);
    OwnerForm().ForgetControl(this);
  }
}

void Control::AddChild(Control* child) {
  children_.push_back(child);
  ChildrenChanged();
}

void Control::RemoveChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  ChildrenChanged();
}

void Control::Realize() {
  // A held-back control, one whose parent has no peer yet, or an orphan gets no peer; otherwise
  // the own peer comes first and the children are realized after it, in order.
  if (heldBack_) return;
  if (parent_ && !parent_->IsRealized()) return;
  if (!parent_ && &OwnerForm() != this) return;  // an orphan
  CreateOwnPeer();
  for (Control* child : children_) child->Realize();
}

void Control::RealizeHeldBack() {
  heldBack_ = false;
  Realize();
}

void Control::ForwardTree(Aspect aspect) {
  Forward(aspect);
  for (Control* child : children_) child->ForwardTree(aspect);
}

void Control::SetBounds(const Rect& bounds) {
  if (bounds_ == bounds) return;
  bounds_ = bounds;
  Forward(Aspect::Bounds);
}

void Control::SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
void Control::SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
void Control::SetWidth(int width) { SetBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
void Control::SetHeight(int height) { SetBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Forward(Aspect::Visible);
}

// Showing needs this control and every ancestor visible, up to a root that is the form itself; an
// orphan never shows.
bool Control::Showing() const {
  if (!visible_) return false;
  return parent_ ? parent_->Showing() : &OwnerForm() == this;
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Forward(Aspect::Enabled);
}

// Operable only when every ancestor is enabled, so a disabled group box makes all its fields
// inoperable.
bool Control::Operable() const { return enabled_ && (parent_ ? parent_->Operable() : true); }

const Font& Control::GetFont() const {
  if (ownFont_) return *ownFont_;
  return parent_ ? parent_->GetFont() : DefaultFont();
}

void Control::SetFont(const Font& font) {
  if (ownFont_ && *ownFont_ == font) return;
  ownFont_ = font;
  ApplyFontChange();
}

void Control::SetParentFont(bool follow) {
  if (follow == ParentFont()) return;
  if (follow) {
    ownFont_.reset();
  } else {
    // Stopping following keeps the currently inherited font as the own font, so the effective font
    // stays the same.
    ownFont_ = GetFont();
  }
  ApplyFontChange();
}

// Each of these copies the effective font, changes one part and sets the result as the control's
// own font.
void Control::SetFontSizePoints(int points) {
  Font font = GetFont();
  font.SetSizePoints(points);
  SetFont(font);
}

void Control::SetFontColor(Color color) {
  Font font = GetFont();
  font.color = color;
  SetFont(font);
}

void Control::SetFontStyle(bool bold, bool italic, bool underline) {
  Font font = GetFont();
  font.bold = bold;
  font.italic = italic;
  font.underline = underline;
  SetFont(font);
}

// Peer first, then the FontChanged hook, then only the children that follow the parent font,
// recursively; a child with its own font ends the walk for its subtree.
void Control::ApplyFontChange() {
  Forward(Aspect::Font);
  FontChanged();
  for (Control* child : children_) {
    if (child->ParentFont()) child->ApplyFontChange();
  }
}

void Control::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  Forward(Aspect::Color);
}

void Control::SetHint(std::string hint) {
  if (hint_ == hint) return;
  hint_ = std::move(hint);
  Forward(Aspect::Hint);
}

void Control::SetShowHint(bool show) {
  if (showHint_ == show) return;
  showHint_ = show;
  Forward(Aspect::Hint);
}

void Control::SetCursor(Cursor cursor) {
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  Forward(Aspect::Cursor);
}

void Control::SetTabStop(bool tabStop) {
  if (tabStop_ == tabStop) return;
  tabStop_ = tabStop;
  Forward(Aspect::Style);
}

void Control::Repaint() { Forward(Aspect::Repaint); }
void Control::BringToFront() { Forward(Aspect::ZOrder); }

bool Control::SetFocus() {
  Form& form = OwnerForm();
  const bool isForm = &form == this;
  if (!isForm && (!CanFocus() || !Showing() || !Operable())) return false;
  Forward(Aspect::Focus);
  // The window system may refuse (a hidden form); the program still sees the focus where it put it.
  form.NotifyFocusChanged(isForm ? nullptr : this);
  return true;
}

bool Control::Focused() const {
  const Form& form = OwnerForm();
  return &form == this ? form.ActiveControl() == nullptr : form.ActiveControl() == this;
}

bool Control::Click() {
  if (!Operable()) return false;
  // Focus moves before NotifyClicked, and only for a showing focusable control; a hidden one still
  // gets the click.
  if (CanFocus() && Showing()) SetFocus();
  return NotifyClicked();
}

bool Control::DoubleClick() {
  if (!Operable()) return false;
  NotifyDoubleClicked();
  return true;
}

bool Control::MouseDown(const MouseArgs& args) {
  if (!Operable()) return false;
  // Only the left button moves the focus; right and middle presses reach the handlers without it.
  if (CanFocus() && Showing() && args.button == MouseButton::Left) SetFocus();
  NotifyMouseDown(args);
  return true;
}

bool Control::MouseUp(const MouseArgs& args) {
  if (!Operable()) return false;
  NotifyMouseUp(args);
  return true;
}

bool Control::PressKey(int key, ShiftState shift, char32_t character) {
  if (!Operable()) return false;
  KeyArgs down{key, shift};
  // A consumed key-down ends the press: no character and no key-up follow.
  if (NotifyKeyDown(down)) return true;
  char32_t typed = character ? character : CharacterOfKey(key);
  // An explicit character wins over the key's own; a key-press handler that zeroes it keeps it
  // from AcceptCharacter.
  if (typed != 0 && !NotifyKeyPress(typed)) AcceptCharacter(typed);
  KeyArgs up{key, shift};
  NotifyKeyUp(up);
  return true;
}

bool Control::NotifyClicked() {
  if (onClick) onClick();
  return true;
}

void Control::NotifyDoubleClicked() {
  if (onDblClick) onDblClick();
}

void Control::NotifyMouseDown(const MouseArgs& args) {
  if (onMouseDown) onMouseDown(args);
}

void Control::NotifyMouseUp(const MouseArgs& args) {
  if (onMouseUp) onMouseUp(args);
}

void Control::NotifyMouseEnter() {
  if (onMouseEnter) onMouseEnter();
}

void Control::NotifyMouseLeave() {
  if (onMouseLeave) onMouseLeave();
}

bool Control::NotifyKeyDown(KeyArgs& args) {
  const int original = args.key;
  Form& form = OwnerForm();
  if (form.KeyPreview() && &form != this && form.onKeyDown) form.onKeyDown(args);
  // A key that arrives as 0 cannot be consumed; when the form's preview zeroes it, the control's
  // own handler and the dialog keys are skipped.
  if (original != 0 && args.key == 0) return true;
  if (onKeyDown) onKeyDown(args);
  if (original != 0 && args.key == 0) return true;

  // The dialog keys: Tab walks the focus, Enter presses the focused or the default button, Escape the
  // cancel button.
  if (args.key == keys::Tab && !args.shift.control && !args.shift.alt) {
    if (Control* next = NextTabStop(args.shift.shift)) next->SetFocus();
    return true;
  }
  if (args.key == keys::Return) {
    // When this control is a button it takes Enter itself; otherwise the form's default button
    // does, if operable. With neither, Enter goes on as an ordinary key.
    Button* target = dynamic_cast<Button*>(this);
    if (!target) target = form.DefaultButton();
    if (target && target->Operable()) {
      target->NotifyClicked();
      return true;
    }
  }
  if (args.key == keys::Escape) {
    if (Button* cancel = form.CancelButton(); cancel && cancel->Operable()) {
      cancel->NotifyClicked();
      return true;
    }
  }
  return false;
}

bool Control::NotifyKeyPress(char32_t& character) {
  const char32_t original = character;
  Form& form = OwnerForm();
  if (form.KeyPreview() && &form != this && form.onKeyPress) form.onKeyPress(character);
  if (original != 0 && character == 0) return true;
  if (onKeyPress) onKeyPress(character);
  return original != 0 && character == 0;
}

bool Control::NotifyKeyUp(KeyArgs& args) {
  const int original = args.key;
  Form& form = OwnerForm();
  if (form.KeyPreview() && &form != this && form.onKeyUp) form.onKeyUp(args);
  if (original != 0 && args.key == 0) return true;
  if (onKeyUp) onKeyUp(args);
  return original != 0 && args.key == 0;
}

void Control::NotifyFocusGained() {
  Form& form = OwnerForm();
  form.NotifyFocusChanged(&form == this ? nullptr : this);
}

void Control::NotifyBoundsChanged(const Rect& bounds) { bounds_ = bounds; }

namespace {

// Depth-first in child order; a hidden or inoperable control removes its whole subtree, while a
// container that is no stop itself still contributes its children.
void CollectTabStops(Control& control, std::vector<Control*>& out) {
  for (Control* child : control.Children()) {
    if (!child->Showing() || !child->Operable()) continue;
    if (child->CanFocus() && child->TabStop()) out.push_back(child);
    CollectTabStops(*child, out);
  }
}

}  // namespace

Control* Control::NextTabStop(bool backwards) {
  std::vector<Control*> stops;
  CollectTabStops(OwnerForm(), stops);
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), this);
  // From a control not in the list, such as the form or one without a tab stop, Tab goes to the
  // first stop and Shift+Tab to the last.
  if (it == stops.end()) return backwards ? stops.back() : stops.front();
  const auto count = static_cast<long>(stops.size());
  long at = (it - stops.begin()) + (backwards ? -1 : 1);
  // Wraps around: with stops A, B, C, Tab from C gives A and Shift+Tab from A gives C; adding
  // count keeps -1 non-negative before the remainder.
  at = (at + count) % count;
  return stops[static_cast<std::size_t>(at)];
}

}  // namespace qlx::widgets
