/*
 * Implements the three peers that have no window of their own. Each one handles a single Aspect in
 * Update and returns true for any other aspect, so unrelated updates never count as failures. The
 * timer restarts a backend timer tied to the peer. The popup menu builds a new native menu each
 * time it opens and maps the chosen command back to the model's item. The taskbar progress
 * switches the indeterminate state on the form's taskbar button.
 */
#include "platform/win32/widgets/component_peers.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/form_peer.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/win32_backend.h"

namespace qlx::widgets::win32 {
namespace {

HWND WindowOf(const Form& form) {
  // The form may have no peer yet, or a peer of another type; either case gives a null HWND, which
  // the callers treat as failure.
  auto* peer = dynamic_cast<const FormPeer*>(form.GetPeer());
  return peer ? peer->Handle() : nullptr;
}

}  // namespace

// --- Timer -------------------------------------------------------------------------------------------

TimerPeer::TimerPeer(Win32Backend& backend, Timer& timer) : backend_(backend), timer_(timer) {
  // Update ignores the index. Calling it here makes an enabled model start counting as soon as the
  // peer exists.
  Update(Aspect::Timer, -1);
}

TimerPeer::~TimerPeer() { backend_.StopTimer(id_); }

bool TimerPeer::Update(Aspect aspect, int) {
  if (aspect != Aspect::Timer) return true;
  // Stopping and starting again restarts the period, as a changed interval or a re-enabled timer should.
  backend_.StopTimer(id_);
  id_ = 0;
  if (timer_.Enabled() && timer_.Interval() > 0) id_ = backend_.StartTimer(this, timer_.Interval());
  // The call fails only when a timer was wanted and StartTimer returned 0. For example, enabled
  // with interval 500 and id 0 fails, while disabled, or interval 0, succeeds without a timer.
  return !timer_.Enabled() || timer_.Interval() == 0 || id_ != 0;
}

// --- PopupMenu ---------------------------------------------------------------------------------------

PopupMenuPeer::PopupMenuPeer(Win32Backend& backend, PopupMenu& menu) : backend_(backend), menu_(menu) {}

bool PopupMenuPeer::Update(Aspect aspect, int) {
  if (aspect != Aspect::Popup) return true;
  return Track();
}

bool PopupMenuPeer::Track() {
  HWND owner = WindowOf(menu_.OwnerForm());
  if (!owner) return false;
  platform::win32::ScopedMenu menu(CreatePopupMenu());
  if (!menu) return false;
  for (int i = 0; i < menu_.Count(); ++i) {
    const MenuItem& item = menu_.Item(i);
    if (!item.Visible()) continue;
    if (item.IsSeparator()) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT flags =
        MF_STRING | (item.Enabled() ? MF_ENABLED : MF_GRAYED) | (item.Checked() ? MF_CHECKED : MF_UNCHECKED);
    // Each command id is the item's index plus one, because TrackPopupMenuEx returns 0 when
    // nothing is chosen. Hidden items are skipped but keep their index, so item 3 always gets id
    // 4.
    AppendMenuW(menu.get(), flags, static_cast<UINT_PTR>(i + 1), platform::win32::Widen(item.Caption()).c_str());
  }
  // The menu closes properly when the user clicks elsewhere only if its owner is the foreground window.
  SetForegroundWindow(owner);
  Point at = menu_.LastPopupPoint();
  if (menu_.LastPopupAtPointer()) {
    POINT pointer;
    if (GetCursorPos(&pointer)) at = {pointer.x, pointer.y};
  }
  const int chosen = static_cast<int>(TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                       at.x, at.y, owner, nullptr));
  // A message posted to the owner after tracking goes with the foreground call above, so that
  // later clicks dismiss the menu normally.
  PostMessageW(owner, WM_NULL, 0, 0);
  // The native menu is destroyed before the chosen item's click handler runs.
  menu.Reset();
  // Subtracting one recovers the model index: a return of 4 clicks item 3, and 0 clicks nothing.
  if (chosen > 0) menu_.Item(chosen - 1).Click();
  return true;
}

// --- TaskbarProgress ---------------------------------------------------------------------------------

TaskbarProgressPeer::TaskbarProgressPeer(Win32Backend& backend, TaskbarProgress& progress)
    : backend_(backend), progress_(progress) {
  if (progress_.Marquee()) Update(Aspect::Marquee, -1);
}

bool TaskbarProgressPeer::Update(Aspect aspect, int) {
  if (aspect != Aspect::Marquee) return true;
  // The busy state goes on the main form's taskbar button when a main form exists, and otherwise
  // on the owner form's button.
  const Form* form = backend_.MainForm() ? backend_.MainForm() : &progress_.OwnerForm();
  HWND window = WindowOf(*form);
  ITaskbarList3* taskbar = backend_.TaskbarList();
  if (!window || !taskbar) return false;
  return SUCCEEDED(taskbar->SetProgressState(window, progress_.Marquee() ? TBPF_INDETERMINATE : TBPF_NOPROGRESS));
}

}  // namespace qlx::widgets::win32
