#pragma once
// Which adapters the network tools list, and the IPv4 address each one has at the moment.
#include <string>

#include "host_state.h"

namespace qlx::hostsim {

// Disabled adapters are not listed, nor the hosted virtual adapter while it does not exist (it exists
// while the driver supports the hosted network, or while the Mobile hotspot runs on it).
bool AdapterListed(const HostState& state, const Adapter& adapter);

// The adapter's current IPv4 address, empty when it has none: the hosted adapter has its address
// only while the hosted network is started or the Mobile hotspot is on, a tunnel never has one.
std::string InterfaceAddress(const HostState& state, const Adapter& adapter);

}  // namespace qlx::hostsim
