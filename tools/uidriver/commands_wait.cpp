// wait: repeats a reading command every 50 ms until its answer satisfies a condition.
#include <algorithm>

#include "command.h"
#include "driver_error.h"

namespace qlx::uidriver {
namespace {

// Upper bound on the pause between runs; the last pause is shortened so that the loop wakes right
// at the time-out.
constexpr DWORD kPollMs = 50;

// kind starts as kSucceeds, so with no condition option the wait ends at the first run that throws
// no Failure. value is used only by the three text kinds.
struct Condition {
  enum Kind { kSucceeds, kFails, kEquals, kNotEquals, kContains } kind = kSucceeds;
  std::string value;
};

Condition ReadCondition(const ParsedArgs& args) {
  Condition condition;
  int given = 0;
  // Each given option overwrites condition and counts itself. Because more than one throws below,
  // the order of these checks never decides anything. --fails sets only the kind and leaves value
  // empty.
  if (args.Has("--fails")) condition.kind = Condition::kFails, ++given;
  if (auto v = args.Value("--equals")) condition = {Condition::kEquals, *v}, ++given;
  if (auto v = args.Value("--not-equals")) condition = {Condition::kNotEquals, *v}, ++given;
  if (auto v = args.Value("--contains")) condition = {Condition::kContains, *v}, ++given;
  if (given > 1) throw UsageError("wait takes one of --fails, --equals, --not-equals, --contains");
  return condition;
}

// The answer without its last line break, as a shell's $(...) would see it.
std::string Answer(const std::string& out) {
  if (!out.empty() && out.back() == '\n') return out.substr(0, out.size() - 1);
  return out;
}

// kFails is the only kind that a failing run can satisfy. The text kinds also need success, so a
// failing run never meets --not-equals either.
bool Holds(const Condition& condition, bool succeeded, const std::string& answer) {
  switch (condition.kind) {
    case Condition::kSucceeds:
      return succeeded;
    case Condition::kFails:
      return !succeeded;
    case Condition::kEquals:
      return succeeded && answer == condition.value;
    case Condition::kNotEquals:
      return succeeded && answer != condition.value;
    case Condition::kContains:
      return succeeded && answer.find(condition.value) != std::string::npos;
  }
  return false;
}

void Wait(const ParsedArgs& args, std::string& out) {
  Condition condition = ReadCondition(args);
  UINT timeout = TimeoutOf(args);
  const std::vector<std::string>& rest = args.rest();
  if (rest.empty()) throw UsageError("wait needs a command to repeat, e.g. wait find --caption Quillox");
  const Command* command = FindCommand(rest[0]);
  if (!command) throw UsageError("unknown command \"" + rest[0] + "\"");
  if (!command->readsOnly) throw UsageError("wait repeats only reading commands, not \"" + rest[0] + "\"");
  // rest[0] is the command word; the words after it are handed unchanged to every run.
  std::vector<std::string> words(rest.begin() + 1, rest.end());

  DWORD start = GetTickCount();
  std::string lastAnswer;
  std::string lastFailure;
  while (true) {
    // Each run gets a fresh string, so output from an earlier run is never mixed into this one.
    std::string answer;
    bool succeeded = true;
    try {
      RunCommand(*command, words, answer);
    } catch (const Failure& failure) {
      succeeded = false;
      lastFailure = failure.what();
    }
    // The test uses the answer without its final line break, but out receives the full output. For
    // example, output "abc\n" meets --equals abc and "abc\n" is written.
    if (Holds(condition, succeeded, Answer(answer))) {
      out += answer;
      return;
    }
    // lastAnswer is kept only from successful runs and lastFailure only from failed ones. The
    // time-out message picks between them by the latest run's result.
    if (succeeded) lastAnswer = Answer(answer);
    // The unsigned subtraction stays correct when GetTickCount wraps around.
    DWORD elapsed = GetTickCount() - start;
    // The check comes after a run, so at least one run happens even with a time-out of 0.
    if (elapsed >= timeout) {
      std::string last = succeeded ? "last answer \"" + lastAnswer + "\"" : "last failure: " + lastFailure;
      throw Failure("timed out after " + std::to_string(timeout) + " ms; " + last);
    }
    // elapsed is below timeout here, so the difference is positive. With timeout 120 and elapsed
    // 100, the sleep is 20 ms, not 50.
    Sleep(std::min<DWORD>(kPollMs, timeout - elapsed));
  }
}

}  // namespace

void AddWaitCommand(std::vector<Command>& commands) {
  // The options stop at the command word; everything after it belongs to the repeated command.
  commands.push_back(
      {"wait",
       "[--timeout MS] [--fails | --equals TEXT | --not-equals TEXT | --contains TEXT] "
       "COMMAND ARGS...",
       "repeats a reading command every 50 ms until it succeeds (or fails, or its answer matches); "
       "exit 1 after the time-out (10 s unless given)",
       false,
       false,
       kCommandFollows,
       {{"--timeout", true}, {"--fails", false}, {"--equals", true}, {"--not-equals", true}, {"--contains", true}},
       Wait});
}

}  // namespace qlx::uidriver
