/*
 * Encodes a line in the language's console code page, then appends CR LF.
 */
#include "console_output.h"

namespace qlx::hostsim {

ConsoleOutput& ConsoleOutput::Line(std::string_view utf8) {
  bytes_ += text::EncodeFromUtf8(utf8, ConsolePage(language_));
  bytes_ += "\r\n";
  return *this;
}

}  // namespace qlx::hostsim
