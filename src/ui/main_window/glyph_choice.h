#pragma once
// Which drawn size of a button glyph fits a flat button: the glyphs come in a few sizes, and the
// buttons are sized from the desktop, so the picture is chosen when the layout is known.
#include "widgets/geometry.h"
#include "widgets/icon.h"

namespace qlx::ui {

// The largest glyph size (16, 20, 24 or 32) that leaves at least two pixels on each side of the
// button's shorter edge; 16 when even that does not fit.
int GlyphSizeFor(widgets::Size button);

// The glyph of kind `resourceBase` (a QLX_RES_GLYPH_... number) in the size that fits the button.
widgets::Icon GlyphFor(int resourceBase, widgets::Size button);

}  // namespace qlx::ui
