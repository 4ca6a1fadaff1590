/*
 * Names the writer's started event and its batch counter from one base. The counter is a single
 * LONG in a named file mapping: Make creates it, and Open attaches to it with write access. Either
 * one gives an empty object when the mapping or its view fails.
 */
#include "writer_signals.h"

#include <utility>

namespace qlx::soak {
namespace {

std::wstring BatchCountName(const std::wstring& base) { return base + L"-batches"; }

}  // namespace

std::wstring StartedEventName(const std::wstring& base) { return base + L"-started"; }

SharedBatchCount SharedBatchCount::Make(const std::wstring& base) {
  // INVALID_HANDLE_VALUE backs the mapping with the paging file, sized for one LONG; a newly made
  // mapping starts zeroed.
  return SharedBatchCount(platform::win32::ScopedHandle(CreateFileMappingW(
                              INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG),
                              BatchCountName(base).c_str())),
                          FILE_MAP_ALL_ACCESS);
}

SharedBatchCount SharedBatchCount::Open(const std::wstring& base) {
  return SharedBatchCount(
      platform::win32::ScopedHandle(OpenFileMappingW(FILE_MAP_WRITE, FALSE, BatchCountName(base).c_str())),
      FILE_MAP_WRITE);
}

SharedBatchCount::SharedBatchCount(platform::win32::ScopedHandle mapping, DWORD access)
    : mapping_(std::move(mapping)) {
  // Without a handle no view is mapped, so count_ stays null and the object tests false.
  if (mapping_) count_ = static_cast<LONG volatile*>(MapViewOfFile(mapping_.get(), access, 0, 0, sizeof(LONG)));
}

// Taking count_ leaves the source null, so only one object unmaps the view.
SharedBatchCount::SharedBatchCount(SharedBatchCount&& other) noexcept
    : mapping_(std::move(other.mapping_)), count_(std::exchange(other.count_, nullptr)) {}

SharedBatchCount::~SharedBatchCount() {
  // const_cast drops volatile for the call.
  if (count_) UnmapViewOfFile(const_cast<LONG*>(count_));
}

}  // namespace qlx::soak
