#include "combo_box.h"

#include <algorithm>

#include "driver_error.h"
#include "message_send.h"
#include "platform/win32/wide_text.h"
#include "window_facts.h"

namespace qlx::uidriver {

void RequireComboBox(HWND window) {
  if (!IsKindOf(window, "ComboBox")) {
    throw Failure("window " + FormatHandle(window) + " is a " + ClassNameOf(window) + ", not a combo box");
  }
}

std::string ComboItemText(HWND combo, int index, UINT timeoutMs) {
  LRESULT length = SendOrFail(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0, timeoutMs);
  if (length == CB_ERR) throw Failure("combo box " + FormatHandle(combo) + " has no item " + std::to_string(index));
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied =
      SendOrFail(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()), timeoutMs);
  if (copied == CB_ERR) throw Failure("combo box " + FormatHandle(combo) + " has no item " + std::to_string(index));
  text.resize(static_cast<size_t>(std::min(copied, length)));
  return platform::win32::Narrow(text);
}

std::vector<std::string> ComboItems(HWND combo, UINT timeoutMs) {
  RequireComboBox(combo);
  LRESULT count = SendOrFail(combo, CB_GETCOUNT, 0, 0, timeoutMs);
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(ComboItemText(combo, i, timeoutMs));
  return items;
}

int ComboSelection(HWND combo, UINT timeoutMs) {
  RequireComboBox(combo);
  LRESULT selected = SendOrFail(combo, CB_GETCURSEL, 0, 0, timeoutMs);
  return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

}  // namespace qlx::uidriver
