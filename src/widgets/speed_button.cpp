/*
 * A button that stays down only with a non-zero group index; going down releases the sibling
 * buttons down in that group. Clicks toggle it before onClick fires.
 */
#include "widgets/speed_button.h"

namespace qlx::widgets {

SpeedButton::SpeedButton(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  SetBounds({0, 0, 23, 22});
}

void SpeedButton::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
}

void SpeedButton::SetGlyph(Icon glyph) {
  if (glyph_ == glyph) return;
  glyph_ = std::move(glyph);
  Forward(Aspect::Glyph);
}

void SpeedButton::SetLayout(GlyphLayout layout) {
  if (layout_ == layout) return;
  layout_ = layout;
  Forward(Aspect::Style);
}

void SpeedButton::SetFlat(bool flat) {
  if (flat_ == flat) return;
  flat_ = flat;
  Forward(Aspect::Style);
}

void SpeedButton::SetGroupIndex(int index) {
  groupIndex_ = index;
  if (groupIndex_ == 0 && down_) SetDown(false);
  // A button already down when given a group releases the others down in it.
  if (down_) ReleaseOthersInGroup();
}

void SpeedButton::SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

bool SpeedButton::SetDown(bool down) {
  if (down_ == down) return true;
  if (groupIndex_ == 0 && down) return false;  // only toggles stay down
  // Without AllowAllUp a down button cannot be raised here, so its group keeps one button down.
  if (!down && !allowAllUp_) return false;
  down_ = down;
  Forward(Aspect::Down);
  if (down_) ReleaseOthersInGroup();
  return true;
}

void SpeedButton::ReleaseOthersInGroup() {
  if (!Parent() || groupIndex_ == 0) return;
  for (Control* sibling : Parent()->Children()) {
    auto* other = dynamic_cast<SpeedButton*>(sibling);
    if (!other || other == this || other->groupIndex_ != groupIndex_ || !other->down_) continue;
    // Sets the sibling's flag directly, since SetDown would refuse when AllowAllUp is off.
    other->down_ = false;
    other->Forward(Aspect::Down);
  }
}

bool SpeedButton::NotifyClicked() {
  if (groupIndex_ != 0) {
    if (!down_) {
      down_ = true;
      Forward(Aspect::Down);
      ReleaseOthersInGroup();
    } else if (allowAllUp_) {
      down_ = false;
      Forward(Aspect::Down);
    }
  }
  return Control::NotifyClicked();
}

}  // namespace qlx::widgets
