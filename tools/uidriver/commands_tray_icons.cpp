// tray-icons: the icons Wine's notification area shows. The shell keeps no window per icon, but it
// gives each icon a tooltip of its own, owned by the taskbar and covering the icon's cell, whose text
// is the icon's hint; the icons are read from those tooltips.
#include <windows.h>
#include <commctrl.h>

#include <iterator>

#include "command.h"
#include "driver_error.h"
#include "platform/win32/wide_text.h"
#include "remote_buffer.h"
#include "text_format.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

// The remote block: the tool request, then room for its text.
struct ToolQuestion {
  TTTOOLINFOW tool;
  wchar_t text[1024];
};

struct TrayIconTip {
  HWND tooltip;
  RECT cell;  // in the taskbar's client area; empty for an icon the area does not show
  std::string hint;
};

// The tools of one of the shell's tooltips: it copies each into memory of its own process.
std::vector<TrayIconTip> ToolsOf(HWND tooltip, UINT timeoutMs) {
  std::vector<TrayIconTip> tips;
  RemoteBuffer remote(tooltip, sizeof(ToolQuestion));
  auto* asked = static_cast<ToolQuestion*>(remote.At(0));
  const LRESULT count = SendOrFail(tooltip, TTM_GETTOOLCOUNT, 0, 0, timeoutMs);
  for (LRESULT index = 0; index < count; ++index) {
    ToolQuestion question{};
    question.tool.cbSize = sizeof(TTTOOLINFOW);
    question.tool.lpszText = asked->text;
    remote.Write(0, &question, sizeof question);
    if (!SendOrFail(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(asked), timeoutMs)) {
      continue;
    }
    remote.Read(0, &question, sizeof question);
    // A tool whose owner gives its text on request leaves the pointer as it was.
    const bool textHere = question.tool.lpszText == asked->text;
    question.text[std::size(question.text) - 1] = L'\0';
    tips.push_back({tooltip, question.tool.rect, textHere ? platform::win32::Narrow(question.text) : std::string()});
  }
  return tips;
}

void ListTrayIcons(const ParsedArgs& args, std::string& out) {
  const UINT timeoutMs = TimeoutOf(args);
  TopLevelFilter taskbar;
  taskbar.className = "Shell_TrayWnd";
  const HWND bar = ResolveTopLevel(taskbar);
  TopLevelFilter tooltips;
  tooltips.className = "tooltips_class32";
  tooltips.process = ProcessOf(bar);
  for (HWND tooltip : MatchingTopLevels(tooltips)) {
    if (GetWindow(tooltip, GW_OWNER) != bar) continue;
    for (const TrayIconTip& tip : ToolsOf(tooltip, timeoutMs)) {
      const RECT& r = tip.cell;
      out += FormatHandle(tip.tooltip) + "\t" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
             std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) + "\t" + EscapeField(tip.hint) +
             "\n";
    }
  }
}

}  // namespace

void AddTrayIconsCommand(std::vector<Command>& commands) {
  commands.push_back({"tray-icons", "",
                      "the icons the notification area holds, one record each: TOOLTIP X,Y,W,H HINT (the cell in the "
                      "taskbar's client area, empty for an icon not shown)",
                      true, false, 0, {{"--timeout", true}}, ListTrayIcons});
}

}  // namespace qlx::uidriver
