#include "win32/state_change_event.h"

#include <windows.h>

#include <cstdint>

#include "net_text.h"

namespace qlx::hostsim {

std::wstring StateChangeEventName(const std::string& statePath) {
  // Windows paths ignore case; a hash keeps the name within the limits of an object name.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : AsciiLower(statePath)) hash = (hash ^ (c == '/' ? '\\' : c)) * 1099511628211ull;
  static const wchar_t digits[] = L"0123456789abcdef";
  std::wstring name = L"Local\\qlx-hostsim-state-";
  for (int shift = 60; shift >= 0; shift -= 4) name += digits[(hash >> shift) & 0xf];
  return name;
}

void AnnounceStateChange(const std::string& statePath) {
  const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, StateChangeEventName(statePath).c_str());
  if (!event) return;
  SetEvent(event);
  CloseHandle(event);
}

}  // namespace qlx::hostsim
