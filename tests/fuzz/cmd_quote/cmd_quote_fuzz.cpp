// The cmd quoting: any text, quoted by each of the program's quoting functions and placed between other
// arguments of a redirected command, must reach the program's argv byte for byte as the cmd model reads
// the line. A refused text is fine; a line the model cannot read, or a changed argument, is a fault.
#include "hostednet/cmd_quote.h"

#include <string>
#include <vector>

#include "support/cmd_line_model.h"
#include "fuzz/fuzz_support.h"

using namespace qlx::hostednet;
using qlx::fuzz::Check;

namespace {

void ExpectArrives(const std::optional<std::string>& token, const std::string& expected) {
  if (!token) return;
  const qlx::testing::ParsedCommand parsed = qlx::testing::ParseCmdLine("netsh before " + *token + " after > QLX");
  Check(parsed.ok(), "the quoted line is a plain command");
  Check(parsed.program == "netsh" && parsed.outputFile == "QLX", "the program and the redirection stay");
  Check(parsed.arguments == std::vector<std::string>{"before", expected, "after"},
        "the text arrives as one argument, unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(qlx::fuzz::AsText(data, size));
  ExpectArrives(CmdToken(text), text);
  ExpectArrives(CmdQuotedAssignment("admin=", text), "admin=" + text);
  ExpectArrives(SsidParameter(text), std::string("ssid=") + std::string(kNetworkNamePrefix) + text);
  ExpectArrives(KeyParameter(text), "key=" + text);
  ExpectArrives(InterfaceNameParameter(text), "name=" + text);
  return 0;
}
