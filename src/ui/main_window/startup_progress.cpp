/*
 * Keeps each request that arrives before the start-up answers, one per kind, then hands them back
 * in arrival order once Finish ends the holding.
 */
#include "ui/main_window/startup_progress.h"

#include <algorithm>
#include <utility>

namespace qlx::ui {

bool StartupProgress::Hold(StartupRequest request) {
  if (!pending_) return false;
  if (std::find(held_.begin(), held_.end(), request) == held_.end()) held_.push_back(request);
  return true;
}

std::vector<StartupRequest> StartupProgress::Finish() {
  pending_ = false;
  return std::exchange(held_, {});
}

}  // namespace qlx::ui
