#pragma once
// Devices that keep failing to get an address in the hosted network usually mean the hosted adapter's
// address changed under us, or its IPv4 settings are not automatic. The discovery pass counts such
// rows across passes: at twice and four times the client count it re-reads the adapter's address, and
// at eight times it tells the user to check the adapter settings and starts counting again.
namespace qlx::devices {

enum class MismatchAction {
  None,
  RefreshPrefix,        // read the hosted adapter's address prefix again
  WarnAdapterSettings,  // show the adapter-settings balloon
};

// Counts one more row without an address in the hosted subnet (`count` is the running count, which a
// row with an address sets back to 0). `clientCount` is the pass's number of clients, at least 1.
MismatchAction CountAddressMismatch(int& count, int clientCount);

}  // namespace qlx::devices
