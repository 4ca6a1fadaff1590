#pragma once
// Saves what the screen shows of a window as a 24-bit BMP, for looking at a test form.
#include <windows.h>

#include <string>

namespace qlx::widgets::wine_test {

bool SaveWindowPicture(HWND window, const std::wstring& path);

}  // namespace qlx::widgets::wine_test
