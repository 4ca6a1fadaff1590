#pragma once
// A context menu: items with a caption (the caption "-" makes a separator), enabled and visible states
// and onClick. onPopup runs just before the menu opens, so the window code can adjust the items.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/component.h"
#include "widgets/geometry.h"

namespace qlx::widgets {

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool IsSeparator() const { return caption_ == "-"; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // A check mark before the caption: the choice in force among several.
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }

  std::function<void()> onClick;

  // User action: chooses the item in the open menu. False (nothing runs) for a disabled, hidden or
  // separator item.
  bool Click();

 private:
  std::string name_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
};

class PopupMenu : public FormComponent {
 public:
  PopupMenu(Form& owner, std::string name);

  MenuItem& AddItem(std::string name, std::string caption);
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& Item(int index);  // throws std::out_of_range
  const MenuItem& Item(int index) const;

  std::function<void()> onPopup;

  // Opens the menu at a screen point: onPopup, then the menu shows (the Win32 backend runs the chosen
  // item's onClick before returning; headless, the test clicks an item itself).
  void Popup(Point screen);
  // Opens the menu where the mouse pointer is: for a control that was just clicked.
  void PopupAtPointer();
  Point LastPopupPoint() const { return lastPopupPoint_; }
  bool LastPopupAtPointer() const { return atPointer_; }
  int PopupCount() const { return popupCount_; }

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
  Point lastPopupPoint_;
  bool atPointer_ = false;
  int popupCount_ = 0;
};

}  // namespace qlx::widgets
