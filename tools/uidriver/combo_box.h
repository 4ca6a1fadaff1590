#pragma once
// A combo box of any process: its items and selection, through messages the system carries across.
#include <windows.h>

#include <string>
#include <vector>

namespace qlx::uidriver {

// Throws Failure when the window is not a combo box.
void RequireComboBox(HWND window);
std::vector<std::string> ComboItems(HWND combo, UINT timeoutMs);
std::string ComboItemText(HWND combo, int index, UINT timeoutMs);
int ComboSelection(HWND combo, UINT timeoutMs);

}  // namespace qlx::uidriver
