#pragma once
// The notification-area icon: a hidden window of its own receives the icon's callbacks and the shell's
// "TaskbarCreated" broadcast, after which the icon is added again.
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/window_procedure.h"
#include "widgets/peer.h"
#include "widgets/tray_icon.h"

namespace qlx::widgets::win32 {

class Win32Backend;

class TrayIconPeer final : public Peer, public MessageTarget {
 public:
  TrayIconPeer(Win32Backend& backend, TrayIcon& tray);
  ~TrayIconPeer() override;

  bool Update(Aspect aspect, int index) override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void WindowDestroyed() override { window_.Release(); }
  platform::Trace& FailureTrace() const override;
  std::string FailedHandler(UINT message, WPARAM wParam, LPARAM lParam) const override;

  // What the shell answered: whether the icon is in the notification area, and whether it speaks
  // version 4 of the callback.
  bool Added() const { return added_; }
  bool Version4() const { return version4_; }
  HWND Window() const { return window_.get(); }
  static constexpr UINT kIconId = 1;

 private:
  NOTIFYICONDATAW Data(UINT flags) const;
  bool Add();
  void Remove();
  bool ShowBalloon();
  Point EventPoint(Point anchor) const;

  Win32Backend& backend_;
  TrayIcon& tray_;
  platform::win32::ScopedWindow window_;
  platform::win32::ScopedIcon icon_;
  bool added_ = false;
  bool version4_ = false;
  bool afterDoubleClick_ = false;
};

}  // namespace qlx::widgets::win32
