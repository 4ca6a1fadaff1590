#pragma once
// A model of what happens to a line given to `cmd /c LINE` on its way to the program it starts: cmd's
// percent expansion, its escapes, quotes and redirection, then the splitting of the program's command
// line into argv by the C runtime. It accepts the simple commands this program runs (one external
// program, optionally "> NAME") and reports everything else as an error, together with constructs on
// which real interpreters and runtimes disagree, so that a test over it fails where the real thing
// might go wrong.
//
//   ParsedCommand c = ParseCmdLine("netsh wlan set hostednetwork ssid=QLX-a^&b > QLX");
//   // c.program == "netsh", c.arguments == {"wlan", "set", "hostednetwork", "ssid=QLX-a&b"},
//   // c.outputFile == "QLX", c.error empty
//
// Delayed expansion is off, as the program's runner starts cmd with /v:off; ! is then an ordinary
// character. Text is UTF-8 throughout; only ASCII characters have a meaning to either layer.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qlx::testing {

struct ParsedCommand {
  std::string program;                 // the command name, quotes removed ("netsh")
  std::vector<std::string> arguments;  // argv[1] onwards, as the program's C runtime builds them
  std::string outputFile;              // target of "> NAME" or "1> NAME"; empty without redirection
  std::string error;                   // why the line is not a plain command; empty when it is
  bool ok() const { return error.empty(); }
};

// Variables that %NAME% expands (names compare without regard to case). A variable that expands is
// substituted by its whole value; substring and replacement forms (%NAME:~1,2%) are not applied, it
// is enough that the text changes.
using CmdEnvironment = std::map<std::string, std::string>;

// PATH, windir, USERNAME, TEMP and the like, plus cmd's dynamic ones (CD, DATE, RANDOM, ...).
const CmdEnvironment& TypicalCmdEnvironment();

ParsedCommand ParseCmdLine(std::string_view line);
ParsedCommand ParseCmdLine(std::string_view line, const CmdEnvironment& environment);

}  // namespace qlx::testing
