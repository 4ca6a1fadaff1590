// `ipconfig` output: the hosted adapter's address prefix and the wireless adapters' names, in every
// code page the names may come in.
//
// The same input also describes a host (switches; four bytes of the hosted adapter's address; the
// names of the wired, the wireless and the hosted adapter, one a line), which the simulator's ipconfig
// prints: the prefix of the address and every name must be read back as they were written.
#include "hostednet/readers/ipconfig_output.h"

#include <string>
#include <vector>

#include "console_command.h"
#include "fuzz/console_round_trip.h"
#include "fuzz/fuzz_support.h"
#include "hostednet/cmd_quote.h"
#include "text/code_page.h"

namespace {

using namespace qlx::hostednet;
using qlx::fuzz::Check;
namespace hostsim = qlx::hostsim;

void ReadAnyBytes(std::string_view output) {
  const std::string prefix = WirelessIPv4Prefix(output);
  Check(prefix == kNoPrefix || (!prefix.empty() && prefix.back() == '.'),
        "an address prefix ends with its dot, or there is none");

  using qlx::text::CodePage;
  for (CodePage page : {CodePage::Cp866, CodePage::Cp437, CodePage::Cp1251, CodePage::Cp1252}) {
    for (size_t limit : {size_t{1}, size_t{16}}) {
      const std::vector<std::string> names = WirelessAdapterNames(output, page, limit);
      Check(names.size() <= limit, "no more adapter names than asked for");
      for (const std::string& name : names) Check(qlx::text::IsValidUtf8(name), "an adapter name is valid UTF-8");
    }
  }
}

void RoundTrip(std::string_view input) {
  const unsigned char switches = qlx::fuzz::TakeSwitches(input);
  const hostsim::Language language = qlx::fuzz::ConsoleLanguageOf(switches);
  if (input.size() < 4) return;
  std::string address;
  for (unsigned char byte : input.substr(0, 4)) address += (address.empty() ? "" : ".") + std::to_string(byte);
  input.remove_prefix(4);
  const std::string_view names[] = {qlx::fuzz::TakeLine(input), qlx::fuzz::TakeLine(input),
                                    qlx::fuzz::TakeLine(input)};
  // Only names the program can hand to netsh are names a connection can have.
  for (std::string_view name : names) {
    if (name.empty() || !InterfaceNameParameter(name)) return;
  }

  hostsim::HostState state = hostsim::DefaultState(language);
  state.started = true;
  hostsim::FindAdapter(state, hostsim::AdapterKind::Ethernet)->name = names[0];
  hostsim::FindAdapter(state, hostsim::AdapterKind::Wireless)->name = names[1];
  hostsim::Adapter& hosted = *hostsim::FindAdapter(state, hostsim::AdapterKind::Hosted);
  hosted.name = names[2];
  hosted.ipv4 = address;
  // The physical Wi-Fi adapter has no address of its own unless the input says so; then it comes
  // first or last in the output by where the simulator lists it, and the first one found counts.
  if (qlx::fuzz::Switch(switches, 1)) hostsim::FindAdapter(state, hostsim::AdapterKind::Wireless)->ipv4 = "10.9.8.7";

  const std::string output = hostsim::RunConsoleCommand(state, {"ipconfig"}, 0).output;
  const qlx::text::CodePage page = hostsim::ConsolePage(language);

  std::vector<std::string> wireless;
  std::vector<std::string> connections;
  const hostsim::Adapter* addressed = nullptr;  // the first wireless section with an address
  for (const hostsim::Adapter& adapter : state.adapters) {
    const bool isWireless =
        adapter.kind == hostsim::AdapterKind::Wireless || adapter.kind == hostsim::AdapterKind::Hosted;
    if (adapter.kind == hostsim::AdapterKind::Tunnel) continue;
    connections.push_back(qlx::fuzz::AsConsoleShows(adapter.name, language));
    if (!isWireless) continue;
    wireless.push_back(qlx::fuzz::AsConsoleShows(adapter.name, language));
    if (!addressed && !adapter.ipv4.empty()) addressed = &adapter;
  }
  Check(addressed != nullptr, "the hosted adapter shows its address while the network runs");
  const std::string prefix = addressed->ipv4.substr(0, addressed->ipv4.rfind('.') + 1);
  Check(WirelessIPv4Prefix(output) == prefix, "the prefix of the address that was written is read back");
  Check(HostedAdapterName(output, page) == qlx::fuzz::AsConsoleShows(addressed->name, language),
        "the section with the address is read back by its name");
  Check(WirelessAdapterNames(output, page, 16) == wireless, "every wireless name is read back in order");
  Check(WirelessAdapterNames(output, page, 1) == std::vector<std::string>{wireless.front()},
        "the limit keeps the first names");
  Check(ConnectionNames(output, page) == connections, "every wired and wireless name is read back in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = qlx::fuzz::AsText(data, size);
  ReadAnyBytes(input);
  RoundTrip(input);
  return 0;
}
