#include "devices/address_mismatch.h"

namespace qlx::devices {

// Example with 3 clients: the 6th and 12th unbroken mismatches refresh the prefix, and the 24th
// warns and sets the count back to 0.
MismatchAction CountAddressMismatch(int& count, int clientCount) {
  ++count;
  if (count == 2 * clientCount || count == 4 * clientCount) return MismatchAction::RefreshPrefix;
  if (count == 8 * clientCount) {
    count = 0;
    return MismatchAction::WarnAdapterSettings;
  }
  return MismatchAction::None;
}

}  // namespace qlx::devices
