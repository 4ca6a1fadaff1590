#pragma once
// Readable failure messages for the geometry types.
#include <ostream>

#include "ui/layout/geometry.h"

// In the window layer's namespace, where the types live, so that the test framework finds them.
namespace qlx::widgets {

inline std::ostream& operator<<(std::ostream& out, const Point& point) {
  return out << "(" << point.x << ", " << point.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Size& size) {
  return out << size.width << "x" << size.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << "x" << rect.height << " at " << rect.left << "," << rect.top;
}

}  // namespace qlx::widgets
