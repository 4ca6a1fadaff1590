/*
 * Parses the command line that both soak programs share into SoakArguments, and wraps a program's
 * run so that unusable arguments or a thrown std::exception end in exit code 2 with one line on
 * standard error. PrintLine and PrintError put a line and '\n' on the standard handles, and Quoted
 * and QuotedBytes format texts and raw bytes for those report lines.
 */
#include "soak_console.h"

#include <windows.h>

#include <cwchar>
#include <exception>
#include <string>

namespace qlx::soak {
namespace {

// Accepts only a base-10 number that uses up the whole text and is not negative, so an empty text
// or a trailing suffix such as "5x" gives nothing.
std::optional<long long> WholeNumber(const wchar_t* text) {
  wchar_t* end = nullptr;
  const long long value = std::wcstoll(text, &end, 10);
  if (end == text || *end != L'\0' || value < 0) return std::nullopt;
  return value;
}

void WriteLine(DWORD handle, std::string_view line) {
  std::string bytes(line);
  bytes += '\n';
  DWORD written = 0;
  // A report that cannot be written has nowhere else to go; the exit code still tells.
  WriteFile(GetStdHandle(handle), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

std::optional<SoakArguments> ParseSoakArguments(int argc, wchar_t** argv, std::string& error) {
  SoakArguments parsed;
  bool haveCount = false;
  for (int i = 1; i < argc; ++i) {
    const std::wstring argument = argv[i];
    const bool takesValue = argument == L"--seed" || argument == L"--workers";
    // For --seed or --workers the next argument is read as the value; when the flag comes last,
    // the flag's own text is parsed, fails, and is reported as a bad number.
    const std::optional<long long> value = WholeNumber(takesValue && i + 1 < argc ? argv[++i] : argv[i]);
    // The cap keeps every value within int, so the casts to count and workers cannot overflow; the
    // seed is capped to the same range.
    if (!value || *value > 0x7fffffff) {
      error = "not a whole number where one belongs";
      return std::nullopt;
    }
    if (argument == L"--seed") {
      parsed.seed = static_cast<std::uint32_t>(*value);
    } else if (argument == L"--workers") {
      parsed.workers = static_cast<int>(*value);
    } else if (!haveCount) {
      parsed.count = static_cast<int>(*value);
      haveCount = true;
    } else {
      error = "more than one count";
      return std::nullopt;
    }
  }
  // A count of 0 is rejected the same way as no count at all.
  if (!haveCount || parsed.count == 0) {
    error = "a count of at least 1 is needed";
    return std::nullopt;
  }
  if (parsed.workers < 1) {
    error = "at least one worker is needed";
    return std::nullopt;
  }
  return parsed;
}

int RunSoakProgram(int argc, wchar_t** argv, std::string_view name, std::string_view usage,
                   const std::function<int(const SoakArguments&)>& run) {
  std::string error;
  const std::optional<SoakArguments> arguments = ParseSoakArguments(argc, argv, error);
  if (!arguments) {
    PrintError("usage: " + std::string(usage) + " (" + error + ")");
    return 2;
  }
  try {
    return run(*arguments);
  } catch (const std::exception& failure) {
    PrintError(std::string(name) + " could not run: " + failure.what());
    return 2;
  }
}

void PrintLine(std::string_view line) { WriteLine(STD_OUTPUT_HANDLE, line); }
void PrintError(std::string_view line) { WriteLine(STD_ERROR_HANDLE, line); }

// Only tabs are changed; every other byte, line ends included, is copied unchanged between the
// marks.
std::string Quoted(std::string_view text) {
  std::string shown = "«";
  for (char c : text) {
    if (c == '\t') {
      shown += "⇥";
    } else {
      shown += c;
    }
  }
  shown += "»";
  return shown;
}

std::string QuotedBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "«";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x20 up, including 0x7F and every byte of a UTF-8 sequence, are copied as they
    // are, so the Cyrillic in a report stays readable.
    if (byte < 0x20) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    } else {
      shown += c;
    }
  }
  shown += "»";
  return shown;
}

}  // namespace qlx::soak
