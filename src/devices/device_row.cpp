/*
 * Converts a device row to and from the list widget's row: reading picks the picture and three
 * values by their named positions, and writing lays out address, name and hardware address in that
 * order.
 */
#include "devices/device_row.h"

#include <cstddef>

namespace qlx::devices {
namespace {

std::string ValueOf(const widgets::ListRow& row, int position) {
  // A position past the row's values, or a negative one (which the cast turns into a huge size),
  // reads as empty text.
  const auto index = static_cast<std::size_t>(position);
  return index < row.subItems.size() ? row.subItems[index] : std::string();
}

}  // namespace

DeviceRow ReadDeviceRow(const widgets::ListView& list, int index) {
  const widgets::ListRow& row = list.Row(index);
  return DeviceRow{row.imageIndex, ValueOf(row, kAddressValue), ValueOf(row, kDisplayNameValue),
                   ValueOf(row, kMacValue)};
}

widgets::ListRow ToListRow(const DeviceRow& row) {
  widgets::ListRow listRow;
  listRow.imageIndex = row.StatusImage;
  listRow.subItems = {row.Address, row.DisplayName, row.Mac};
  return listRow;
}

}  // namespace qlx::devices
