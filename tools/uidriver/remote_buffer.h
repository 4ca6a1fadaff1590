#pragma once
// A block of memory inside another process, for messages whose arguments point at structures
// (the list view's item and column requests): the target writes its answer there and we read it back.
#include <windows.h>

#include <cstddef>

#include "platform/win32/scoped_handles.h"

namespace qlx::uidriver {

class RemoteBuffer {
 public:
  // Opens the process that owns `window` and reserves `bytes` there; throws Failure when it cannot,
  // or when that process has another pointer size (its structures would not match ours).
  RemoteBuffer(HWND window, std::size_t bytes);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  void Write(std::size_t offset, const void* data, std::size_t size);
  void Read(std::size_t offset, void* data, std::size_t size) const;
  // The address of `offset` as the other process sees it.
  void* At(std::size_t offset) const { return static_cast<char*>(base_) + offset; }
  std::size_t size() const { return size_; }

 private:
  platform::win32::ScopedHandle process_;
  void* base_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace qlx::uidriver
