#pragma once
// How a fault set for a program spoils one run of it.
#include <optional>
#include <string>
#include <string_view>

#include "console_command.h"

namespace qlx::hostsim {

// The fault set for a program, or null. A fault with runs left counts one run down and disappears
// after its last run.
std::optional<Fault> TakeFault(HostState& state, std::string_view program);

// Bytes that look like console output (lines with CR LF) but match nothing a reader looks for.
std::string GarbageOutput();

// The first `lines` lines of the output, each with its line end.
std::string FirstLines(std::string_view output, std::int64_t lines);

}  // namespace qlx::hostsim
