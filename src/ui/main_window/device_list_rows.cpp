/*
 * Converts between a device row and a list row whose sub-items hold the address, the shown name
 * and the hardware address in that order. ToListRow writes the same order that ReadDeviceRow's
 * positions read back.
 */
#include "ui/main_window/device_list_rows.h"

#include <cstddef>

namespace qlx::ui {
namespace {

std::string ValueOf(const widgets::ListRow& row, int position) {
  const auto index = static_cast<std::size_t>(position);
  // A negative position turns into a huge unsigned index and so also reads as empty.
  return index < row.subItems.size() ? row.subItems[index] : std::string();
}

}  // namespace

devices::DeviceRow ReadDeviceRow(const widgets::ListView& list, int index) {
  const widgets::ListRow& row = list.Row(index);
  return devices::DeviceRow{row.imageIndex, ValueOf(row, kAddressValue), ValueOf(row, kDisplayNameValue),
                            ValueOf(row, kMacValue)};
}

widgets::ListRow ToListRow(const devices::DeviceRow& row) {
  widgets::ListRow listRow;
  listRow.imageIndex = row.StatusImage;
  listRow.subItems = {row.Address, row.DisplayName, row.Mac};
  return listRow;
}

}  // namespace qlx::ui
