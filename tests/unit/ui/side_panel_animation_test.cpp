#include <gtest/gtest.h>

#include <string>

#include "layout_printers.h"
#include "ui/layout/side_panel_animation.h"

namespace qlx::ui {
namespace {

// Runs phases as the window does and checks that the settings button moved exactly as the
// client area grew or shrank, so it stays in the bottom-right corner.
Size RunPhases(const std::vector<PanelPhase>& phases, Size start, int* stepCount = nullptr) {
  Size client = start;
  Point buttonShift;
  int steps = 0;
  for (const PanelPhase& phase : phases) {
    if (!phase.StartsAt(client)) continue;
    for (const PanelStep& step : StepsOf(phase, client)) {
      buttonShift.x += step.settingsButtonShift.x;
      buttonShift.y += step.settingsButtonShift.y;
      client = step.client;
      ++steps;
    }
  }
  EXPECT_EQ(buttonShift.x, client.width - start.width);
  EXPECT_EQ(buttonShift.y, client.height - start.height);
  if (stepCount != nullptr) *stepCount = steps;
  return client;
}

struct AnimationCase {
  int width, height;
  bool listShown;
};

TEST(SidePanelAnimation, OpensToTheWideSizeAndClosesBack) {
  const AnimationCase cases[] = {
      {1366, 768, true}, {1366, 768, false}, {1920, 1080, true}, {1920, 1080, false},
      // The rounded steps overshoot or fall short by up to 2 pixels on these desktops.
      {1536, 864, true}, {2560, 1440, false}, {1378, 768, true}, {1280, 1024, false}, {1680, 1050, true},
  };
  for (const AnimationCase& c : cases) {
    const ScreenSizes sizes = ScreenSizesFor(c.width, c.height);
    const std::string name = std::to_string(c.width) + (c.listShown ? " list" : " compact");
    const Size closed = {sizes.NarrowWidth, c.listShown ? sizes.TallHeight : sizes.ShortHeight};
    const Size open = {sizes.WideWidth, c.listShown ? sizes.TallHeight : sizes.PanelHeight};
    int steps = 0;
    EXPECT_EQ(RunPhases(OpenPanelPhases(sizes, c.listShown), closed, &steps), open) << name;
    EXPECT_EQ(steps, c.listShown ? 4 : 7) << name;
    EXPECT_EQ(RunPhases(ClosePanelPhases(sizes, c.listShown), open, &steps), closed) << name;
    EXPECT_EQ(steps, c.listShown ? 4 : 7) << name;
    EXPECT_EQ(ClientSizeAfter(OpenPanelPhases(sizes, c.listShown), closed), open) << name;
  }
}

TEST(SidePanelAnimation, StepsAreTheScreensStepsWithTheLastLandingOnTheEnd) {
  const ScreenSizes sizes = ScreenSizesFor(1920, 1080);
  const std::vector<PanelPhase> phases = OpenPanelPhases(sizes, false);
  ASSERT_EQ(phases.size(), 2u);
  // Height first: 191 + 42 + 42 and then 43 to reach 318 rather than 317.
  const std::vector<PanelStep> height = StepsOf(phases[0], {468, 191});
  const std::vector<PanelStep> expectedHeight = {
      {{468, 233}, {0, 42}}, {{468, 275}, {0, 42}}, {{468, 318}, {0, 43}}};
  EXPECT_EQ(height, expectedHeight);
  const std::vector<PanelStep> width = StepsOf(phases[1], {468, 318});
  const std::vector<PanelStep> expectedWidth = {
      {{551, 318}, {83, 0}}, {{634, 318}, {83, 0}}, {{717, 318}, {83, 0}}, {{800, 318}, {83, 0}}};
  EXPECT_EQ(width, expectedWidth);

  // Closing narrows first, then shrinks.
  const std::vector<PanelPhase> closing = ClosePanelPhases(sizes, false);
  ASSERT_EQ(closing.size(), 2u);
  EXPECT_EQ(closing[0], (PanelPhase{PanelAxis::Width, 800, 468, -83, 4}));
  EXPECT_EQ(closing[1], (PanelPhase{PanelAxis::Height, 318, 191, -42, 3}));
}

TEST(SidePanelAnimation, APhaseRunsOnlyWithinAPixelOfItsStart) {
  const ScreenSizes sizes = ScreenSizesFor(1366, 768);
  struct Case {
    bool listShown;
    Size start;
    Size end;
  };
  const Case cases[] = {
      {true, {334, 333}, {569, 333}},   // one pixel off: runs and still ends on the wide width
      {true, {332, 333}, {569, 333}},
      {true, {335, 333}, {335, 333}},   // two pixels off: the window keeps its size
      {true, {569, 333}, {569, 333}},   // already open
      {false, {333, 137}, {569, 226}},
      {false, {333, 226}, {569, 226}},  // height phase skipped, width phase still tried
      {false, {420, 136}, {420, 226}},  // width phase skipped after the height phase ran
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientSizeAfter(OpenPanelPhases(sizes, c.listShown), c.start), c.end)
        << c.start.width << "x" << c.start.height;
  }
  // Closing with the list hidden: the height phase is tried even when the width phase did not run.
  EXPECT_EQ(ClientSizeAfter(ClosePanelPhases(sizes, false), {333, 226}), (Size{333, 136}));
}

}  // namespace
}  // namespace qlx::ui
