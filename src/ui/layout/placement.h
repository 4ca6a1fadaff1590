#pragma once
// Where a window goes on the desktop: centred on the whole desktop, or on another window.
#include "ui/layout/geometry.h"

namespace qlx::ui {

// Top-left corner of a window of outer size `window` centred on `desktop` (the virtual desktop's
// rectangle); halves go to the even neighbour like every other computed place.
Point CentredOnDesktop(const Rect& desktop, Size window);

// Top-left corner of a dialog centred on its owner window: the owner's middle less half the dialog,
// each half rounded on its own.
Point CentredOnWindow(const Rect& owner, Size dialog);

// Left of the download window's version label, centred on the window's outer width.
int DownloadTitleLeft(int windowWidth, int labelWidth);

}  // namespace qlx::ui
