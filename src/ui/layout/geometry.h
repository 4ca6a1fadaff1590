#pragma once
// Geometry for the layout functions: positions and sizes in pixels, a control's place in its
// parent's client area, and partial updates for controls of which only some values are computed.
#include <optional>

#include "widgets/geometry.h"

namespace qlx::ui {

// The window layer's types, so that layout results apply without conversion.
using widgets::Point;
using widgets::Rect;
using widgets::Size;

// The values a layout step assigns to one control; the others keep what the control has.
struct BoundsUpdate {
  std::optional<int> left;
  std::optional<int> top;
  std::optional<int> width;
  std::optional<int> height;

  constexpr Rect ApplyTo(Rect current) const {
    return {left.value_or(current.left), top.value_or(current.top), width.value_or(current.width),
            height.value_or(current.height)};
  }
  // A later step's values win over this one's.
  constexpr BoundsUpdate Then(const BoundsUpdate& later) const {
    return {later.left ? later.left : left, later.top ? later.top : top, later.width ? later.width : width,
            later.height ? later.height : height};
  }
  static constexpr BoundsUpdate All(Rect bounds) {
    return {bounds.left, bounds.top, bounds.width, bounds.height};
  }
  friend constexpr bool operator==(const BoundsUpdate&, const BoundsUpdate&) = default;
};

}  // namespace qlx::ui
