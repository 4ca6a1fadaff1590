#pragma once
// The warning window is sized for each message from the main window's screen sizes, and its one or
// two lines are centred in it.
#include "ui/layout/geometry.h"
#include "ui/layout/screen_sizes.h"
#include "texts/language.h"
#include "texts/warning_messages.h"

namespace qlx::ui {

struct WarningWindowLayout {
  Size client;
  BoundsUpdate lbl1;  // first line: left and top
  BoundsUpdate lbl2;  // second line: left, and top only for the two-line message
};

// firstLine and secondLine: the labels' auto sizes with the message's texts already set (the second
// is the empty label's size for one-line messages).
WarningWindowLayout WarningWindowLayoutFor(const ScreenSizes& sizes, WarningKind kind, Language language,
                                           Size firstLine, Size secondLine);

}  // namespace qlx::ui
