/*
 * Keeps a report-style list's columns, rows, selection and focused row, and forwards each change
 * as an Aspect with the row or column index. Setters only change state and forward. The user
 * actions ClickRow and ClickEmpty also fire onSelectItem for each row whose selection really
 * changed, then onClick through NotifyClicked. The Notify methods take in changes the backend
 * already shows, so they update rows and fire onSelectItem without forwarding back.
 */
#include "widgets/list_view.h"

#include <stdexcept>

#include "widgets/popup_menu.h"

namespace qlx::widgets {

ListView::ListView(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetColor(Color::System(SystemColor::Window));
  SetBounds({0, 0, 250, 150});
}

int ListView::AddColumn(ListColumn column) {
  columns_.push_back(std::move(column));
  // The index sent with Aspect::Columns is the new column's position, which is always the last
  // one.
  Forward(Aspect::Columns, static_cast<int>(columns_.size()) - 1);
  return static_cast<int>(columns_.size()) - 1;
}

const ListColumn& ListView::Column(int index) const {
  if (!ValidColumn(index)) throw std::out_of_range("list column " + std::to_string(index));
  return columns_[static_cast<std::size_t>(index)];
}

bool ListView::SetColumn(int index, ListColumn column) {
  if (!ValidColumn(index)) return false;
  columns_[static_cast<std::size_t>(index)] = std::move(column);
  Forward(Aspect::Columns, index);
  return true;
}

bool ListView::SetColumnCaption(int index, std::string caption) {
  if (!ValidColumn(index)) return false;
  // Copies the column and goes through SetColumn, so the change is stored and forwarded the same
  // way as a whole-column change.
  ListColumn column = columns_[static_cast<std::size_t>(index)];
  column.caption = std::move(caption);
  return SetColumn(index, std::move(column));
}

bool ListView::SetFixedColumnWidth(int index, int width) {
  if (!ValidColumn(index)) return false;
  ListColumn column = columns_[static_cast<std::size_t>(index)];
  // Equal minimum and maximum is how ListColumn marks a fixed width; for example, 80 makes width,
  // minWidth and maxWidth all 80.
  column.width = column.minWidth = column.maxWidth = width;
  return SetColumn(index, std::move(column));
}

int ListView::AddRow(ListRow row) {
  // The flag is cleared before storing so that SetSelected below sees a real change, forwards
  // RowSelection after RowAdded and, in a single-select list, deselects the other rows first.
  const bool selected = row.selected;
  row.selected = false;
  rows_.push_back(std::move(row));
  const int index = static_cast<int>(rows_.size()) - 1;
  Forward(Aspect::RowAdded, index);
  if (selected) SetSelected(index, true);
  return index;
}

const ListRow& ListView::Row(int index) const {
  if (!ValidRow(index)) throw std::out_of_range("list row " + std::to_string(index));
  return rows_[static_cast<std::size_t>(index)];
}

void ListView::ClearRows() {
  rows_.clear();
  focusedRow_ = -1;
  Forward(Aspect::RowsCleared);
}

bool ListView::DeleteRow(int index) {
  if (!ValidRow(index)) return false;
  rows_.erase(rows_.begin() + index);
  // Deleting the focused row leaves none focused. A focused row after the deleted one shifts down,
  // so focus 5 with row 2 deleted becomes 4.
  if (focusedRow_ == index) {
    focusedRow_ = -1;
  } else if (focusedRow_ > index) {
    --focusedRow_;
  }
  Forward(Aspect::RowDeleted, index);
  return true;
}

bool ListView::SetRowCaption(int row, std::string caption) {
  if (!ValidRow(row)) return false;
  rows_[static_cast<std::size_t>(row)].caption = std::move(caption);
  Forward(Aspect::RowChanged, row);
  return true;
}

bool ListView::SetRowImage(int row, int imageIndex) {
  if (!ValidRow(row)) return false;
  rows_[static_cast<std::size_t>(row)].imageIndex = imageIndex;
  Forward(Aspect::RowChanged, row);
  return true;
}

bool ListView::SetSubItem(int row, int subItem, std::string text) {
  if (!ValidRow(row) || subItem < 0) return false;
  auto& items = rows_[static_cast<std::size_t>(row)].subItems;
  // Grows the list with empty strings: setting sub-item 3 on a row with one sub-item gives four,
  // with the middle two empty.
  if (items.size() <= static_cast<std::size_t>(subItem)) items.resize(static_cast<std::size_t>(subItem) + 1);
  items[static_cast<std::size_t>(subItem)] = std::move(text);
  Forward(Aspect::RowChanged, row);
  return true;
}

int ListView::SelectedCount() const {
  int count = 0;
  for (const auto& row : rows_) count += row.selected ? 1 : 0;
  return count;
}

int ListView::SelectedIndex() const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].selected) return static_cast<int>(i);
  }
  return -1;
}

bool ListView::SetSelected(int row, bool selected) {
  if (!ValidRow(row)) return false;
  // The other rows are deselected through SetSelected itself, so each forwards its own
  // RowSelection; those calls pass false and never reach this loop again.
  if (selected && !multiSelect_) {
    for (int i = 0; i < RowCount(); ++i) {
      if (i != row && rows_[static_cast<std::size_t>(i)].selected) SetSelected(i, false);
    }
  }
  auto& target = rows_[static_cast<std::size_t>(row)];
  // An unchanged row forwards nothing but still answers true, even after other rows were
  // deselected.
  if (target.selected == selected) return true;
  target.selected = selected;
  Forward(Aspect::RowSelection, row);
  return true;
}

void ListView::ClearSelection() {
  for (int i = 0; i < RowCount(); ++i) SetSelected(i, false);
}

bool ListView::SetFocusedRow(int row) {
  // -1 clears the focus and is forwarded with Aspect::RowSelection and index -1.
  if (row != -1 && !ValidRow(row)) return false;
  focusedRow_ = row;
  Forward(Aspect::RowSelection, row);
  return true;
}

void ListView::SetMultiSelect(bool multi) {
  if (multiSelect_ == multi) return;
  multiSelect_ = multi;
  Forward(Aspect::Style);
}

void ListView::SetRowSelect(bool rowSelect) {
  if (rowSelect_ == rowSelect) return;
  rowSelect_ = rowSelect;
  Forward(Aspect::Style);
}

void ListView::SetShowColumnHeaders(bool show) {
  if (showColumnHeaders_ == show) return;
  showColumnHeaders_ = show;
  Forward(Aspect::Style);
}

void ListView::SetColumnClick(bool clickable) {
  if (columnClick_ == clickable) return;
  columnClick_ = clickable;
  Forward(Aspect::Style);
}

void ListView::SetSmallImages(ImageList* images) {
  smallImages_ = images;
  Forward(Aspect::ImageList);
}

bool ListView::ClickRow(int row, ShiftState shift) {
  // Nothing happens for a control that is not Operable or a row that does not exist. Focus is
  // taken only while the control is showing.
  if (!Operable() || !ValidRow(row)) return false;
  if (Showing()) SetFocus();
  auto change = [this](int index, bool selected) {
    if (rows_[static_cast<std::size_t>(index)].selected == selected) return;
    SetSelected(index, selected);
    if (onSelectItem) onSelectItem(index, selected);
  };
  // Ctrl in a multi-select list toggles just this row. Otherwise every other row is deselected
  // first, then this one is selected.
  if (multiSelect_ && shift.control) {
    change(row, !rows_[static_cast<std::size_t>(row)].selected);
  } else {
    for (int i = 0; i < RowCount(); ++i) {
      if (i != row) change(i, false);
    }
    change(row, true);
  }
  // The clicked row becomes focused even when a Ctrl-click deselected it.
  SetFocusedRow(row);
  return NotifyClicked();
}

bool ListView::ClickEmpty() {
  if (!Operable()) return false;
  if (Showing()) SetFocus();
  for (int i = 0; i < RowCount(); ++i) {
    if (rows_[static_cast<std::size_t>(i)].selected) {
      SetSelected(i, false);
      if (onSelectItem) onSelectItem(i, false);
    }
  }
  return NotifyClicked();
}

bool ListView::OpenContextMenu(Point screen) {
  // Without a popup menu the call answers false and nothing opens.
  if (!Operable() || !popupMenu_) return false;
  popupMenu_->Popup(screen);
  return true;
}

void ListView::NotifySelectionChanged(int row, bool selected) {
  if (!ValidRow(row)) return;
  auto& target = rows_[static_cast<std::size_t>(row)];
  // A report of the state the row already has changes nothing and fires nothing.
  if (target.selected == selected) return;
  target.selected = selected;
  if (onSelectItem) onSelectItem(row, selected);
}

}  // namespace qlx::widgets
