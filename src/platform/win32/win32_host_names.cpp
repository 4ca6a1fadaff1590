// inet_addr and gethostbyaddr are the plain IPv4 calls the lookup needs; newer compilers warn about
// them, which is no reason to take the wider calls here.
#ifndef _WINSOCK_DEPRECATED_NO_WARNINGS
#define _WINSOCK_DEPRECATED_NO_WARNINGS
#endif
#include "platform/win32/win32_host_names.h"

#include <winsock2.h>
#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {
namespace {

constexpr WORD kWinsockVersion = 0x0101;

// Host names come back in the system's ANSI code page.
std::string AnsiToUtf8(const char* ansi) {
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
  if (length <= 1) return std::string();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), length);
  wide.resize(static_cast<size_t>(length - 1));
  return Narrow(wide);
}

}  // namespace

Win32HostNames::Win32HostNames() {
  WSADATA data;
  started_ = WSAStartup(kWinsockVersion, &data) == 0;
}

Win32HostNames::~Win32HostNames() {
  if (started_) WSACleanup();
}

std::optional<std::string> Win32HostNames::LookupHostName(std::string_view ipv4) {
  if (!started_) return std::nullopt;
  const std::string text(ipv4);
  const unsigned long address = inet_addr(text.c_str());
  if (address == INADDR_NONE) return std::nullopt;
  const hostent* host = gethostbyaddr(reinterpret_cast<const char*>(&address), sizeof address, AF_INET);
  if (host == nullptr || host->h_name == nullptr) return std::nullopt;
  std::string name = AnsiToUtf8(host->h_name);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace qlx::platform::win32
