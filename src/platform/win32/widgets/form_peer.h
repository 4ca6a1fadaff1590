#pragma once
// The top-level window of a form, with the tooltip window that shows its controls' hints.
#include <set>
#include <string>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/window_peer.h"
#include "widgets/form.h"

namespace qlx::widgets::win32 {

class FormPeer final : public WindowPeer {
 public:
  FormPeer(Win32Backend& backend, Form& form);
  ~FormPeer() override;

  Form& Model() const { return form_; }
  COLORREF BackgroundColor() const override;

  // The hint of a control window; an empty text removes it.
  void SetTool(HWND tool, const std::string& text);
  void RemoveTool(HWND tool);

 protected:
  bool Apply(Aspect aspect, int index) override;
  bool OnEvent(const WindowEvent& event, LRESULT& result) override;
  RECT PlacementRect() const override;
  void ApplySpecific() override;

 private:
  void ApplyStyles();
  void ApplyTaskbarButton();
  void ApplyVisibility();
  void ReportPlacement();

  Form& form_;
  platform::win32::ScopedWindow tooltip_;
  std::set<HWND> tools_;
};

}  // namespace qlx::widgets::win32
