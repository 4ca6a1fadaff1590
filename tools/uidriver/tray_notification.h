#pragma once
// What the shell sends a tray icon's owner window when the user works the icon: the callback message
// the icon was added with, its parameters laid out by the icon's version.
#include <windows.h>

#include <string_view>
#include <vector>

namespace qlx::uidriver {

// The window properties a program under test sets on its tray owner window so that the driver can
// find the icon's callback message, id and version (4 when the last is absent).
inline constexpr wchar_t kCallbackProperty[] = L"QlxTrayCallback";
inline constexpr wchar_t kIconIdProperty[] = L"QlxTrayIconId";
inline constexpr wchar_t kVersionProperty[] = L"QlxTrayVersion";

enum class TrayEvent {
  kMove,
  kClick,
  kDoubleClick,
  kRightClick,
  kBalloonShow,
  kBalloonHide,
  kBalloonClick,
  kBalloonTimeout,
};

// Throws UsageError for an unknown name.
TrayEvent ParseTrayEvent(std::string_view name);

struct TrayIcon {
  UINT callbackMessage = 0;
  UINT id = 0;
  UINT version = 4;
};

struct TrayMessage {
  WPARAM wParam;
  LPARAM lParam;
};

// The callback messages the shell sends for the event, in order. Version 4 puts the event and the
// icon id in lParam and the anchor point in wParam; older versions put the id in wParam and the event
// in lParam. Versions above 0 also get NIN_SELECT after a left release and WM_CONTEXTMENU after a
// right release.
std::vector<TrayMessage> TrayMessages(TrayEvent event, const TrayIcon& icon, POINT anchor);

}  // namespace qlx::uidriver
