/*
 * Chooses a glyph size for a button and loads that size's resource, numbered from the base by the
 * size's position in the list.
 */
#include "ui/main_window/glyph_choice.h"

#include <algorithm>
#include <array>

namespace qlx::ui {

namespace {
constexpr std::array<int, 4> kGlyphSizes = {16, 20, 24, 32};
constexpr int kMarginEachSide = 2;
}  // namespace

int GlyphSizeFor(widgets::Size button) {
  // A 30×26 button leaves 26 − 4 = 22, so 20 is chosen. A room below 16 still gets 16.
  const int room = std::min(button.width, button.height) - 2 * kMarginEachSide;
  int chosen = kGlyphSizes.front();
  for (int size : kGlyphSizes) {
    if (size <= room) chosen = size;
  }
  return chosen;
}

widgets::Icon GlyphFor(int resourceBase, widgets::Size button) {
  const int size = GlyphSizeFor(button);
  const auto index = std::find(kGlyphSizes.begin(), kGlyphSizes.end(), size) - kGlyphSizes.begin();
  return widgets::Icon::FromResource(resourceBase + static_cast<int>(index), {size, size});
}

}  // namespace qlx::ui
