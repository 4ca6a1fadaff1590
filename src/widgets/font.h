#pragma once
// A font by face, pixel height and style. The pixel height is the character height (what Windows calls
// a negative font height); sizes in points assume 96 pixels per inch, as the windows were designed.
#include <string>

#include "widgets/color.h"

namespace qlx::widgets {

// Points to pixels and back the way Windows' MulDiv rounds (halves away from zero): 8 pt is 11 px,
// 11 px is 8 pt, 15 px is 11 pt.
int PointsToPixels(int points);
int PixelsToPoints(int pixels);

struct Font {
  std::string face = "Tahoma";
  int pixelHeight = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = Color::Default();  // the text colour; Default is the system's window-text colour

  int SizePoints() const { return PixelsToPoints(pixelHeight); }
  void SetSizePoints(int points) { pixelHeight = PointsToPixels(points); }

  bool operator==(const Font&) const = default;
};

}  // namespace qlx::widgets
