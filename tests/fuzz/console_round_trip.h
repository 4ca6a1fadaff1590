#pragma once
// What the console fuzz targets share for their round trip: a simulated host drawn from the input is
// printed by the simulator's tools and read back by the program's readers, which must find what was
// written. Each input opens with a byte of switches; its lowest bit picks the console language.
#include <string>
#include <string_view>

#include "host_state.h"
#include "text/code_page.h"

namespace qlx::fuzz {

// The input's first byte (none: all switches off), taken off the input.
inline unsigned char TakeSwitches(std::string_view& input) {
  if (input.empty()) return 0;
  const auto switches = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return switches;
}

inline bool Switch(unsigned char switches, int bit) { return (switches >> bit & 1) != 0; }

inline hostsim::Language ConsoleLanguageOf(unsigned char switches) {
  return Switch(switches, 0) ? hostsim::Language::English : hostsim::Language::Russian;
}

// A text as a console of that language shows it: characters its code page cannot hold become '?'.
inline std::string AsConsoleShows(std::string_view utf8, hostsim::Language language) {
  const text::CodePage page = hostsim::ConsolePage(language);
  return text::DecodeToUtf8(text::EncodeFromUtf8(utf8, page), page);
}

}  // namespace qlx::fuzz
