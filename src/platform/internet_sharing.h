#pragma once
// The system's Internet connection sharing: one connection shares its Internet with one other (here,
// the hosted network's adapter). Connections are named as the system names them (the names ipconfig
// prints after "adapter"), in UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace qlx::platform {

enum class SharingResult {
  Done,
  Unavailable,      // the system has no usable sharing manager (not installed, not registered)
  NoRights,         // the system refused: administrator rights needed
  PublicNotFound,   // no connection of the public name
  PrivateNotFound,  // no connection of the private name
  Failed,           // any other refusal
};

class InternetSharingService {
 public:
  virtual ~InternetSharingService() = default;
  // Shares the Internet of `publicConnection` with `privateConnection`; sharing set on any other
  // connection is removed first, as the system allows only one such pair.
  virtual SharingResult Share(std::string_view publicConnection, std::string_view privateConnection) = 0;
  // Removes sharing from every connection that has it.
  virtual SharingResult StopSharing() = 0;
  // The connection whose Internet is shared now (the public side of the pair); nothing when none is,
  // or when the system cannot say.
  virtual std::optional<std::string> SharedConnection() = 0;
};

}  // namespace qlx::platform
