#include "balloon_reader.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "message_send.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "remote_buffer.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

// The remote block: the title request, then room for the title (the shell keeps at most 63 characters
// of it, so this is plenty).
constexpr std::size_t kTitleOffset = 64;
constexpr std::size_t kMaxTitleChars = 256;
static_assert(sizeof(TTGETTITLE) <= kTitleOffset);
// How far into a tooltip's state block the title pointer is looked for.
constexpr std::size_t kStateScanBytes = 4096;

bool IsBalloon(HWND window) {
  return IsWindowVisible(window) && (GetWindowLongPtrW(window, GWL_STYLE) & TTS_BALLOON) != 0;
}

// Reads through the process handle, so that a bad address fails instead of faulting.
bool ReadFrom(HANDLE process, const void* at, void* into, std::size_t size) {
  SIZE_T read = 0;
  return ReadProcessMemory(process, at, into, size, &read) && read == size;
}

std::optional<std::wstring> ReadWideString(HANDLE process, const void* at) {
  const auto* cursor = static_cast<const wchar_t*>(at);
  std::wstring text;
  while (text.size() < kMaxTitleChars) {
    wchar_t c = 0;
    if (!ReadFrom(process, cursor + text.size(), &c, sizeof c)) return std::nullopt;
    if (c == 0) return text;
    text.push_back(c);
  }
  return std::nullopt;
}

// The title as the tooltip reports it: it writes it into memory of its own process.
std::string AskedTitle(HWND balloon, UINT timeoutMs) {
  RemoteBuffer remote(balloon, kTitleOffset + kMaxTitleChars * sizeof(wchar_t));
  TTGETTITLE request{};
  request.dwSize = sizeof request;
  request.cch = static_cast<UINT>(kMaxTitleChars);
  request.pszTitle = static_cast<wchar_t*>(remote.At(kTitleOffset));
  const wchar_t nothing = 0;
  remote.Write(kTitleOffset, &nothing, sizeof nothing);
  remote.Write(0, &request, sizeof request);
  SendOrFail(balloon, TTM_GETTITLE, 0, reinterpret_cast<LPARAM>(remote.At(0)), timeoutMs);
  std::wstring title(kMaxTitleChars, L'\0');
  remote.Read(kTitleOffset, title.data(), title.size() * sizeof(wchar_t));
  title.resize(std::min(title.find(L'\0'), title.size()));
  return platform::win32::Narrow(title);
}

// Wine's tooltips do not answer TTM_GETTITLE. They keep their state in a block whose address is in
// the window's extra bytes and whose first field is the window itself, with a pointer to the title
// at a fixed place. That place is found on a tooltip of our own with a known title, so no layout is
// assumed; nothing when our tooltip does not show that shape.
std::optional<std::size_t> TitleSlotInState() {
  static const std::optional<std::size_t> slot = []() -> std::optional<std::size_t> {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    const platform::win32::ScopedWindow window(CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_BALLOON, 0,
                                                               0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    if (!window) return std::nullopt;
    const HWND probe = window.get();
    static constexpr wchar_t kProbeTitle[] = L"uidriver title probe";
    SendMessageW(probe, TTM_SETTITLEW, TTI_NONE, reinterpret_cast<LPARAM>(kProbeTitle));
    const auto* state = reinterpret_cast<const char*>(GetWindowLongPtrW(probe, 0));
    HANDLE self = GetCurrentProcess();
    HWND first = nullptr;
    std::optional<std::size_t> found;
    if (state && ReadFrom(self, state, &first, sizeof first) && first == probe) {
      for (std::size_t offset = sizeof(HWND); offset < kStateScanBytes && !found; offset += sizeof(void*)) {
        const void* pointer = nullptr;
        if (!ReadFrom(self, state + offset, &pointer, sizeof pointer)) break;
        if (pointer == nullptr || pointer == kProbeTitle) continue;
        if (ReadWideString(self, pointer) == std::wstring(kProbeTitle)) found = offset;
      }
    }
    return found;
  }();
  return slot;
}

// The title read from the shell's tooltip state, where the slot is known and the block checks out.
std::optional<std::string> TitleFromState(HWND balloon) {
  const std::optional<std::size_t> slot = TitleSlotInState();
  const auto* state = reinterpret_cast<const char*>(GetWindowLongPtrW(balloon, 0));
  if (!slot || !state) return std::nullopt;
  platform::win32::ScopedHandle process(
      OpenProcess(PROCESS_VM_READ | PROCESS_QUERY_INFORMATION, FALSE, ProcessOf(balloon)));
  if (!process) return std::nullopt;
  HWND first = nullptr;
  const void* pointer = nullptr;
  if (!ReadFrom(process.get(), state, &first, sizeof first) || first != balloon ||
      !ReadFrom(process.get(), state + *slot, &pointer, sizeof pointer)) {
    return std::nullopt;
  }
  if (pointer == nullptr) return std::string();  // a balloon without a title
  const std::optional<std::wstring> title = ReadWideString(process.get(), pointer);
  if (!title) return std::nullopt;
  return platform::win32::Narrow(*title);
}

std::string TitleOf(HWND balloon, UINT timeoutMs) {
  std::string title = AskedTitle(balloon, timeoutMs);
  if (!title.empty()) return title;
  return TitleFromState(balloon).value_or(std::string());
}

}  // namespace

std::vector<ShownBalloon> VisibleBalloons(UINT timeoutMs) {
  TopLevelFilter tooltips;
  tooltips.className = std::string(TOOLTIPS_CLASSA);
  std::vector<ShownBalloon> balloons;
  for (HWND window : MatchingTopLevels(tooltips)) {
    if (!IsBalloon(window)) continue;
    balloons.push_back({window, TitleOf(window, timeoutMs), TextOf(window, timeoutMs)});
  }
  return balloons;
}

}  // namespace qlx::uidriver
