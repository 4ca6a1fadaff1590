#include "platform/posix/posix_host_names.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

namespace qlx::platform {

std::optional<std::string> PosixHostNames::LookupHostName(std::string_view ipv4) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  const std::string text(ipv4);
  if (inet_pton(AF_INET, text.c_str(), &address.sin_addr) != 1) return std::nullopt;
  char host[NI_MAXHOST];
  // NI_NAMEREQD: an address without a name is no name, not its own dotted text.
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host, sizeof host, nullptr, 0,
                  NI_NAMEREQD) != 0) {
    return std::nullopt;
  }
  return std::string(host);
}

}  // namespace qlx::platform
