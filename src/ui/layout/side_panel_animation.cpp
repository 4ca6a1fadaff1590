/*
 * Turns the screen sizes into the phases of opening or closing the side panel, and each phase into
 * steps. A phase holds an axis, its start and end extents, a signed step size and a step count.
 * Whether the list is shown decides if a height phase joins the width phase. Closing runs the
 * phases in the reverse order of opening. StartsAt decides whether a phase runs at the current
 * size, StepsOf gives each step's size and button shift, and ClientSizeAfter follows the same path
 * to the final size.
 */
#include "ui/layout/side_panel_animation.h"

#include <cstdlib>

namespace qlx::ui {

namespace {

// One pixel either way still counts as the start: a phase from 300 runs at 299, 300 or 301.
constexpr int kStartTolerance = 1;
constexpr int kWidthSteps = 4;
constexpr int kHeightSteps = 3;

int Extent(PanelAxis axis, Size size) { return axis == PanelAxis::Width ? size.width : size.height; }

PanelPhase WidthPhase(const ScreenSizes& sizes, bool opening) {
  if (opening) return {PanelAxis::Width, sizes.NarrowWidth, sizes.WideWidth, sizes.WidthStep, kWidthSteps};
  return {PanelAxis::Width, sizes.WideWidth, sizes.NarrowWidth, -sizes.WidthStep, kWidthSteps};
}

PanelPhase HeightPhase(const ScreenSizes& sizes, bool opening) {
  if (opening) return {PanelAxis::Height, sizes.ShortHeight, sizes.PanelHeight, sizes.HeightStep, kHeightSteps};
  return {PanelAxis::Height, sizes.PanelHeight, sizes.ShortHeight, -sizes.HeightStep, kHeightSteps};
}

}  // namespace

bool PanelPhase::StartsAt(Size client) const {
  return std::abs(Extent(axis, client) - from) <= kStartTolerance;
}

std::vector<PanelPhase> OpenPanelPhases(const ScreenSizes& sizes, bool deviceListShown) {
  if (deviceListShown) return {WidthPhase(sizes, true)};
  return {HeightPhase(sizes, true), WidthPhase(sizes, true)};
}

std::vector<PanelPhase> ClosePanelPhases(const ScreenSizes& sizes, bool deviceListShown) {
  if (deviceListShown) return {WidthPhase(sizes, false)};
  return {WidthPhase(sizes, false), HeightPhase(sizes, false)};
}

std::vector<PanelStep> StepsOf(const PanelPhase& phase, Size start) {
  std::vector<PanelStep> steps;
  Size client = start;
  for (int i = 0; i < phase.stepCount; ++i) {
    const int current = Extent(phase.axis, client);
    // The last step takes whatever is left. For example, from 300 to 411 with a step of 28 over
    // four steps, the steps add 28, 28, 28 and then 27.
    const int delta = i + 1 == phase.stepCount ? phase.to - current : phase.stepSize;
    PanelStep step;
    if (phase.axis == PanelAxis::Width) {
      client.width += delta;
      // The settings button moves only along the phase's axis, by the same amount as the client
      // size.
      step.settingsButtonShift = {delta, 0};
    } else {
      client.height += delta;
      step.settingsButtonShift = {0, delta};
    }
    step.client = client;
    steps.push_back(step);
  }
  return steps;
}

Size ClientSizeAfter(const std::vector<PanelPhase>& phases, Size start) {
  Size client = start;
  for (const PanelPhase& phase : phases) {
    // A skipped phase leaves the size as it was, so the next phase is checked against the same
    // size.
    if (!phase.StartsAt(client)) continue;
    const std::vector<PanelStep> steps = StepsOf(phase, client);
    // A phase with a step count of zero gives no steps and leaves the size unchanged.
    if (!steps.empty()) client = steps.back().client;
  }
  return client;
}

}  // namespace qlx::ui
