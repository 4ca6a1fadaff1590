#pragma once
// The designed geometry and fonts of every window: client size, how the window is placed, and each
// control's place (left, top in its parent's client area) and size where the design fixes them.
// Values a window computes at run time (the main window's layout, the warning window's size) come
// from the layout functions instead; here they are absent.
#include <optional>
#include <span>
#include <string_view>

#include "ui/layout/geometry.h"
#include "texts/window_names.h"
#include "widgets/font.h"

namespace qlx::ui {

enum class FontUnit { Pixels, Points };

struct DesignFont {
  std::string_view face;  // empty: the parent's face
  int size = 0;           // 0: the parent's size
  FontUnit unit = FontUnit::Pixels;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  // Sizes in points are converted at the 96 dots per inch the windows were designed for.
  int PixelHeight() const { return unit == FontUnit::Pixels ? size : widgets::PointsToPixels(size); }
  // The parent's font with what this one sets put over it.
  widgets::Font ApplyTo(widgets::Font parent) const;
  friend constexpr bool operator==(const DesignFont&, const DesignFont&) = default;
};

enum class WindowPlacement {
  CentredOnDesktop,
  CentredOnMainWindow,  // while the main window is visible (CentredOnWindow)
  NextToTaskbar,        // PopupPositionFor
  InsideParent,         // a frame embedded in a window
};

struct DesignedControl {
  std::string_view control;
  std::string_view parent;  // kWindowItself, a container control, or a page as "pgc1:0"
  BoundsUpdate bounds;
  std::optional<DesignFont> font;
};

struct DesignedWindow {
  WindowName window;
  std::optional<Size> client;  // absent when computed at run time
  std::optional<DesignFont> font;
  WindowPlacement placement;
  std::span<const DesignedControl> controls;
};

std::span<const DesignedWindow> DesignedWindows();
const DesignedWindow& DesignedWindowOf(WindowName window);
const DesignedControl* FindDesignedControl(WindowName window, std::string_view control);

}  // namespace qlx::ui
