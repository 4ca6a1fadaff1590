#pragma once
// A list of same-sized pictures that a list view shows by index.
#include <string>
#include <vector>

#include "widgets/component.h"
#include "widgets/geometry.h"
#include "widgets/icon.h"

namespace qlx::widgets {

class ImageList : public FormComponent {
 public:
  ImageList(Form& owner, std::string name, Size imageSize = {16, 16});

  Size ImageSize() const { return imageSize_; }
  int Count() const { return static_cast<int>(images_.size()); }
  const std::vector<Icon>& Images() const { return images_; }
  int Add(Icon image);
  void Clear();

 private:
  Size imageSize_;
  std::vector<Icon> images_;
};

}  // namespace qlx::widgets
