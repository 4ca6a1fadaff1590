/*
 * Holds the picture and, with AutoSize on, resizes the control to the picture's size at its
 * current position; an empty picture leaves the size unchanged.
 */
#include "widgets/picture.h"

namespace qlx::widgets {

Picture::Picture(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  SetBounds({0, 0, 105, 105});
}

void Picture::SetPicture(Icon picture) {
  if (picture_ == picture) return;
  picture_ = std::move(picture);
  Forward(Aspect::Picture);
  AdjustSize();
}

void Picture::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void Picture::AdjustSize() {
  if (!autoSize_ || picture_.empty()) return;
  SetBounds({Left(), Top(), picture_.size.width, picture_.size.height});
}

}  // namespace qlx::widgets
