#pragma once
// The system's code pages as the program needs them: the ANSI page the settings file is written in,
// and the OEM page the console tools write their output in.
#include "text/code_page.h"

namespace qlx::platform::win32 {

// The page for a number the system reported; one the program has no table for becomes the fallback.
text::CodePage CodePageOrFallback(unsigned number, text::CodePage fallback);

// GetACP, or 1252 for a page without a table.
text::CodePage SystemAnsiCodePage();
// GetOEMCP, or 437 for a page without a table.
text::CodePage SystemOemCodePage();

}  // namespace qlx::platform::win32
