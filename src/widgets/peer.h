#pragma once
// The link from a control object to what shows it. Every setter stores its value in the control and
// then tells the peer which aspect changed; the peer reads the new value from the control. Peers that
// cannot apply a change (an animation without a clip) answer false.

namespace qlx::widgets {

enum class Aspect {
  // Every control.
  Bounds,
  Visible,
  Enabled,
  Caption,
  Font,
  Color,
  Hint,
  Cursor,
  ZOrder,      // brought in front of its siblings
  Focus,       // takes the keyboard focus
  Repaint,
  Style,       // alignment, word wrap, transparency, border and similar looks
  // Forms.
  ClientSize,
  Border,
  TaskbarButton,
  WindowState,
  Foreground,
  Topmost,
  // Edits.
  Text,
  PasswordChar,
  ReadOnly,
  MaxLength,
  Selection,
  // Check boxes, radio buttons, speed buttons.
  Checked,
  Down,
  Glyph,
  // Drop-down lists.
  Items,
  ItemIndex,
  DropDownWidth,
  DropDown,
  // List views (index: the row or column concerned).
  Columns,
  RowsCleared,
  RowAdded,
  RowChanged,
  RowDeleted,
  RowSelection,
  ImageList,
  // Image lists.
  Images,
  // Page controls.
  Pages,
  ActivePage,
  // Scroll boxes.
  ScrollPosition,
  // Pictures, tray icons.
  Picture,
  // Animations.
  ClipOpen,
  ClipPlay,
  ClipStop,
  ClipSeek,
  // Timers.
  Timer,
  // Popup menus.
  Popup,
  // Tray icons.
  TrayIconShown,
  TrayHint,
  Balloon,
  // Taskbar progress.
  Marquee,
};

class Peer {
 public:
  virtual ~Peer() = default;
  // `index` names the row, column or item an aspect refers to; -1 when it does not apply.
  virtual bool Update(Aspect aspect, int index) = 0;
};

}  // namespace qlx::widgets
