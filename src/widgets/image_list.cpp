/*
 * Keeps pictures in the order they are added. Each change forwards Aspect::Images, and Add answers
 * the new picture's index, counted from 0.
 */
#include "widgets/image_list.h"

namespace qlx::widgets {

ImageList::ImageList(Form& owner, std::string name, Size imageSize)
    : FormComponent(owner, std::move(name)), imageSize_(imageSize) {}

int ImageList::Add(Icon image) {
  images_.push_back(std::move(image));
  Forward(Aspect::Images);
  return Count() - 1;
}

void ImageList::Clear() {
  images_.clear();
  Forward(Aspect::Images);
}

}  // namespace qlx::widgets
