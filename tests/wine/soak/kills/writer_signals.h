#pragma once
// How the writer and the soak that kills it talk: an event the writer sets after its first batch, and
// a count of its finished batches in memory both share, read after the kill to show where in the
// writer's run the kill fell. Both are named from one base that the soak hands the writer.
#include <windows.h>

#include <string>

#include "platform/win32/scoped_handles.h"

namespace qlx::soak {

std::wstring StartedEventName(const std::wstring& base);

class SharedBatchCount {
 public:
  // The soak makes it, the writer opens it; empty on failure.
  static SharedBatchCount Make(const std::wstring& base);
  static SharedBatchCount Open(const std::wstring& base);

  SharedBatchCount(SharedBatchCount&& other) noexcept;
  SharedBatchCount& operator=(SharedBatchCount&&) = delete;
  SharedBatchCount(const SharedBatchCount&) = delete;
  SharedBatchCount& operator=(const SharedBatchCount&) = delete;
  ~SharedBatchCount();

  explicit operator bool() const { return count_ != nullptr; }
  void Add() { InterlockedIncrement(count_); }
  LONG Read() const { return InterlockedCompareExchange(count_, 0, 0); }
  void Reset() { InterlockedExchange(count_, 0); }

 private:
  SharedBatchCount(platform::win32::ScopedHandle mapping, DWORD access);

  platform::win32::ScopedHandle mapping_;
  LONG volatile* count_ = nullptr;
};

}  // namespace qlx::soak
