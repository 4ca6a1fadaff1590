#pragma once
// Move-only owners for every kind of Win32 handle this program, its tests and its tools open, so that
// each one is closed once, also on early returns and exceptions. Header only: the test tools include
// it by path without linking to any of the program's libraries.
#include <windows.h>
#include <bcrypt.h>
#include <commctrl.h>
#include <wininet.h>

#include <utility>

namespace qlx::platform::win32 {

// Owns one handle of type Handle and hands it to Close once. Handle{} is the empty value; with
// kInvalidIsEmpty, INVALID_HANDLE_VALUE (what CreateFile and FindFirstFile return on failure) is taken
// as empty too, so that `if (owner)` is the one test after every kind of open.
template <typename Handle, void (*Close)(Handle), bool kInvalidIsEmpty = false>
class Scoped {
 public:
  Scoped() = default;
  explicit Scoped(Handle handle) : handle_(Normalized(handle)) {}
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
  Scoped(Scoped&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Scoped& operator=(Scoped&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  ~Scoped() { Reset(); }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  // Closes the handle held so far and takes `handle`.
  void Reset(Handle handle = Handle{}) {
    if (handle_ != Handle{}) Close(handle_);
    handle_ = Normalized(handle);
  }
  // Gives the handle up without closing it.
  Handle Release() { return std::exchange(handle_, Handle{}); }
  // For functions that hand a new handle out through a pointer (RegOpenKeyEx, BCryptCreateHash).
  Handle* Receive() {
    Reset();
    return &handle_;
  }

 private:
  static Handle Normalized(Handle handle) {
    if constexpr (kInvalidIsEmpty) {
      if (handle == INVALID_HANDLE_VALUE) return Handle{};
    }
    return handle;
  }

  Handle handle_{};
};

namespace close {
inline void Kernel(HANDLE h) { CloseHandle(h); }
inline void Find(HANDLE h) { FindClose(h); }
inline void Key(HKEY h) { RegCloseKey(h); }
inline void Module(HMODULE h) { FreeLibrary(h); }
inline void Sid(PSID h) { FreeSid(h); }
inline void Internet(HINTERNET h) { InternetCloseHandle(h); }
inline void Algorithm(BCRYPT_ALG_HANDLE h) { BCryptCloseAlgorithmProvider(h, 0); }
inline void Hash(BCRYPT_HASH_HANDLE h) { BCryptDestroyHash(h); }
inline void Font(HFONT h) { DeleteObject(h); }
inline void Brush(HBRUSH h) { DeleteObject(h); }
inline void Bitmap(HBITMAP h) { DeleteObject(h); }
inline void MemoryDc(HDC h) { DeleteDC(h); }
inline void Icon(HICON h) { DestroyIcon(h); }
inline void Menu(HMENU h) { DestroyMenu(h); }
inline void ImageList(HIMAGELIST h) { ImageList_Destroy(h); }
// A window may already be gone with its parent.
inline void Window(HWND h) {
  if (IsWindow(h)) DestroyWindow(h);
}
template <typename T>
void LocalMemory(T* p) {
  LocalFree(p);
}
template <typename T>
void HeapMemory(T* p) {
  HeapFree(GetProcessHeap(), 0, p);
}
}  // namespace close

// Kernel objects: files, processes, threads, events, mutexes, jobs, pipes, file mappings.
using ScopedHandle = Scoped<HANDLE, close::Kernel, true>;
// A search of FindFirstFile.
using ScopedFind = Scoped<HANDLE, close::Find, true>;
using ScopedKey = Scoped<HKEY, close::Key>;
using ScopedModule = Scoped<HMODULE, close::Module>;
// A SID of AllocateAndInitializeSid.
using ScopedSid = Scoped<PSID, close::Sid>;
// A WinINet session, connection or request.
using ScopedInternet = Scoped<HINTERNET, close::Internet>;
using ScopedAlgorithm = Scoped<BCRYPT_ALG_HANDLE, close::Algorithm>;
using ScopedHash = Scoped<BCRYPT_HASH_HANDLE, close::Hash>;
using ScopedFont = Scoped<HFONT, close::Font>;
using ScopedBrush = Scoped<HBRUSH, close::Brush>;
using ScopedBitmap = Scoped<HBITMAP, close::Bitmap>;
// A device context of CreateCompatibleDC (not one of GetDC: see WindowDc).
using ScopedMemoryDc = Scoped<HDC, close::MemoryDc>;
using ScopedIcon = Scoped<HICON, close::Icon>;
using ScopedMenu = Scoped<HMENU, close::Menu>;
using ScopedImageList = Scoped<HIMAGELIST, close::ImageList>;
using ScopedWindow = Scoped<HWND, close::Window>;
// Memory the system allocated for the caller with LocalAlloc (CommandLineToArgvW) or on the process
// heap (wine_get_dos_file_name).
template <typename T>
using ScopedLocalMemory = Scoped<T*, close::LocalMemory<T>>;
template <typename T>
using ScopedHeapMemory = Scoped<T*, close::HeapMemory<T>>;

// Both handles CreateProcess hands out.
struct ScopedProcess {
  ScopedProcess() = default;
  explicit ScopedProcess(const PROCESS_INFORMATION& created)
      : process(created.hProcess), thread(created.hThread) {}

  ScopedHandle process;
  ScopedHandle thread;
};

// A COM interface pointer released once; moving it hands the reference over.
template <typename Interface>
class ScopedCom {
 public:
  ScopedCom() = default;
  ScopedCom(const ScopedCom&) = delete;
  ScopedCom& operator=(const ScopedCom&) = delete;
  ScopedCom(ScopedCom&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ScopedCom& operator=(ScopedCom&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ~ScopedCom() { Reset(); }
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

// A window's device context (the whole screen's for no window) for one scope.
class WindowDc {
 public:
  explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The paint of one WM_PAINT, from BeginPaint to EndPaint.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  ~PaintScope() { EndPaint(window_, &paint_); }
  HDC dc() const { return dc_; }
  const RECT& area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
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

}  // namespace qlx::platform::win32
