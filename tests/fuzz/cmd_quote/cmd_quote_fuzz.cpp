// The cmd quoting: any text, quoted by each of the program's quoting functions and placed between other
// arguments of a redirected command, must reach the program's argv byte for byte as the cmd model reads
// the line. A text is refused exactly when it is malformed UTF-8 or holds a control character below the
// blank other than the tab; a line the model cannot read, or a changed argument, is a fault.
#include "hostednet/cmd_quote.h"

#include <string>
#include <vector>

#include "support/cmd_line_model.h"
#include "fuzz/fuzz_support.h"

using namespace qlx::hostednet;
using qlx::fuzz::Check;

namespace {

// Well-formed UTF-8 by the table of valid byte sequences: no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  std::size_t at = 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto inRange = [&](std::size_t i, unsigned lo, unsigned hi) { return i < text.size() && byte(i) >= lo && byte(i) <= hi; };
  while (at < text.size()) {
    const unsigned lead = byte(at);
    std::size_t length = 0;
    unsigned secondLo = 0x80, secondHi = 0xBF;
    if (lead <= 0x7F) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) secondLo = 0xA0;
      if (lead == 0xED) secondHi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) secondLo = 0x90;
      if (lead == 0xF4) secondHi = 0x8F;
    } else {
      return false;
    }
    if (length > 1 && !inRange(at + 1, secondLo, secondHi)) return false;
    for (std::size_t i = 2; i < length; ++i) {
      if (!inRange(at + i, 0x80, 0xBF)) return false;
    }
    at += length;
  }
  return true;
}

// The rule the quoting functions follow: what cannot travel through a command line is refused.
bool MustBeRefused(std::string_view text) {
  if (!IsWellFormedUtf8(text)) return true;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
  }
  return false;
}

void ExpectArrives(const std::optional<std::string>& token, const std::string& expected, bool refused) {
  Check(token.has_value() != refused, "a text is refused exactly when it cannot travel");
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
  const bool refused = MustBeRefused(text);
  ExpectArrives(CmdToken(text), text, refused);
  ExpectArrives(CmdQuotedAssignment("admin=", text), "admin=" + text, refused);
  ExpectArrives(SsidParameter(text), std::string("ssid=") + std::string(kNetworkNamePrefix) + text, refused);
  ExpectArrives(KeyParameter(text), "key=" + text, refused);
  ExpectArrives(InterfaceNameParameter(text), "name=" + text, refused);
  return 0;
}
