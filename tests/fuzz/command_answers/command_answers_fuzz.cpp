// The answers of the state-changing netsh commands: start, set hostednetwork, interface changes. Each
// reader gets the first lines of the input as the program hands them over.
#include "hostednet/readers/command_answers.h"

#include "fuzz/fuzz_support.h"
#include "text/lines.h"

using namespace qlx::hostednet;
using qlx::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view output = qlx::fuzz::AsText(data, size);
  const std::string_view line1 = qlx::text::LineAt(output, 1);

  const StartAnswer start = ReadStartAnswer(line1);
  Check((start == StartAnswer::NoRights) == IsRightsLine(line1), "a start answer is the rights line exactly then");
  if (IsStartedAnswer(line1)) Check(start == StartAnswer::Other, "a started answer is no failed start");

  if (IsConfigurationSuccess(line1, qlx::text::LineAt(output, 2), qlx::text::LineAt(output, 3))) {
    Check(!IsRightsLine(line1), "a configuration success is no refusal");
  }
  if (IsInterfaceChangeSuccess(output)) {
    Check(!IsUnknownInterfaceLine(line1), "an interface change success names no unknown interface");
  }
  return 0;
}
