#pragma once
// The device list keeps a row's three texts as the row's values after its (empty) caption: the address,
// the name shown and the hardware address (which has no column of its own).
#include "devices/device_row.h"
#include "widgets/list_view.h"

namespace qlx::ui {

// Positions of the row's values (the list's sub-items).
inline constexpr int kAddressValue = 0;
inline constexpr int kDisplayNameValue = 1;
inline constexpr int kMacValue = 2;

// The row at `index`; throws std::out_of_range when the list has no such row. Values a row lacks read
// as empty.
devices::DeviceRow ReadDeviceRow(const widgets::ListView& list, int index);

widgets::ListRow ToListRow(const devices::DeviceRow& row);

}  // namespace qlx::ui
