#pragma once
// Peers that show pictures: the picture control and the flat speed button (both painted by the
// backend's own panel class) and the animation control of the common controls.
#include "platform/win32/scoped_handles.h"
#include "platform/win32/widgets/window_peer.h"
#include "widgets/animation.h"
#include "widgets/picture.h"
#include "widgets/speed_button.h"

namespace qlx::widgets::win32 {

class PicturePeer final : public WindowPeer {
 public:
  PicturePeer(Win32Backend& backend, Picture& picture);

 protected:
  bool Apply(Aspect aspect, int index) override;
  void Paint(HDC dc, const RECT& client) override;
  void ApplySpecific() override;

 private:
  Picture& picture_;
  platform::win32::ScopedIcon icon_;
};

class SpeedButtonPeer final : public WindowPeer {
 public:
  SpeedButtonPeer(Win32Backend& backend, SpeedButton& button);

 protected:
  bool Apply(Aspect aspect, int index) override;
  bool OnEvent(const WindowEvent& event, LRESULT& result) override;
  void Paint(HDC dc, const RECT& client) override;
  void ApplySpecific() override;

 private:
  SpeedButton& button_;
  platform::win32::ScopedIcon glyph_;
  bool hover_ = false;
  bool pressed_ = false;
};

class AnimationPeer final : public WindowPeer {
 public:
  AnimationPeer(Win32Backend& backend, Animation& clip);

 protected:
  bool Apply(Aspect aspect, int index) override;
  void ApplySpecific() override;

 private:
  bool Play(int from, int to, int repetitions);
  Animation& clip_;
};

}  // namespace qlx::widgets::win32
