#pragma once
// A flat button with a picture that never takes the keyboard focus. With a group index above 0 it is a
// toggle: a click presses it down and releases the other buttons of the same group under the same
// parent; a click on a pressed button releases it only when AllowAllUp is on.
#include <string>

#include "widgets/control.h"
#include "widgets/icon.h"

namespace qlx::widgets {

enum class GlyphLayout { Left, Top };

class SpeedButton : public Control {
 public:
  SpeedButton(Control& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Icon& Glyph() const { return glyph_; }
  void SetGlyph(Icon glyph);
  GlyphLayout Layout() const { return layout_; }
  void SetLayout(GlyphLayout layout);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);

  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allow);
  bool Down() const { return down_; }
  // Pressing one down releases the rest of its group; releasing is refused for a grouped button whose
  // group must keep one button down. False when the change was refused.
  bool SetDown(bool down);

  bool NotifyClicked() override;

 private:
  void ReleaseOthersInGroup();

  std::string caption_;
  Icon glyph_;
  GlyphLayout layout_ = GlyphLayout::Left;
  bool flat_ = true;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
};

}  // namespace qlx::widgets
