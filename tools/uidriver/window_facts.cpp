#include "window_facts.h"

#include <algorithm>
#include <vector>

#include "message_send.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "text_format.h"

namespace qlx::uidriver {

using platform::win32::Narrow;
using platform::win32::ScopedHandle;

std::string FormatHandle(HWND window) { return HexNumber(reinterpret_cast<std::uintptr_t>(window), 8); }

std::string ClassNameOf(HWND window) {
  wchar_t name[256] = {};
  int length = GetClassNameW(window, name, 256);
  return Narrow(std::wstring_view(name, static_cast<size_t>(std::max(length, 0))));
}

std::string BaseClassOf(HWND window) {
  wchar_t name[256] = {};
  UINT length = RealGetWindowClassW(window, name, 256);
  if (length == 0) return ClassNameOf(window);
  return Narrow(std::wstring_view(name, length));
}

namespace {

// Class names are ASCII; only ASCII letters fold.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                           [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
  return found != text.end();
}

}  // namespace

bool IsKindOf(HWND window, std::string_view kind) {
  return ContainsIgnoringCase(ClassNameOf(window), kind) || ContainsIgnoringCase(BaseClassOf(window), kind);
}

bool AnswersAsButton(HWND window, UINT timeoutMs) {
  if (IsKindOf(window, "Button")) return true;
  // A toolkit's own button class keeps the button's behaviour, and says so to dialog navigation.
  auto code = SendOrFail(window, WM_GETDLGCODE, 0, 0, timeoutMs);
  return (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) != 0;
}

std::string CaptionOf(HWND window) {
  int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return Narrow(text);
}

std::string TextOf(HWND window, UINT timeoutMs, bool skipHung) {
  auto length = static_cast<size_t>(SendOrFail(window, WM_GETTEXTLENGTH, 0, 0, timeoutMs, skipHung));
  // The length may be an upper bound (and the text may grow meanwhile); the copy reports the truth.
  std::wstring text(length + 1, L'\0');
  auto copied = static_cast<size_t>(SendOrFail(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                               reinterpret_cast<LPARAM>(text.data()), timeoutMs, skipHung));
  text.resize(std::min(copied, length));
  return Narrow(text);
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::string ProgramOf(HWND window) {
  ScopedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, ProcessOf(window)));
  if (!process) return {};
  std::vector<wchar_t> path(MAX_PATH * 4);
  DWORD size = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameW(process.get(), 0, path.data(), &size)) return {};
  std::wstring_view full(path.data(), size);
  size_t slash = full.find_last_of(L"\\/");
  return Narrow(slash == std::wstring_view::npos ? full : full.substr(slash + 1));
}

bool IsTopLevel(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0; }

namespace {

Box FromRect(const RECT& r) { return Box{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

Box WindowBox(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return FromRect(r);
}

Box ClientBoxOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return FromRect(r);
}

Box BoxInParent(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  HWND parent = IsTopLevel(window) ? nullptr : GetParent(window);
  if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return FromRect(r);
}

std::string FormatBox(const Box& box, char separator) {
  std::string s = std::to_string(box.x);
  for (long value : {box.y, box.width, box.height}) {
    s += separator;
    s += std::to_string(value);
  }
  return s;
}

std::string WindowRecord(HWND window, UINT timeoutMs) {
  // A top-level window's id slot holds its menu, which means nothing here.
  long long id = IsTopLevel(window) ? 0 : static_cast<long long>(GetWindowLongPtrW(window, GWLP_ID));
  std::string text;
  try {
    text = TextOf(window, timeoutMs, true);
  } catch (const std::exception&) {
    text = CaptionOf(window);  // a window too busy to answer still has its caption
  }
  std::string record = FormatHandle(window);
  record += '\t' + std::to_string(ProcessOf(window));
  record += '\t' + std::to_string(id);
  record += '\t' + EscapeField(ClassNameOf(window));
  record += '\t' + EscapeField(text);
  record += '\t' + std::string(IsWindowVisible(window) ? "1" : "0");
  record += '\t' + std::string(IsWindowEnabled(window) ? "1" : "0");
  record += '\t' + FormatBox(WindowBox(window), ',');
  return record;
}

}  // namespace qlx::uidriver
