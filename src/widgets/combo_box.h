#pragma once
// A drop-down list without free text. Item changes keep the selection on the same item where it still
// exists (an insertion before it moves it down, deleting it leaves no selection). The selection field's
// height follows the font, as the system sizes it.
#include <string>
#include <vector>

#include "widgets/control.h"

namespace qlx::widgets {

class ComboBox : public Control {
 public:
  ComboBox(Control& parent, std::string name);

  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);  // leaves no selection
  void AddItem(std::string item);
  // False (nothing changed) for a position outside 0..count.
  bool InsertItem(int position, std::string item);
  // False (nothing changed) for a position outside 0..count-1.
  bool DeleteItem(int position);
  void ClearItems();

  // -1 for no selection; a value with no item gives no selection.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // The selected item's text, empty without a selection.
  std::string Text() const;

  // Width of the opened list; 0 means the control's width.
  int DropDownWidth() const { return dropDownWidth_; }
  void SetDropDownWidth(int width);
  // Opens the list as a click on the arrow does.
  void DropDown();

  std::function<void()> onChange;

  bool CanFocus() const override { return true; }
  void SetBounds(const Rect& bounds) override;

  // User action: picks an item from the opened list (fires onChange). False for a position with no item.
  bool Select(int index);
  // Backend notification: the user picked an item.
  void NotifySelected(int index);

 protected:
  void FontChanged() override;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int dropDownWidth_ = 0;
};

}  // namespace qlx::widgets
