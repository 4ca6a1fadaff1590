#pragma once
// One row of the device list: the status picture, the address shown, the name shown and the hardware
// address the row stands for.
#include <string>

namespace qlx::devices {

struct DeviceRow {
  int StatusImage = 0;
  std::string Address;
  std::string DisplayName;
  std::string Mac;
  bool operator==(const DeviceRow&) const = default;
};

}  // namespace qlx::devices
