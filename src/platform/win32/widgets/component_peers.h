#pragma once
// Peers of the components without a window of their own: timers (on the backend's timer window), popup
// menus (built when they open) and the taskbar busy indicator (ITaskbarList3 on the main form's button).
#include <windows.h>

#include "widgets/peer.h"
#include "widgets/popup_menu.h"
#include "widgets/taskbar_progress.h"
#include "widgets/timer.h"

namespace qlx::widgets::win32 {

class Win32Backend;

class TimerPeer final : public Peer {
 public:
  TimerPeer(Win32Backend& backend, Timer& timer);
  ~TimerPeer() override;
  bool Update(Aspect aspect, int index) override;
  void Elapsed() { timer_.NotifyElapsed(); }
  const Timer& Model() const { return timer_; }
  bool Counting() const { return id_ != 0; }

 private:
  Win32Backend& backend_;
  Timer& timer_;
  UINT_PTR id_ = 0;
};

class PopupMenuPeer final : public Peer {
 public:
  PopupMenuPeer(Win32Backend& backend, PopupMenu& menu);
  bool Update(Aspect aspect, int index) override;

 private:
  bool Track();
  Win32Backend& backend_;
  PopupMenu& menu_;
};

class TaskbarProgressPeer final : public Peer {
 public:
  TaskbarProgressPeer(Win32Backend& backend, TaskbarProgress& progress);
  bool Update(Aspect aspect, int index) override;

 private:
  Win32Backend& backend_;
  TaskbarProgress& progress_;
};

}  // namespace qlx::widgets::win32
