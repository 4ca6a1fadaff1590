#pragma once
// The About page's picture: a 32-bit bitmap resource of the program (numbered in its resource script)
// and its size.
#include "widgets/geometry.h"

#define QLX_RES_ABOUT_PICTURE 261

namespace qlx::ui {
inline constexpr widgets::Size kAboutPictureSize = {128, 128};
}
