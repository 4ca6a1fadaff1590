#include "platform/win32/widgets/picture_peers.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/win32_backend.h"

namespace qlx::widgets::win32 {

// --- Picture -----------------------------------------------------------------------------------------

PicturePeer::PicturePeer(Win32Backend& backend, Picture& picture) : WindowPeer(backend, picture), picture_(picture) {
  CreateOwn(Win32Backend::PanelClass(), 0, 0);
  ApplyAll();
}

void PicturePeer::ApplySpecific() { icon_ = Backend().MakeIcon(picture_.GetPicture()); }

bool PicturePeer::Apply(Aspect aspect, int index) {
  if (aspect == Aspect::Picture) {
    icon_ = Backend().MakeIcon(picture_.GetPicture());
    InvalidateRect(Handle(), nullptr, TRUE);
    return static_cast<bool>(icon_) || picture_.GetPicture().empty();
  }
  return WindowPeer::Apply(aspect, index);
}

void PicturePeer::Paint(HDC dc, const RECT&) {
  if (!icon_) return;
  const Size size = picture_.GetPicture().size;
  DrawIconEx(dc, 0, 0, icon_.get(), size.width, size.height, 0, nullptr, DI_NORMAL);
}

// --- SpeedButton -------------------------------------------------------------------------------------

SpeedButtonPeer::SpeedButtonPeer(Win32Backend& backend, SpeedButton& button)
    : WindowPeer(backend, button), button_(button) {
  CreateOwn(Win32Backend::PanelClass(), 0, 0);
  ApplyAll();
}

void SpeedButtonPeer::ApplySpecific() {
  glyph_ = Backend().MakeIcon(button_.Glyph());
  // The button draws its caption itself; the window text carries it too, so that what reads windows
  // from outside (screen readers, the UI test driver) sees it as it sees a native button's.
  SetWindowTextW(Handle(), platform::win32::Widen(button_.Caption()).c_str());
}

bool SpeedButtonPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::Glyph: glyph_ = Backend().MakeIcon(button_.Glyph()); [[fallthrough]];
    case Aspect::Caption: SetWindowTextW(Handle(), platform::win32::Widen(button_.Caption()).c_str()); [[fallthrough]];
    case Aspect::Down:
    case Aspect::Style: InvalidateRect(Handle(), nullptr, TRUE); return true;
    default: return WindowPeer::Apply(aspect, index);
  }
}

bool SpeedButtonPeer::OnEvent(const WindowEvent& event, LRESULT& result) {
  if (const auto* mouse = std::get_if<MouseInput>(&event)) {
    switch (mouse->action) {
      case MouseAction::Down:
      case MouseAction::DoubleClick:
        if (mouse->args.button != MouseButton::Left) return false;
        // A speed button never takes the focus: it captures the mouse instead.
        SetCapture(Handle());
        pressed_ = true;
        InvalidateRect(Handle(), nullptr, TRUE);
        button_.NotifyMouseDown(mouse->args);
        result = 0;
        return true;
      case MouseAction::Up: {
        if (mouse->args.button != MouseButton::Left) return false;
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (GetCapture() == Handle()) ReleaseCapture();
        InvalidateRect(Handle(), nullptr, TRUE);
        RECT client;
        GetClientRect(Handle(), &client);
        const POINT at{mouse->args.x, mouse->args.y};
        button_.NotifyMouseUp(mouse->args);
        if (wasPressed && PtInRect(&client, at)) button_.NotifyClicked();
        result = 0;
        return true;
      }
      case MouseAction::Move:
        if (!hover_) {
          hover_ = true;
          InvalidateRect(Handle(), nullptr, TRUE);
        }
        return false;
      case MouseAction::Leave:
        hover_ = false;
        InvalidateRect(Handle(), nullptr, TRUE);
        return false;
    }
  }
  if (std::holds_alternative<CaptureLost>(event) && pressed_) {
    pressed_ = false;
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  return false;
}

void SpeedButtonPeer::Paint(HDC dc, const RECT& client) {
  const bool enabled = button_.Operable();
  const bool sunk = pressed_ || button_.Down();
  RECT face = client;
  if (button_.Down() && !pressed_) FillRect(dc, &face, GetSysColorBrush(COLOR_3DLIGHT));
  if (sunk) {
    DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
  } else if (!button_.Flat() || (hover_ && enabled)) {
    DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT);
  }

  platform::win32::SelectedObject font(dc, Backend().FontFor(button_.GetFont()));
  const std::wstring caption = DisplayText(button_.Caption());
  SIZE text{0, 0};
  if (!caption.empty()) GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  const Size glyph = glyph_ ? button_.Glyph().size : Size{};
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  const int shift = sunk ? 1 : 0;

  int glyphX = 0;
  int glyphY = 0;
  RECT textRect = client;
  if (button_.Layout() == GlyphLayout::Top) {
    const int total = glyph.height + (caption.empty() ? 0 : 2 + text.cy);
    glyphX = (width - glyph.width) / 2;
    glyphY = (height - total) / 2;
    textRect = RECT{0, glyphY + glyph.height + 2, width, glyphY + total};
  } else {
    const int total = glyph.width + (caption.empty() ? 0 : 4 + text.cx);
    glyphX = (width - total) / 2;
    glyphY = (height - glyph.height) / 2;
    textRect = RECT{glyphX + glyph.width + (glyph.width ? 4 : 0), 0, glyphX + total, height};
  }
  if (glyph_) {
    if (enabled) {
      DrawIconEx(dc, glyphX + shift, glyphY + shift, glyph_.get(), glyph.width, glyph.height, 0, nullptr, DI_NORMAL);
    } else {
      DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(glyph_.get()), 0, glyphX, glyphY, glyph.width,
                 glyph.height, DST_ICON | DSS_DISABLED);
    }
  }
  if (!caption.empty()) {
    OffsetRect(&textRect, shift, shift);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, enabled ? TextColor() : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  }
}

// --- Animation ---------------------------------------------------------------------------------------

AnimationPeer::AnimationPeer(Win32Backend& backend, Animation& clip) : WindowPeer(backend, clip), clip_(clip) {
  // The clip plays on the window's thread, by a timer, rather than on a thread of the control's own:
  // a second thread that draws through its own device context while the window thread shows a
  // window has been seen to deadlock both inside Wine's window system (two of its locks taken in
  // opposite orders), leaving the program without a window; one thread cannot meet itself that way.
  CreateNative(ANIMATE_CLASSW, ACS_TRANSPARENT | ACS_TIMER, 0, L"");
  ApplyAll();
}

void AnimationPeer::ApplySpecific() {
  if (!clip_.IsOpen()) return;
  Apply(Aspect::ClipOpen, -1);
  if (clip_.Active()) {
    Apply(Aspect::ClipPlay, -1);
  } else if (clip_.ShownFrame() > 0) {
    Apply(Aspect::ClipSeek, -1);
  }
}

bool AnimationPeer::Play(int from, int to, int repetitions) {
  return SendMessageW(Handle(), ACM_PLAY, static_cast<WPARAM>(repetitions),
                      MAKELPARAM(static_cast<WORD>(from - 1), static_cast<WORD>(to - 1))) != FALSE;
}

bool AnimationPeer::Apply(Aspect aspect, int index) {
  switch (aspect) {
    case Aspect::ClipOpen: {
      if (!clip_.IsOpen()) {
        SendMessageW(Handle(), ACM_OPENW, 0, 0);
        return true;
      }
      const std::wstring path = platform::win32::Widen(clip_.FileName());
      const bool opened = SendMessageW(Handle(), ACM_OPENW, 0, reinterpret_cast<LPARAM>(path.c_str())) != FALSE;
      ApplyBounds();  // the control sizes itself to the clip; the model already holds that size
      return opened;
    }
    case Aspect::ClipPlay:
      // The control counts frames from 0 and plays without end for -1.
      return Play(clip_.StartFrame(), clip_.StopFrame(), clip_.Repetitions() == 0 ? -1 : clip_.Repetitions());
    case Aspect::ClipStop: return SendMessageW(Handle(), ACM_STOP, 0, 0) != FALSE;
    case Aspect::ClipSeek:
      // A single frame shows reliably only on a stopped clip.
      SendMessageW(Handle(), ACM_STOP, 0, 0);
      return Play(clip_.ShownFrame(), clip_.ShownFrame(), 1);
    default: return WindowPeer::Apply(aspect, index);
  }
}

}  // namespace qlx::widgets::win32
