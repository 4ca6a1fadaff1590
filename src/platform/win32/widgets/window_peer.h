#pragma once
// The base of every peer that has a window: creation (one of the backend's own classes through the
// common window procedure, or a native control subclassed with SetWindowSubclass), the properties every
// control shares, and the events every control reports.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/widgets/window_messages.h"
#include "platform/win32/widgets/window_procedure.h"
#include "widgets/control.h"
#include "widgets/peer.h"

namespace qlx::widgets::win32 {

class Win32Backend;
class FormPeer;

// UTF-8 text for a window, with every line break made CR LF (the program writes lone CRs).
std::wstring DisplayText(std::string_view utf8);

class WindowPeer : public Peer, public MessageTarget {
 public:
  WindowPeer(Win32Backend& backend, Control& control);
  ~WindowPeer() override;
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;

  HWND Handle() const { return window_; }
  Control& Model() const { return control_; }
  Win32Backend& Backend() const { return backend_; }
  // The window this control's children are created in.
  virtual HWND ContainerHandle() const { return window_; }
  // The colour behind this window's content, which transparent children show as well.
  virtual COLORREF BackgroundColor() const;

  bool Update(Aspect aspect, int index) final;

  // Called by the window procedures; true when the message was handled, with its result.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void WindowCreated(HWND window) override { window_ = window; }
  void WindowDestroyed() override;
  platform::Trace& FailureTrace() const override;
  std::string FailedHandler(UINT message, WPARAM wParam, LPARAM lParam) const override;

  // Notifications of this control that its parent received.
  virtual bool OnCommand(UINT /*code*/) { return false; }
  virtual bool OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual HBRUSH OnColor(HDC dc);

  void ApplyBounds();

 protected:
  // Native controls: created, subclassed and registered; applies nothing yet.
  void CreateNative(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text);
  // A top-level window is owned by `owner` when one is given.
  void CreateOwn(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text = {},
                 HWND owner = nullptr);
  // Applies every property to the new window, the visibility last.
  void ApplyAll();
  virtual void ApplySpecific() {}

  // Applies one changed aspect; derived peers handle theirs and pass the rest on.
  virtual bool Apply(Aspect aspect, int index);
  // First look at a decoded message; true when handled.
  virtual bool OnEvent(const WindowEvent& /*event*/, LRESULT& /*result*/) { return false; }
  virtual void Paint(HDC /*dc*/, const RECT& /*client*/) {}
  // Where the window goes in its parent (a scrolled parent shifts its children).
  virtual RECT PlacementRect() const;
  LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);

  WindowPeer* ParentPeer() const;
  FormPeer* OwnerFormPeer() const;
  COLORREF TextColor() const;
  void UpdateTool();

  // While set, notifications caused by the peer's own changes to the window are not reported.
  class Applying {
   public:
    explicit Applying(WindowPeer& peer) : peer_(peer) { ++peer_.applying_; }
    ~Applying() { --peer_.applying_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

   private:
    WindowPeer& peer_;
  };
  bool IsApplying() const { return applying_ > 0; }

 private:
  bool HandleCommon(const WindowEvent& event, LRESULT& result);

  Win32Backend& backend_;
  Control& control_;
  HWND window_ = nullptr;
  bool ownClass_ = false;
  bool subclassed_ = false;
  int applying_ = 0;
  bool trackingMouse_ = false;
  bool leftPressed_ = false;
};

}  // namespace qlx::widgets::win32
