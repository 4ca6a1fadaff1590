#pragma once
// The reverse name lookup of an IPv4 address (the name the network knows a device by).
#include <optional>
#include <string>
#include <string_view>

namespace qlx::platform {

class HostNameResolver {
 public:
  virtual ~HostNameResolver() = default;
  // Nothing when the text is no IPv4 address or the lookup finds no name.
  virtual std::optional<std::string> LookupHostName(std::string_view ipv4) = 0;
};

}  // namespace qlx::platform
