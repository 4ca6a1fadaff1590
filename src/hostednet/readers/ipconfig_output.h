#pragma once
// Readers of `ipconfig` output: the hosted (wireless) adapter's address prefix and the names of the
// wireless adapters. Russian and English layouts are both recognised.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"

namespace qlx::hostednet {

inline constexpr std::string_view kNoPrefix = "0.0.0.0";

// The first IPv4 address found in a wireless adapter's section, up to and including its last dot
// ("192.168.137." for 192.168.137.1); kNoPrefix when no wireless section has one, or when the first
// address found has no dot. Takes the raw console bytes (ASCII digits are the same in every page).
std::string WirelessIPv4Prefix(std::string_view ipconfigBytes);

// Connection names of the wireless adapters in output order, at most `limit` of them, as UTF-8. `page`
// is the code page the bytes are in: the console's own, or the ANSI page of a converted copy; the
// section headers are recognised in that page.
std::vector<std::string> WirelessAdapterNames(std::string_view ipconfigBytes, text::CodePage page, size_t limit);

// The connection name of the hosted adapter: the wireless section that holds the address
// WirelessIPv4Prefix reads. Nothing when no wireless section has an address (the network is not
// running). `page` is the console's own code page (the address label is looked for in it).
std::optional<std::string> HostedAdapterName(std::string_view ipconfigBytes, text::CodePage page);

// Connection names of the wired and wireless adapters in output order (tunnels left out), as UTF-8.
std::vector<std::string> ConnectionNames(std::string_view ipconfigBytes, text::CodePage page);

}  // namespace qlx::hostednet
