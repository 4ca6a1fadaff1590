#pragma once
// The system's Internet connection sharing: one connection shares its Internet with one other (here,
// the hosted network's adapter). Connections are named as the system names them (the names ipconfig
// prints after "adapter"), in UTF-8.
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
};

}  // namespace qlx::platform
