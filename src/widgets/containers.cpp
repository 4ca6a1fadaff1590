/*
 * Group box, panel and scroll box; each turns tab stops off and sets a default size. The scroll
 * box derives its range from its visible children and keeps its offset within 0..MaxScrollTop().
 */
#include "widgets/containers.h"

#include <algorithm>

namespace qlx::widgets {

GroupBox::GroupBox(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  SetBounds({0, 0, 185, 105});
}

void GroupBox::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

Panel::Panel(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  SetBounds({0, 0, 185, 41});
}

void Panel::SetBorder(bool border) {
  if (border_ == border) return;
  border_ = border;
  Forward(Aspect::Style);
}

ScrollBox::ScrollBox(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  SetBounds({0, 0, 185, 185});
}

int ScrollBox::ContentHeight() const {
  int bottom = 0;
  for (const Control* child : Children()) {
    if (child->Visible()) bottom = std::max(bottom, child->Bounds().Bottom());
  }
  return bottom;
}

// Example: children reaching down to 300 in a box 185 high give 115; content shorter than the box
// gives 0.
int ScrollBox::MaxScrollTop() const { return std::max(0, ContentHeight() - Height()); }

void ScrollBox::SetScrollTop(int top) {
  // A top of -10 becomes 0, so ScrollBy can overshoot in either direction without harm to the
  // range.
  top = std::clamp(top, 0, MaxScrollTop());
  if (scrollTop_ == top) return;
  scrollTop_ = top;
  Forward(Aspect::ScrollPosition);
}

void ScrollBox::ChildrenChanged() {
  // Content that went away takes the scrolled distance with it.
  if (scrollTop_ > MaxScrollTop()) scrollTop_ = MaxScrollTop();
  Forward(Aspect::ScrollPosition);
}

// Clamped like SetScrollTop, but not forwarded back to the peer.
void ScrollBox::NotifyScrolled(int top) { scrollTop_ = std::clamp(top, 0, MaxScrollTop()); }

}  // namespace qlx::widgets
