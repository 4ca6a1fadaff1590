#include "widgets/label.h"

#include <algorithm>

namespace qlx::widgets {

Label::Label(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  AdjustSize();
}

void Label::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Forward(Aspect::Caption);
  AdjustSize();
}

void Label::SetAlignment(Alignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Forward(Aspect::Style);
}

void Label::SetWordWrap(bool wrap) {
  if (wordWrap_ == wrap) return;
  wordWrap_ = wrap;
  Forward(Aspect::Style);
  AdjustSize();
}

void Label::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  Forward(Aspect::Style);
}

void Label::SetAutoSize(bool autoSize) {
  if (autoSize_ == autoSize) return;
  autoSize_ = autoSize;
  AdjustSize();
}

void Label::SetBounds(const Rect& bounds) {
  givenWidth_ = bounds.width;
  Control::SetBounds(bounds);
  // An auto-sized label keeps the place it is given but takes the size of its text (a word-wrapped one
  // keeps the width too).
  if (autoSize_) AdjustSize();
}

void Label::AdjustSize() {
  if (!autoSize_) return;
  // An empty caption still measures one line, so an empty label keeps a line's height.
  const std::string& text = caption_.empty() ? std::string(" ") : caption_;
  Rect bounds = Bounds();
  if (wordWrap_) {
    // Whether the width came before or after word wrap was switched on, the label keeps it.
    bounds.width = givenWidth_ > 0 ? givenWidth_ : std::max(bounds.width, 1);
    bounds.height = GetBackend().MeasureText(GetFont(), text, bounds.width).height;
  } else {
    const Size size = GetBackend().MeasureText(GetFont(), text, 0);
    if (alignment_ == Alignment::Right) bounds.left = bounds.Right() - size.width;
    bounds.width = size.width;
    bounds.height = size.height;
  }
  Control::SetBounds(bounds);
}

StaticText::StaticText(Control& parent, std::string name) : Label(parent, std::move(name)) {}

}  // namespace qlx::widgets
