#include "remote_buffer.h"

#include <string>

#include "driver_error.h"
#include "window_facts.h"

namespace qlx::uidriver {

RemoteBuffer::RemoteBuffer(HWND window, std::size_t bytes) : size_(bytes) {
  DWORD id = ProcessOf(window);
  process_.Reset(
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION, FALSE, id));
  if (!process_) {
    throw Failure("cannot open process " + std::to_string(id) + " (error " + std::to_string(GetLastError()) + ")");
  }
  BOOL theirs = FALSE;
  BOOL ours = FALSE;
  if (IsWow64Process(process_.get(), &theirs) && IsWow64Process(GetCurrentProcess(), &ours) && theirs != ours) {
    throw Failure("process " + std::to_string(id) + " is not of this driver's pointer size; use a matching build");
  }
  base_ = VirtualAllocEx(process_.get(), nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!base_) throw Failure("cannot reserve memory in process " + std::to_string(id));
}

RemoteBuffer::~RemoteBuffer() {
  if (base_) VirtualFreeEx(process_.get(), base_, 0, MEM_RELEASE);
}

void RemoteBuffer::Write(std::size_t offset, const void* data, std::size_t size) {
  SIZE_T written = 0;
  if (offset + size > size_ || !WriteProcessMemory(process_.get(), At(offset), data, size, &written) ||
      written != size) {
    throw Failure("cannot write into the other process's memory");
  }
}

void RemoteBuffer::Read(std::size_t offset, void* data, std::size_t size) const {
  SIZE_T read = 0;
  if (offset + size > size_ || !ReadProcessMemory(process_.get(), At(offset), data, size, &read) || read != size) {
    throw Failure("cannot read the other process's memory");
  }
}

}  // namespace qlx::uidriver
