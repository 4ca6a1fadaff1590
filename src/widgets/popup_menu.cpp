/*
 * Owns the menu items and records each opening. onPopup runs first, then the point, whether it was
 * at the pointer, and a running count are stored before Aspect::Popup is forwarded.
 */
#include "widgets/popup_menu.h"

#include <stdexcept>

namespace qlx::widgets {

bool MenuItem::Click() {
  if (!enabled_ || !visible_ || IsSeparator()) return false;
  if (onClick) onClick();
  return true;
}

PopupMenu::PopupMenu(Form& owner, std::string name) : FormComponent(owner, std::move(name)) {}

MenuItem& PopupMenu::AddItem(std::string name, std::string caption) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
  return *items_.back();
}

MenuItem& PopupMenu::Item(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("menu item " + std::to_string(index));
  return *items_[static_cast<std::size_t>(index)];
}

// The const overload reuses the non-const one, so both check the range alike.
const MenuItem& PopupMenu::Item(int index) const { return const_cast<PopupMenu*>(this)->Item(index); }

void PopupMenu::Popup(Point screen) {
  if (onPopup) onPopup();
  lastPopupPoint_ = screen;
  atPointer_ = false;
  ++popupCount_;
  Forward(Aspect::Popup);
}

void PopupMenu::PopupAtPointer() {
  if (onPopup) onPopup();
  // The last popup point is left as it was.
  atPointer_ = true;
  ++popupCount_;
  Forward(Aspect::Popup);
}

}  // namespace qlx::widgets
