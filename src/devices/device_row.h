#pragma once
// One row of the device list: the status picture, the address shown, the name shown and the hardware
// address the row stands for. The list keeps the three texts as the row's values after its (empty)
// caption; the hardware address has no column of its own.
#include <string>

#include "widgets/list_view.h"

namespace qlx::devices {

// Positions of the row's values (the list's sub-items).
inline constexpr int kAddressValue = 0;
inline constexpr int kDisplayNameValue = 1;
inline constexpr int kMacValue = 2;

struct DeviceRow {
  int StatusImage = 0;
  std::string Address;
  std::string DisplayName;
  std::string Mac;
  bool operator==(const DeviceRow&) const = default;
};

// The row at `index`; throws std::out_of_range when the list has no such row. Values a row lacks read
// as empty.
DeviceRow ReadDeviceRow(const widgets::ListView& list, int index);

widgets::ListRow ToListRow(const DeviceRow& row);

}  // namespace qlx::devices
