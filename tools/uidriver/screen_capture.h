#pragma once
// Copies what the screen shows in a rectangle; a window is captured as it is seen, so it must be
// visible and not covered.
#include <windows.h>

#include "bmp_file.h"

namespace qlx::uidriver {

// Throws Failure when the rectangle is empty or the copy fails.
Picture CaptureScreen(const RECT& area);

}  // namespace qlx::uidriver
