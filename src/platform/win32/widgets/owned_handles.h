#pragma once
// Small move-only owners for the GDI, user and shell handles the window backend makes, so that every
// one is released once, also on early returns.
#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace qlx::widgets::win32 {

template <typename Handle, void (*Release)(Handle)>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  ~Owned() { Reset(); }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  void Reset(Handle handle = Handle{}) {
    if (handle_ != Handle{}) Release(handle_);
    handle_ = handle;
  }
  Handle Detach() { return std::exchange(handle_, Handle{}); }

 private:
  Handle handle_{};
};

namespace release {
inline void Font(HFONT h) { DeleteObject(h); }
inline void Brush(HBRUSH h) { DeleteObject(h); }
inline void Bitmap(HBITMAP h) { DeleteObject(h); }
inline void Icon(HICON h) { DestroyIcon(h); }
inline void Menu(HMENU h) { DestroyMenu(h); }
inline void ImageList(HIMAGELIST h) { ImageList_Destroy(h); }
inline void Window(HWND h) {
  if (IsWindow(h)) DestroyWindow(h);
}
}  // namespace release

using OwnedFont = Owned<HFONT, release::Font>;
using OwnedBrush = Owned<HBRUSH, release::Brush>;
using OwnedBitmap = Owned<HBITMAP, release::Bitmap>;
using OwnedIcon = Owned<HICON, release::Icon>;
using OwnedMenu = Owned<HMENU, release::Menu>;
using OwnedImageList = Owned<HIMAGELIST, release::ImageList>;
using OwnedWindow = Owned<HWND, release::Window>;

// A COM interface pointer released once.
template <typename Interface>
class OwnedCom {
 public:
  OwnedCom() = default;
  OwnedCom(const OwnedCom&) = delete;
  OwnedCom& operator=(const OwnedCom&) = delete;
  ~OwnedCom() { Reset(); }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For functions that hand out a new pointer.
  void** Receive() {
    Reset();
    return reinterpret_cast<void**>(&pointer_);
  }
  void Reset() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
  }

 private:
  Interface* pointer_ = nullptr;
};

// Selects a GDI object into a device context for one scope.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The screen's device context for one scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace qlx::widgets::win32
