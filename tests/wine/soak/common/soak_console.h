#pragma once
// What both soak programs share: their command line (how many rounds, a seed) and their report on
// standard output, UTF-8 as it is.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qlx::soak {

struct SoakArguments {
  int count = 0;                    // texts sent, or kills made
  std::uint32_t seed = 20240611;    // the same seed draws the same texts and kill moments again
  int workers = 2;                  // feature objects side by side (the injection soak only)
};

// "COUNT [--seed S] [--workers W]"; nothing, with a reason in `error`, for anything else.
std::optional<SoakArguments> ParseSoakArguments(int argc, wchar_t** argv, std::string& error);

// A soak program's whole run: its arguments parsed, then `run`. Exit code 2, with the reason on
// standard error, for arguments it cannot use or a soak that throws; otherwise what `run` returns.
int RunSoakProgram(int argc, wchar_t** argv, std::string_view name, std::string_view usage,
                   const std::function<int(const SoakArguments&)>& run);

// Writes the line and a line end to standard output, or to standard error.
void PrintLine(std::string_view line);
void PrintError(std::string_view line);

// A text as the reports quote it: between « and », each tab shown as ⇥, everything else as it is.
std::string Quoted(std::string_view text);
// Bytes between « and », each byte below 0x20 as \xNN.
std::string QuotedBytes(std::string_view bytes);

}  // namespace qlx::soak
