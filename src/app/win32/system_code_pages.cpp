/*
 * Maps the system's ANSI and OEM code page numbers to the program's code pages. Any number that
 * CodePageFromNumber does not know gets a fixed fallback.
 */
#include "app/win32/system_code_pages.h"

#include <windows.h>

namespace qlx::platform::win32 {

text::CodePage CodePageOrFallback(unsigned number, text::CodePage fallback) {
  return text::CodePageFromNumber(number).value_or(fallback);
}

text::CodePage SystemAnsiCodePage() { return CodePageOrFallback(GetACP(), text::CodePage::Cp1252); }

text::CodePage SystemOemCodePage() { return CodePageOrFallback(GetOEMCP(), text::CodePage::Cp437); }

}  // namespace qlx::platform::win32
