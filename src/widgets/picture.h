#pragma once
// A picture control (an icon or pixels). With AutoSize on, it takes the picture's size.
#include <string>

#include "widgets/control.h"
#include "widgets/icon.h"

namespace qlx::widgets {

class Picture : public Control {
 public:
  Picture(Control& parent, std::string name);

  const Icon& GetPicture() const { return picture_; }
  void SetPicture(Icon picture);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 private:
  void AdjustSize();

  Icon picture_;
  bool autoSize_ = false;
};

}  // namespace qlx::widgets
