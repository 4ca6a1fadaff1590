/*
 * Keeps the pop-up's row controls in a vector whose elements FreeRow empties before ClearRows or
 * Resize pops them, so controls go last row first.
 */
#include "ui/popup/popup_rows.h"

#include <utility>

namespace qlx::ui {

void TGroup::PutRow(int index, DeviceRowControls row) {
  if (!Valid(index)) return;
  rows_[static_cast<std::size_t>(index)] = std::move(row);
}

void TGroup::FreeRow(int index) {
  if (!Valid(index)) return;
  DeviceRowControls& row = rows_[static_cast<std::size_t>(index)];
  // Labels first, then the picture: the reverse of the order they were made in.
  row.address.reset();
  row.name.reset();
  row.picture.reset();
}

void TGroup::ClearRows() {
  while (!rows_.empty()) {
    FreeRow(RowCount() - 1);
    rows_.pop_back();
  }
}

void TGroup::Resize(int count) {
  // A negative count is treated as zero. Example: with 5 rows, Resize(2) frees rows 4, 3 and 2 in
  // turn, and a later Resize(7) appends five empty rows.
  if (count < 0) count = 0;
  while (RowCount() > count) {
    FreeRow(RowCount() - 1);
    rows_.pop_back();
  }
  rows_.resize(static_cast<std::size_t>(count));
}

const DeviceRowControls* TGroup::Row(int index) const {
  return Valid(index) ? &rows_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace qlx::ui
