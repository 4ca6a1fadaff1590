/*
 * Runs one command line. The first word picks help or a registered command, and the remaining
 * words go to RunCommand. Exceptions become exit codes: UsageError gives 2, Failure and any other
 * std::exception give 1, and the reason goes into err. HelpText builds the command list from
 * AllCommands, so every registered command appears there with its usage and summary.
 */
#include "driver.h"

#include "command.h"
#include "driver_error.h"

namespace qlx::uidriver {

std::string HelpText() {
  std::string text =
      "usage: uidriver COMMAND [OPTIONS]\n"
      "Drives the windows of another program from outside, for tests.\n"
      "Exit code 0: done; 1: not found, refused or timed out (reason on stderr); 2: bad command line.\n"
      "\n"
      "WINDOW options (hidden windows count too):\n"
      "  --hwnd H | --caption TEXT | --caption-has TEXT | --class NAME | --exe NAME.exe | --pid N\n"
      "  [--message-only] [--index N]          a top-level window, the Nth (from 0) of those that match\n"
      "  --child-class NAME | --child-text TEXT | --child-text-has TEXT | --child-id N [--child-index N]\n"
      "                                        then one of its descendants\n"
      "  --timeout MS                          how long a window may take to answer (10000)\n"
      "\n"
      "Records (list, children): HWND PID ID CLASS TEXT VISIBLE ENABLED X,Y,W,H, tab-separated;\n"
      "tab, line breaks and backslash inside a field are written \\t \\n \\r \\\\.\n"
      "\n"
      "Commands:\n";
  // Each command takes two lines: its name and usage, then its summary indented by six spaces.
  for (const Command& command : AllCommands()) {
    text += "  " + std::string(command.name) + " " + std::string(command.usage) + "\n";
    text += "      " + std::string(command.summary) + "\n";
  }
  return text;
}

int RunDriver(const std::vector<std::string>& words, std::string& out, std::string& err) {
  if (words.empty()) {
    err = "no command; uidriver --help lists them";
    return kExitUsage;
  }
  // Help is recognised only as the first word. A later "--help" is passed to the command like any
  // other word.
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    out = HelpText();
    return kExitSuccess;
  }
  const Command* command = FindCommand(words[0]);
  if (!command) {
    err = "unknown command \"" + words[0] + "\"; uidriver --help lists them";
    return kExitUsage;
  }
  try {
    // The command word itself is left out of what the command receives.
    RunCommand(*command, std::vector<std::string>(words.begin() + 1, words.end()), out);
    return kExitSuccess;
  } catch (const UsageError& e) {
    // out is cleared on every error path, so standard output never carries a partial answer next
    // to the reason.
    out.clear();
    err = e.what();
    return kExitUsage;
  } catch (const Failure& e) {
    out.clear();
    err = e.what();
    return kExitFailure;
  } catch (const std::exception& e) {
    out.clear();
    err = std::string("unexpected error: ") + e.what();
    return kExitFailure;
  }
}

}  // namespace qlx::uidriver
