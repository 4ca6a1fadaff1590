#pragma once
// Peers of the containers: group boxes, panels and tab pages (the backend's own panel class), scroll
// boxes (the same with a vertical scroll bar) and page controls (the common controls' tab control, in
// which the pages live).
#include "platform/win32/widgets/window_peer.h"
#include "widgets/containers.h"
#include "widgets/page_control.h"

namespace qlx::widgets::win32 {

class ContainerPeer final : public WindowPeer {
 public:
  ContainerPeer(Win32Backend& backend, Control& container);

 protected:
  bool Apply(Aspect aspect, int index) override;
  void Paint(HDC dc, const RECT& client) override;

 private:
  DWORD Styles() const;
};

class ScrollBoxPeer final : public WindowPeer {
 public:
  ScrollBoxPeer(Win32Backend& backend, ScrollBox& box);

 protected:
  bool Apply(Aspect aspect, int index) override;
  bool OnEvent(const WindowEvent& event, LRESULT& result) override;
  void ApplySpecific() override;

 private:
  void Refresh();
  ScrollBox& box_;
};

class PageControlPeer final : public WindowPeer {
 public:
  PageControlPeer(Win32Backend& backend, PageControl& pages);
  bool OnNotify(NMHDR& header, LRESULT& result) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  void ApplySpecific() override;

 private:
  void ReportPageArea();
  PageControl& pages_;
};

}  // namespace qlx::widgets::win32
