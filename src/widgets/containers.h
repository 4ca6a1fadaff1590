#pragma once
// Controls that hold other controls: a group box (a frame with a caption), a panel (a plain area with
// an optional border) and a scroll box (a frame whose content scrolls vertically). Children's bounds
// are relative to the container's client area; a scroll box's children keep their unscrolled places
// and the scroll position moves all of them.
#include <algorithm>
#include <string>

#include "widgets/control.h"

namespace qlx::widgets {

class GroupBox : public Control {
 public:
  GroupBox(Control& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // A click on the group box gives it the focus, which ends the editing of its fields.
  bool CanFocus() const override { return true; }

 private:
  std::string caption_;
};

class Panel : public Control {
 public:
  Panel(Control& parent, std::string name);

  bool Border() const { return border_; }
  void SetBorder(bool border);

 private:
  bool border_ = false;
};

class ScrollBox : public Control {
 public:
  ScrollBox(Control& parent, std::string name);

  // Pixels scrolled from the top, between 0 and MaxScrollTop() (which shrinks with the content).
  int ScrollTop() const { return std::min(scrollTop_, MaxScrollTop()); }
  void SetScrollTop(int top);
  void ScrollBy(int delta) { SetScrollTop(scrollTop_ + delta); }
  // How far the content reaches down: the lowest bottom edge of the visible children.
  int ContentHeight() const;
  int MaxScrollTop() const;
  // The vertical scroll bar shows while the content is taller than the box.
  bool VerticalScrollBarShown() const { return ContentHeight() > Height(); }

  // Backend notification: the user dragged the thumb or pressed the bar.
  void NotifyScrolled(int top);

 protected:
  void ChildrenChanged() override;

 private:
  int scrollTop_ = 0;
};

}  // namespace qlx::widgets
