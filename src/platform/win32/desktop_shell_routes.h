#pragma once
// The two ways the program can open an address: asking the desktop shell's process (Explorer) through
// its automation interfaces, which starts the handler with the logged-on user's ordinary rights, and
// the shell's "open" verb from this process. Call from a thread with COM initialised.
#include "platform/address_routes.h"

namespace qlx::platform::win32 {

class DesktopShellRoutes final : public platform::AddressRoutes {
 public:
  bool ThroughDesktopShell(std::string_view url) override;
  bool ThroughThisProcess(std::string_view url) override;
};

}  // namespace qlx::platform::win32
