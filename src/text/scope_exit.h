#pragma once
// Runs a closing step when a scope ends, however it ends: the operations empty their scratch files,
// re-enable buttons and hide the busy indicators even when a step in between failed.
#include <utility>

namespace qlx::hostednet {

template <typename Step>
class ScopeExit {
 public:
  explicit ScopeExit(Step step) : step_(std::move(step)) {}
  ~ScopeExit() {
    try {
      step_();
    } catch (...) {
      // A closing step that fails has nothing left to close; the scope's own error, if any, goes on.
    }
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Step step_;
};

}  // namespace qlx::hostednet
