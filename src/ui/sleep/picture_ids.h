#pragma once
// The countdown window's picture: a 32-bit bitmap resource of the program (numbered in its resource
// script) and its size.
#include "widgets/geometry.h"

#define QLX_RES_SLEEP_PICTURE 260

namespace qlx::ui {
inline constexpr widgets::Size kSleepPictureSize = {48, 48};
}
