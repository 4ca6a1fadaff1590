#pragma once
// What the program asks of the desktop beyond its own windows: opening an address in the user's
// default browser, and switching the input to the US English keyboard layout (the network key is
// typed in Latin letters and digits).
#include <string_view>

namespace qlx::platform {

class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  // Opens the address with the system's default handler, started with the logged-on user's own rights
  // where the desktop shell can be asked to; false when nothing could be started.
  virtual bool OpenAddress(std::string_view url) = 0;
  // Loads the US English layout (the system hands back the same one when it is loaded already) and
  // makes it the active input layout. False when the system refused.
  virtual bool ActivateUsKeyboardLayout() = 0;
};

}  // namespace qlx::platform
