#pragma once
// The program runs as administrator, and whatever it starts inherits that: a browser opened directly
// from it would browse the web with an administrator's rights. An address therefore goes to the shell
// of the logged-on user's desktop, which opens it with that user's ordinary rights. Only where that
// shell cannot be asked (no desktop shell runs, or it lacks the interface) is the address opened from
// the program's own process, as before.
#include <string_view>

namespace qlx::platform {

class AddressRoutes {
 public:
  virtual ~AddressRoutes() = default;
  // Asks the desktop shell's own process to open the address; false when it could not be asked.
  virtual bool ThroughDesktopShell(std::string_view url) = 0;
  // Opens the address from this process; false when nothing could be started.
  virtual bool ThroughThisProcess(std::string_view url) = 0;
};

enum class AddressRoute { DesktopShell, ThisProcess, None };

// The route that opened the address: the desktop shell when it can be asked, this process otherwise;
// None when neither started anything.
inline AddressRoute OpenThroughFirstRoute(AddressRoutes& routes, std::string_view url) {
  if (routes.ThroughDesktopShell(url)) return AddressRoute::DesktopShell;
  if (routes.ThroughThisProcess(url)) return AddressRoute::ThisProcess;
  return AddressRoute::None;
}

// How the trace names the route.
inline std::string_view RouteName(AddressRoute route) {
  switch (route) {
    case AddressRoute::DesktopShell:
      return "through the desktop shell, with the logged-on user's rights";
    case AddressRoute::ThisProcess:
      return "from this process: the desktop shell could not be asked";
    case AddressRoute::None:
      return "not opened: neither the desktop shell nor this process could start it";
  }
  return {};
}

}  // namespace qlx::platform
