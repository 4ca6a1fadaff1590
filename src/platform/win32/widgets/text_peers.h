#pragma once
// Peers of the text controls: labels and static texts (STATIC), push buttons ("TButton", a copy of the
// system's BUTTON class), check boxes and radio buttons (BUTTON), and edits (EDIT).
#include "platform/win32/widgets/window_peer.h"
#include "widgets/button.h"
#include "widgets/check_box.h"
#include "widgets/edit.h"
#include "widgets/label.h"

namespace qlx::widgets::win32 {

class LabelPeer final : public WindowPeer {
 public:
  LabelPeer(Win32Backend& backend, Label& label);
  bool OnCommand(UINT code) override;
  HBRUSH OnColor(HDC dc) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  void ApplySpecific() override;

 private:
  DWORD Styles() const;
  Label& label_;
};

class ButtonPeer final : public WindowPeer {
 public:
  ButtonPeer(Win32Backend& backend, Button& button);
  bool OnCommand(UINT code) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  void ApplySpecific() override;

 private:
  Button& button_;
};

// Check boxes and radio buttons: the model decides the state, the window only shows it.
class CheckablePeer final : public WindowPeer {
 public:
  // `style` is BS_CHECKBOX or BS_RADIOBUTTON: the look; the model does the checking.
  CheckablePeer(Win32Backend& backend, CheckableControl& control, DWORD style);
  bool OnCommand(UINT code) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  void ApplySpecific() override;

 private:
  CheckableControl& control_;
};

class EditPeer final : public WindowPeer {
 public:
  EditPeer(Win32Backend& backend, Edit& edit);
  bool OnCommand(UINT code) override;
  HBRUSH OnColor(HDC dc) override;

 protected:
  bool Apply(Aspect aspect, int index) override;
  bool OnEvent(const WindowEvent& event, LRESULT& result) override;
  void ApplySpecific() override;

 private:
  void ReportSelection();
  Edit& edit_;
};

}  // namespace qlx::widgets::win32
