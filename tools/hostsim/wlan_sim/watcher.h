#pragma once
// The thread that notices changes of the hosted network made by any process: it waits on the state
// file's named event (set after every write, see win32/state_change_event.h), reads the state again,
// and hands what changed since its last look to `deliver`.
#include <windows.h>

#include <functional>
#include <vector>

#include "wlan_changes.h"

namespace qlx::hostsim::wlan_sim {

class Watcher {
 public:
  using Deliver = std::function<void(const std::vector<wlan::Change>&)>;

  explicit Watcher(Deliver deliver) : deliver_(std::move(deliver)) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher() { Stop(); }

  // Takes the state as it is now as the first look, so a change right after the registration is
  // seen; false when the event, the state or the thread could not be had.
  bool Start();

  // Ends the thread and waits for it, unless called on it (from a callback), where it only asks it
  // to end.
  void Stop();

  bool running() const { return thread_ != nullptr; }

 private:
  static DWORD WINAPI Run(void* self);
  void Loop();

  Deliver deliver_;
  HANDLE changed_ = nullptr;
  HANDLE stop_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
  wlan::Snapshot seen_;
};

}  // namespace qlx::hostsim::wlan_sim
