#include "tray_notification.h"

#include <shellapi.h>

#include <string>

#include "driver_error.h"

namespace qlx::uidriver {

TrayEvent ParseTrayEvent(std::string_view name) {
  struct Named {
    std::string_view name;
    TrayEvent event;
  };
  static constexpr Named kEvents[] = {
      {"move", TrayEvent::kMove},
      {"click", TrayEvent::kClick},
      {"double-click", TrayEvent::kDoubleClick},
      {"right-click", TrayEvent::kRightClick},
      {"balloon-show", TrayEvent::kBalloonShow},
      {"balloon-hide", TrayEvent::kBalloonHide},
      {"balloon-click", TrayEvent::kBalloonClick},
      {"balloon-timeout", TrayEvent::kBalloonTimeout},
  };
  for (const Named& named : kEvents) {
    if (named.name == name) return named.event;
  }
  throw UsageError("unknown tray event \"" + std::string(name) +
                   "\": move, click, double-click, right-click, balloon-show, balloon-hide, balloon-click or "
                   "balloon-timeout");
}

namespace {

std::vector<UINT> ShellSequence(TrayEvent event, UINT version) {
  bool modern = version > 0;
  switch (event) {
    case TrayEvent::kMove:
      return {WM_MOUSEMOVE};
    case TrayEvent::kClick:
      if (modern) return {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, NIN_SELECT};
      return {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP};
    case TrayEvent::kDoubleClick:
      if (modern) {
        return {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, NIN_SELECT, WM_LBUTTONDBLCLK, WM_LBUTTONUP, NIN_SELECT};
      }
      return {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    case TrayEvent::kRightClick:
      if (modern) return {WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU};
      return {WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP};
    case TrayEvent::kBalloonShow:
      return {NIN_BALLOONSHOW};
    case TrayEvent::kBalloonHide:
      return {NIN_BALLOONHIDE};
    case TrayEvent::kBalloonClick:
      return {NIN_BALLOONUSERCLICK};
    case TrayEvent::kBalloonTimeout:
      return {NIN_BALLOONTIMEOUT};
  }
  return {};
}

}  // namespace

std::vector<TrayMessage> TrayMessages(TrayEvent event, const TrayIcon& icon, POINT anchor) {
  std::vector<TrayMessage> messages;
  for (UINT code : ShellSequence(event, icon.version)) {
    if (icon.version >= 4) {
      messages.push_back({MAKEWPARAM(anchor.x, anchor.y), MAKELPARAM(code, icon.id)});
    } else {
      messages.push_back({icon.id, static_cast<LPARAM>(code)});
    }
  }
  return messages;
}

}  // namespace qlx::uidriver
