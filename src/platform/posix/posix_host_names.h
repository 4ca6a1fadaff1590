#pragma once
#include "platform/host_names.h"

namespace qlx::platform {

// Reverse lookups through the system resolver (getnameinfo), for native runs of the program.
class PosixHostNames final : public HostNameResolver {
 public:
  std::optional<std::string> LookupHostName(std::string_view ipv4) override;
};

}  // namespace qlx::platform
