// `netsh wlan show hostednetwork` and its security form, read as the program reads them: the name,
// status and client-count lines at their fixed numbers and the two key lines. Every line also goes
// through every line reader (the client lines among them), so that a label anywhere is tried.
//
// The same input also describes a host (switches; the network's name; its key; six bytes per client),
// which the simulator's netsh prints: the name, the status, the count, each client's address and the
// key must be read back as they were written.
#include "hostednet/readers/hosted_network_output.h"

#include <cstdio>
#include <string>
#include <vector>

#include "console_command.h"
#include "fuzz/console_round_trip.h"
#include "fuzz/fuzz_support.h"
#include "hostednet/cmd_quote.h"
#include "text/code_page.h"
#include "text/lines.h"

namespace {

using namespace qlx::hostednet;
using qlx::fuzz::Check;
namespace hostsim = qlx::hostsim;

constexpr std::size_t kMaxClients = 12;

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

void ReadAnyBytes(std::string_view output) {
  for (std::string_view line : qlx::text::SplitLines(output)) ReadAsAnyLine(line);

  IsStarted(qlx::text::LineAt(output, kStatusLine));
  ReadNetworkName(qlx::text::LineAt(output, kNameLine));
  ReadClientCount(qlx::text::LineAt(output, kClientCountLine));
  if (const auto key = ReadUserKey(qlx::text::LineAt(output, kSystemKeyLine), qlx::text::LineAt(output, kUserKeyLine))) {
    Check(qlx::text::IsValidUtf8(*key), "a read key is valid UTF-8");
  }
}

// Six bytes as a hardware address the way netsh prints one: lower-case pairs joined by colons.
std::string MacOf(std::string_view bytes) {
  std::string mac;
  for (unsigned char byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%s%02x", mac.empty() ? "" : ":", byte);
    mac += pair;
  }
  return mac;
}

std::string Netsh(hostsim::HostState& state, std::vector<std::string> argv) {
  return hostsim::RunConsoleCommand(state, argv, 0).output;
}

void RoundTrip(std::string_view input) {
  const unsigned char switches = qlx::fuzz::TakeSwitches(input);
  const hostsim::Language language = qlx::fuzz::ConsoleLanguageOf(switches);
  const std::string_view name = qlx::fuzz::TakeLine(input);
  const std::string_view key = qlx::fuzz::TakeLine(input);
  // Only a name and a key the program would ever configure can be on the system.
  if (!SsidParameter(name) || !KeyParameter(key)) return;

  hostsim::HostState state = hostsim::DefaultState(language);
  state.started = qlx::fuzz::Switch(switches, 1);
  state.ssid = std::string(kNetworkNamePrefix) + std::string(name);
  state.key = std::string(key);
  for (std::size_t at = 0; at + 6 <= input.size() && state.clients.size() < kMaxClients; at += 6) {
    state.clients.push_back(hostsim::Client{MacOf(input.substr(at, 6)), "", "", 0, 0});
  }

  const std::string status = Netsh(state, {"netsh", "wlan", "show", "hostednetwork"});
  const auto read = ReadNetworkName(qlx::text::LineAt(status, kNameLine));
  const ConsoleLanguage expectedLanguage =
      language == hostsim::Language::English ? ConsoleLanguage::English : ConsoleLanguage::Russian;
  Check(read && read->language == expectedLanguage, "the name line is read in the console's language");
  Check(read->name == qlx::fuzz::AsConsoleShows(state.ssid, language), "the name that was written is read back");
  Check(IsStarted(qlx::text::LineAt(status, kStatusLine)) == state.started, "the status is read as written");
  if (state.started) {
    Check(ReadClientCount(qlx::text::LineAt(status, kClientCountLine)) == static_cast<int>(state.clients.size()),
          "the client count is read as written");
    for (std::size_t i = 0; i < state.clients.size(); ++i) {
      Check(ReadClientMac(qlx::text::LineAt(status, kFirstClientLine + static_cast<int>(i))) == state.clients[i].mac,
            "each client's hardware address is read back in order");
    }
    Check(!ReadClientMac(qlx::text::LineAt(status, kFirstClientLine + static_cast<int>(state.clients.size()))),
          "no client is read past the last one");
  }

  const std::string security = Netsh(state, {"netsh", "wlan", "show", "hostednetwork", "security"});
  const std::optional<std::string> readKey =
      ReadUserKey(qlx::text::LineAt(security, kSystemKeyLine), qlx::text::LineAt(security, kUserKeyLine));
  const std::string shownKey = qlx::fuzz::AsConsoleShows(key, language);
  // The console cannot tell a key that reads like its own "not set" words from no key at all; the
  // other language's words are a key like any other.
  const bool readsAsNotSet =
      shownKey == (language == hostsim::Language::English ? "<Not specified>" : "<не определен>");
  Check(readsAsNotSet ? !readKey : readKey == shownKey, "the key that was written is read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = qlx::fuzz::AsText(data, size);
  ReadAnyBytes(input);
  RoundTrip(input);
  return 0;
}
