#pragma once
// Positions and sizes in pixels. A control's rectangle is relative to its parent's client area; a
// form's rectangle is its outer frame on the desktop.

namespace qlx::widgets {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(Point p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
  bool operator==(const Rect&) const = default;
};

// Distances from a form's outer frame to its client area (caption bar and borders).
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Insets&) const = default;
};

}  // namespace qlx::widgets
