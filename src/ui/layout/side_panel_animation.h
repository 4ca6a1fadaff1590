#pragma once
// Opening and closing the main window's side panel: the client area grows or shrinks in a few
// steps, and the settings button moves by each step so that it stays in the bottom-right corner.
// The window code runs it as:
//   for (const PanelPhase& phase : OpenPanelPhases(sizes, listShown)) {
//     if (!phase.StartsAt(clientSize)) continue;        // the window is not where the phase begins
//     for (const PanelStep& step : StepsOf(phase, clientSize)) {
//       set the client size to step.client; move btnset by step.settingsButtonShift;
//       let pending messages run; sleep for the delay;
//     }
//   }
#include <vector>

#include "ui/layout/geometry.h"
#include "ui/layout/screen_sizes.h"

namespace qlx::ui {

enum class PanelAxis { Width, Height };

struct PanelPhase {
  PanelAxis axis = PanelAxis::Width;
  int from = 0;      // the client width or height the phase starts from
  int to = 0;        // where it ends
  int stepSize = 0;  // signed: positive grows, negative shrinks
  int stepCount = 0;

  // A phase runs only when the window is within a pixel of its start size; otherwise the window
  // is not in the state the phase belongs to and keeps its size.
  bool StartsAt(Size client) const;
  friend constexpr bool operator==(const PanelPhase&, const PanelPhase&) = default;
};

struct PanelStep {
  Size client;               // the client size after the step
  Point settingsButtonShift; // how far btnset moves with this step
  friend constexpr bool operator==(const PanelStep&, const PanelStep&) = default;
};

// Opening: with the list hidden the window first grows from ShortHeight to PanelHeight, then widens
// from NarrowWidth to WideWidth; with the list shown it only widens.
std::vector<PanelPhase> OpenPanelPhases(const ScreenSizes& sizes, bool deviceListShown);
// Closing: narrows first, then (list hidden) shrinks back to ShortHeight.
std::vector<PanelPhase> ClosePanelPhases(const ScreenSizes& sizes, bool deviceListShown);

// The steps of one phase from the client size it starts at. Every step moves by the phase's step
// size except the last, which lands exactly on the phase's end: the rounded steps do not always add
// up, and a window left a pixel or two off would fail the start check of the way back and the test
// that tells the compact arrangement whether the panel is open.
std::vector<PanelStep> StepsOf(const PanelPhase& phase, Size start);

// The client size after running the phases from `start`, skipping phases that do not start there.
Size ClientSizeAfter(const std::vector<PanelPhase>& phases, Size start);

}  // namespace qlx::ui
