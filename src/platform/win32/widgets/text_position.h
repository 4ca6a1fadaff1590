#pragma once
// Edit controls count positions in UTF-16 units; the program counts characters.
#include <string>

namespace qlx::widgets::win32 {

int UnitsToCharacters(const std::wstring& text, int units);
int CharactersToUnits(const std::wstring& text, int characters);

}  // namespace qlx::widgets::win32
