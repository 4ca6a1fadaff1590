#pragma once
// The host state's words as the WLAN API's binary values.
#include <windows.h>

#include <string>

#include "wlan_sim_abi.h"

namespace qlx::hostsim::wlan_sim {

// "00:1a:2b:3c:4d:5e" and an authentication state.
abi::PeerState PeerOf(const std::string& mac, DWORD authState);

// A braced GUID as the state file keeps it (checked when it was written); all zero otherwise.
GUID GuidOf(const std::string& braced);

}  // namespace qlx::hostsim::wlan_sim
