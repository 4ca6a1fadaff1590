#pragma once
#include "platform/host_names.h"

namespace qlx::platform::win32 {

// Reverse lookups through Winsock. The sockets library is started once, with the resolver, and
// released with it.
class Win32HostNames final : public platform::HostNameResolver {
 public:
  Win32HostNames();
  ~Win32HostNames() override;
  Win32HostNames(const Win32HostNames&) = delete;
  Win32HostNames& operator=(const Win32HostNames&) = delete;

  std::optional<std::string> LookupHostName(std::string_view ipv4) override;

 private:
  bool started_ = false;
};

}  // namespace qlx::platform::win32
