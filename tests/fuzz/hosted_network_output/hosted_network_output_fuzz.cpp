// `netsh wlan show hostednetwork` and its security form, read as the program reads them: the name,
// status and client-count lines at their fixed numbers and the two key lines. Every line also goes
// through every line reader (the client lines among them), so that a label anywhere is tried.
#include "hostednet/readers/hosted_network_output.h"

#include "fuzz/fuzz_support.h"
#include "text/code_page.h"
#include "text/lines.h"

namespace {

using namespace qlx::hostednet;
using qlx::fuzz::Check;

void ReadAsAnyLine(std::string_view line) {
  if (IsStartedRussianOnly(line)) Check(IsStarted(line), "the Russian status word is a started status");
  Check(StatusWord(line).size() <= line.size(), "the status word lies inside the line");

  const auto language = NameLabelLanguage(line);
  if (const auto name = ReadNetworkName(line)) {
    Check(language && name->language == *language, "a read name has the language of its label");
    Check(qlx::text::IsValidUtf8(name->name), "a read name is valid UTF-8");
  }
  if (const auto count = ReadClientCount(line)) Check(*count >= 0, "a client count is not negative");
  if (const auto mac = ReadClientMac(line)) {
    Check(mac->size() == 17 && (*mac)[2] == ':', "a read hardware address is six pairs joined by colons");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view output = qlx::fuzz::AsText(data, size);
  for (std::string_view line : qlx::text::SplitLines(output)) ReadAsAnyLine(line);

  IsStarted(qlx::text::LineAt(output, kStatusLine));
  ReadNetworkName(qlx::text::LineAt(output, kNameLine));
  ReadClientCount(qlx::text::LineAt(output, kClientCountLine));
  if (const auto key = ReadUserKey(qlx::text::LineAt(output, kSystemKeyLine), qlx::text::LineAt(output, kUserKeyLine))) {
    Check(qlx::text::IsValidUtf8(*key), "a read key is valid UTF-8");
  }
  return 0;
}
