#pragma once
// Puts a window's fixed texts on its controls by the controls' field names, so that the text tables
// need no code per control. A row whose control does not exist is skipped: the windows grow
// control by control, and a missing one must not stop the rest of the texts.
#include <span>
#include <string_view>

#include "texts/text_rows.h"
#include "widgets/control.h"
#include "widgets/popup_menu.h"

namespace qlx::ui {

// Menus are components, not controls, so a window names its menus for the rows that set them.
struct NamedMenu {
  std::string_view name;
  widgets::PopupMenu* menu;
};

// The control called `name` in `root`'s tree (root itself included), depth first; nullptr when none.
widgets::Control* FindControlByName(widgets::Control& root, std::string_view name);

// Sets one text. `root` is the window (or the frame) the row belongs to; kWindowItself means the
// root, whose caption only a form has. Rows of one list come in order from position 0, which empties
// the list first. Answers whether the text found its place.
bool ApplyWindowText(widgets::Control& root, std::span<const NamedMenu> menus, std::string_view control,
                     TextProperty property, int index, std::string_view text);

}  // namespace qlx::ui
