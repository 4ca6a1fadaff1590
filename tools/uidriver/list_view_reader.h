#pragma once
// Reads a report-style list view of any process: rows, columns, selection, images, background.
#include <windows.h>

#include <string>
#include <vector>

#include "remote_buffer.h"

namespace qlx::uidriver {

struct ListColumn {
  int width = 0;
  int format = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER in the low bits
  std::string caption;
};

class ListViewReader {
 public:
  // Throws Failure when the window is not a list view or its process cannot be reached.
  ListViewReader(HWND listView, UINT timeoutMs);

  int RowCount() const;
  // Columns of the header; a list view without one (not report style) has one column.
  int ColumnCount() const;
  ListColumn Column(int index);
  std::string ItemText(int row, int column);
  int ItemImage(int row);
  // The row's whole box in the list's client coordinates, where a click lands on it.
  RECT RowBox(int row);
  std::vector<int> SelectedRows() const;
  COLORREF BackgroundColour() const;

 private:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

  HWND window_;
  UINT timeoutMs_;
  RemoteBuffer remote_;
};

}  // namespace qlx::uidriver
