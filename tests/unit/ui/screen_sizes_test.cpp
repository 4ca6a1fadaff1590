#include <gtest/gtest.h>

#include "layout_printers.h"
#include "ui/layout/screen_sizes.h"

namespace qlx::ui {
namespace {

struct SizesCase {
  int width, height;
  ScreenSizes expected;  // TopShift included, as the settings dialog adds it
};

TEST(ScreenSizes, DerivedFromTheDesktop) {
  const SizesCase cases[] = {
      // The designed window.
      {1366, 768, {1366, 768, 333, 569, 333, 226, 136, 30, 59, 98}},
      {1920, 1080, {1920, 1080, 468, 800, 468, 318, 191, 42, 83, 139}},
      // Two monitors side by side: the widths come from the combined width.
      {3840, 1080, {3840, 1080, 937, 1601, 468, 318, 191, 42, 166, 139}},
      // (641 - 375) / 4 = 66.5 and (1066 - 624) / 4 = 110.5 go down to the even step,
      // (574 - 336) / 4 = 59.5 goes up to 60.
      {1536, 864, {1536, 864, 375, 641, 375, 254, 153, 34, 66, 111}},
      {2560, 1440, {2560, 1440, 624, 1066, 624, 424, 255, 56, 110, 185}},
      {1378, 768, {1378, 768, 336, 574, 333, 226, 136, 30, 60, 98}},
  };
  for (const SizesCase& c : cases) {
    ScreenSizes sizes = ScreenSizesFor(c.width, c.height);
    EXPECT_EQ(sizes.TopShift, 0) << "TopShift is set later, by the settings dialog";
    sizes.TopShift = TopShiftFor(c.height);
    EXPECT_EQ(sizes, c.expected) << c.width << " by " << c.height;
  }
}

TEST(ScreenSizes, TopShiftUsesTheExactQuotientsNotTheRoundedHeights) {
  // 768: (333.0009 - 136.0014) / 2 = 98.4997 -> 98, while (333 - 136) / 2 = 98.5 would also give 98;
  // 900: (390.2352 - 159.3766) / 2 = 115.43 -> 115, while (390 - 159) / 2 = 115.5 would give 116.
  EXPECT_EQ(TopShiftFor(768), 98);
  EXPECT_EQ(TopShiftFor(900), 115);
  const ScreenSizes at900 = ScreenSizesFor(1600, 900);
  EXPECT_EQ(at900.TallHeight - at900.ShortHeight, 231);
}

}  // namespace
}  // namespace qlx::ui
