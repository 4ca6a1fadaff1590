#pragma once
// Runs a closing step when a scope ends, however it ends: the handlers re-enable buttons and hide the
// busy indicators even when a step in between failed. A closing step must not throw.
#include <utility>

namespace qlx::text {

template <typename Step>
class ScopeExit {
 public:
  explicit ScopeExit(Step step) : step_(std::move(step)) {}
  ~ScopeExit() { step_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Step step_;
};

}  // namespace qlx::text
