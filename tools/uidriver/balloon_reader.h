#pragma once
// The balloons the notification area shows. The shell draws them as balloon-style tooltip windows of
// its own process, so their title and text are read from those windows, whoever asked for them.
#include <windows.h>

#include <string>
#include <vector>

namespace qlx::uidriver {

struct ShownBalloon {
  HWND window = nullptr;
  std::string title;
  std::string text;
};

// Every visible balloon on the desktop, in z-order (the newest first).
std::vector<ShownBalloon> VisibleBalloons(UINT timeoutMs);

}  // namespace qlx::uidriver
