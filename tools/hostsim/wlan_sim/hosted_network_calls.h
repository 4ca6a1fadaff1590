#pragma once
// Shared by the exported calls: the network's stop when its last StartUsing handle goes.
namespace qlx::hostsim::wlan_sim {

// Stops the network as StopUsing does for the last handle using it; the answer is not the closing
// caller's concern, so it is not returned.
void StopForLastUser();

}  // namespace qlx::hostsim::wlan_sim
