#pragma once
// The report of the argument-dumping helper (runner_dump_args.cpp, also built as the soak's netsh
// stand-in), written there and read back here: every argument as UTF-8 followed by a NUL byte, first
// as the C runtime handed them to wmain, then, after the shell-list mark, as CommandLineToArgvW splits
// the raw command line. In a record of several runs each report ends with the run-end mark.
#include <string>
#include <string_view>
#include <vector>

namespace qlx::testing {

using Arguments = std::vector<std::string>;

inline constexpr std::string_view kShellListMark = "\x01\n";
inline constexpr std::string_view kRunEndMark = "\x02\n";

// Set, the helper appends its report to the file this names (relative to its working directory) and
// writes the bytes of the file named by kDumpAnswerVariable to standard output, as the program it
// stands in for would answer. Unset, the report goes to standard output.
inline constexpr wchar_t kDumpRecordVariable[] = L"QLX_ARGS_RECORD";
inline constexpr wchar_t kDumpAnswerVariable[] = L"QLX_ARGS_ANSWER";

struct DumpedArguments {
  Arguments runtime;  // as wmain received them
  Arguments shell;    // as CommandLineToArgvW split the command line

  bool operator==(const DumpedArguments&) const = default;
};

// Every run of a report or record, in order. A report without a run-end mark counts as one run; an
// argument cut off before its NUL byte is dropped, so a torn report never reads as a whole one.
inline std::vector<DumpedArguments> ReadDumpedRuns(std::string_view record) {
  std::vector<DumpedArguments> runs;
  DumpedArguments run;
  Arguments* current = &run.runtime;
  bool open = false;
  size_t start = 0;
  while (start < record.size()) {
    open = true;
    if (record.substr(start, kShellListMark.size()) == kShellListMark) {
      current = &run.shell;
      start += kShellListMark.size();
      continue;
    }
    if (record.substr(start, kRunEndMark.size()) == kRunEndMark) {
      runs.push_back(std::move(run));
      run = {};
      current = &run.runtime;
      open = false;
      start += kRunEndMark.size();
      continue;
    }
    const size_t end = record.find('\0', start);
    if (end == std::string_view::npos) break;
    current->emplace_back(record.substr(start, end - start));
    start = end + 1;
  }
  if (open) runs.push_back(std::move(run));
  return runs;
}

// The one run of a helper's standard output; empty lists when it wrote nothing.
inline DumpedArguments ReadDumpedReport(std::string_view report) {
  std::vector<DumpedArguments> runs = ReadDumpedRuns(report);
  return runs.empty() ? DumpedArguments{} : std::move(runs.front());
}

}  // namespace qlx::testing
