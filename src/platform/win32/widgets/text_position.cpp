/*
 * Maps positions between UTF-16 units and characters by counting each low surrogate as part of the
 * character before it.
 */
#include "platform/win32/widgets/text_position.h"

namespace qlx::widgets::win32 {
namespace {

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

int UnitsToCharacters(const std::wstring& text, int units) {
  int characters = 0;
  for (int i = 0; i < units && i < static_cast<int>(text.size()); ++i) {
    if (!IsLowSurrogate(text[static_cast<std::size_t>(i)])) ++characters;
  }
  return characters;
}

// With units [a, high, low, b], asking for 2 characters gives 3. A count past the end gives the
// text's size.
int CharactersToUnits(const std::wstring& text, int characters) {
  int units = 0;
  int seen = 0;
  while (units < static_cast<int>(text.size())) {
    if (!IsLowSurrogate(text[static_cast<std::size_t>(units)])) {
      if (seen == characters) break;
      ++seen;
    }
    ++units;
  }
  return units;
}

}  // namespace qlx::widgets::win32
