#pragma once
// A list in report style: columns with caption, width and alignment; rows with a caption (the first
// column), an image index into the small image list and sub-item texts for the further columns. A row
// may carry more sub-items than there are columns (values the program keeps with the row).
#include <string>
#include <vector>

#include "widgets/control.h"

namespace qlx::widgets {

class ImageList;
class PopupMenu;

struct ListColumn {
  std::string caption;
  int width = 50;
  // The user cannot drag a column outside these; equal values fix the width. 0 means no limit.
  int minWidth = 0;
  int maxWidth = 0;
  Alignment alignment = Alignment::Left;
  bool operator==(const ListColumn&) const = default;
};

struct ListRow {
  std::string caption;
  int imageIndex = -1;
  std::vector<std::string> subItems;
  bool selected = false;
  bool operator==(const ListRow&) const = default;
};

class ListView : public Control {
 public:
  ListView(Control& parent, std::string name);

  // Columns.
  int AddColumn(ListColumn column);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const ListColumn& Column(int index) const;  // throws std::out_of_range
  bool SetColumn(int index, ListColumn column);
  bool SetColumnCaption(int index, std::string caption);
  // Sets the width and pins the minimum and maximum to it, so the user cannot resize the column.
  bool SetFixedColumnWidth(int index, int width);

  // Rows.
  int AddRow(ListRow row);
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const ListRow& Row(int index) const;  // throws std::out_of_range
  void ClearRows();
  bool DeleteRow(int index);
  bool SetRowCaption(int row, std::string caption);
  bool SetRowImage(int row, int imageIndex);
  // Sets sub-item `subItem` (0 is the second column), adding empty ones before it when needed.
  bool SetSubItem(int row, int subItem, std::string text);

  // Selection. Mutators answer false for a row that does not exist.
  int SelectedCount() const;
  int SelectedIndex() const;  // the first selected row, -1 when none
  bool SetSelected(int row, bool selected);
  void ClearSelection();
  int FocusedRow() const { return focusedRow_; }
  bool SetFocusedRow(int row);

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multi);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool rowSelect);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool ShowColumnHeaders() const { return showColumnHeaders_; }
  void SetShowColumnHeaders(bool show);
  // Clicks on the column headers do nothing and show no pressed look when off.
  bool ColumnClick() const { return columnClick_; }
  void SetColumnClick(bool clickable);

  ImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(ImageList* images);
  PopupMenu* GetPopupMenu() const { return popupMenu_; }
  void SetPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

  // After the selection of a row changed by the user.
  std::function<void(int row, bool selected)> onSelectItem;

  bool CanFocus() const override { return true; }

  // User actions. ClickRow selects that row alone (or adds it with Ctrl in a multi-select list), then
  // fires onClick; ClickEmpty clears the selection and fires onClick; OpenContextMenu opens the popup
  // menu at a screen point.
  bool ClickRow(int row, ShiftState shift = {});
  bool ClickEmpty();
  bool OpenContextMenu(Point screen);

  // Backend notifications.
  void NotifySelectionChanged(int row, bool selected);
  void NotifyFocusedRow(int row) { focusedRow_ = row; }

 private:
  bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
  bool ValidColumn(int column) const { return column >= 0 && column < static_cast<int>(columns_.size()); }

  std::vector<ListColumn> columns_;
  std::vector<ListRow> rows_;
  int focusedRow_ = -1;
  bool multiSelect_ = false;
  bool rowSelect_ = false;
  bool readOnly_ = false;
  bool showColumnHeaders_ = true;
  bool columnClick_ = true;
  ImageList* smallImages_ = nullptr;
  PopupMenu* popupMenu_ = nullptr;
};

}  // namespace qlx::widgets
