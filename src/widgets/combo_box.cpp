/*
 * A drop-down list that keeps its items and selection index itself and forwards each change to the
 * peer. The SetBounds override replaces any height with the backend's field height for the current
 * font, and FontChanged reapplies it. Select is the program-side user action and NotifySelected
 * the backend's report; both fire onChange.
 */
#include "widgets/combo_box.h"

namespace qlx::widgets {

ComboBox::ComboBox(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetColor(Color::System(SystemColor::Window));
  // The height given here is ignored: the override sets it from the font.
  SetBounds({0, 0, 145, 0});
}

void ComboBox::SetBounds(const Rect& bounds) {
  Rect fixed = bounds;
  fixed.height = GetBackend().ComboBoxHeight(GetFont());
  Control::SetBounds(fixed);
}

void ComboBox::FontChanged() { SetBounds(Bounds()); }

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  Forward(Aspect::Items);
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  Forward(Aspect::Items);
}

bool ComboBox::InsertItem(int position, std::string item) {
  if (position < 0 || position > static_cast<int>(items_.size())) return false;
  items_.insert(items_.begin() + position, std::move(item));
  // Example: with item 2 selected, inserting at 1 or 2 moves the selection to 3; inserting at 3
  // leaves it at 2.
  if (itemIndex_ >= position) ++itemIndex_;
  Forward(Aspect::Items);
  return true;
}

bool ComboBox::DeleteItem(int position) {
  if (position < 0 || position >= static_cast<int>(items_.size())) return false;
  items_.erase(items_.begin() + position);
  if (itemIndex_ == position) {
    itemIndex_ = -1;
  } else if (itemIndex_ > position) {
    --itemIndex_;
  }
  Forward(Aspect::Items);
  return true;
}

void ComboBox::ClearItems() {
  items_.clear();
  itemIndex_ = -1;
  Forward(Aspect::Items);
}

void ComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  // Out-of-range indices collapse to -1 first, so setting 7 on a three-item list with nothing
  // selected forwards nothing.
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  Forward(Aspect::ItemIndex);
}

std::string ComboBox::Text() const {
  return itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : std::string();
}

void ComboBox::SetDropDownWidth(int width) {
  if (dropDownWidth_ == width) return;
  dropDownWidth_ = width;
  Forward(Aspect::DropDownWidth);
}

void ComboBox::DropDown() { Forward(Aspect::DropDown); }

bool ComboBox::Select(int index) {
  if (!Operable() || index < 0 || index >= static_cast<int>(items_.size())) return false;
  if (Showing()) SetFocus();
  SetItemIndex(index);
  if (onChange) onChange();
  return true;
}

void ComboBox::NotifySelected(int index) {
  // Stores the index without calling Forward, and fires onChange even when the index did not
  // change.
  itemIndex_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
  if (onChange) onChange();
}

}  // namespace qlx::widgets
