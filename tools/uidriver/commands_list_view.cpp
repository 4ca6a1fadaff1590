// lv-count, lv-rows, lv-columns, lv-selected, lv-images, lv-row-rect, lv-bkcolor: reading a list view.
#include <windows.h>

#include <commctrl.h>

#include "command.h"
#include "driver_error.h"
#include "list_view_reader.h"
#include "text_format.h"
#include "window_facts.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

// The target is resolved once, and the reader keeps the same timeout for all of its later queries
// to the list.
ListViewReader Open(const ParsedArgs& args) {
  UINT timeout = TimeoutOf(args);
  return ListViewReader(ResolveTarget(ReadTarget(args), timeout), timeout);
}

// The rows "--row N" asks for, or all of them.
std::vector<int> RowsAsked(const ParsedArgs& args, const ListViewReader& list) {
  // The count is read before --row is checked, so the bound is the list's size at this moment.
  int count = list.RowCount();
  std::vector<int> rows;
  if (auto row = args.Number("--row")) {
    // The valid range is 0 to count-1: with 3 rows, --row 3 fails with "row 3 asked, the list has
    // 3". Without --row, every index is returned, so an empty list makes the calling command print
    // nothing.
    if (*row < 0 || *row >= count) {
      throw Failure("row " + std::to_string(*row) + " asked, the list has " + std::to_string(count));
    }
    rows.push_back(static_cast<int>(*row));
    return rows;
  }
  for (int i = 0; i < count; ++i) rows.push_back(i);
  return rows;
}

void CountRows(const ParsedArgs& args, std::string& out) { out += std::to_string(Open(args).RowCount()) + "\n"; }

void ReadRows(const ParsedArgs& args, std::string& out) {
  ListViewReader list = Open(args);
  // The column count is read once, so every row line has the same number of fields; with zero
  // columns, each row prints as an empty line.
  int columns = list.ColumnCount();
  for (int row : RowsAsked(args, list)) {
    std::string line;
    for (int column = 0; column < columns; ++column) {
      if (column > 0) line += '\t';
      line += EscapeField(list.ItemText(row, column));
    }
    out += line + "\n";
  }
}

std::string AlignmentName(int format) {
  // The mask keeps only the alignment bits, so other format flags do not change the result;
  // LVCFMT_LEFT and any unlisted value both print as "left".
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
      return "right";
    case LVCFMT_CENTER:
      return "center";
    default:
      return "left";
  }
}

void ReadColumns(const ParsedArgs& args, std::string& out) {
  ListViewReader list = Open(args);
  int count = list.ColumnCount();
  for (int i = 0; i < count; ++i) {
    ListColumn column = list.Column(i);
    out +=
        std::to_string(column.width) + "\t" + AlignmentName(column.format) + "\t" + EscapeField(column.caption) + "\n";
  }
}

void ReadSelection(const ParsedArgs& args, std::string& out) {
  for (int row : Open(args).SelectedRows()) out += std::to_string(row) + "\n";
}

void ReadImages(const ParsedArgs& args, std::string& out) {
  ListViewReader list = Open(args);
  for (int row : RowsAsked(args, list)) out += std::to_string(list.ItemImage(row)) + "\n";
}

void ReadRowBoxes(const ParsedArgs& args, std::string& out) {
  ListViewReader list = Open(args);
  for (int row : RowsAsked(args, list)) {
    const RECT box = list.RowBox(row);
    // The RECT's edges become origin and size: a row box {2, 20, 150, 37} prints as "2 20 148 17".
    out += FormatBox({box.left, box.top, box.right - box.left, box.bottom - box.top}, ' ') + "\n";
  }
}

void ReadBackground(const ParsedArgs& args, std::string& out) {
  COLORREF colour = Open(args).BackgroundColour();
  // CLR_NONE means the list paints no background of its own; it is checked first because its bits
  // are not a colour.
  if (colour == CLR_NONE) {
    out += "none\n";
    return;
  }
  // A COLORREF keeps red in its low byte, so the channels are reordered: RGB(255, 128, 0) becomes
  // 0xFF8000.
  std::string hex = HexNumber((GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour), 6);
  hex[1] = '#';  // "0xRRGGBB" becomes "#RRGGBB"
  // Copying from index 1 drops the leading '0', so only the '#' and the six digits remain.
  out.append(hex, 1, std::string::npos);
  out += '\n';
}

}  // namespace

void AddListViewCommands(std::vector<Command>& commands) {
  // In each OptionRule, the flag is true for options that take a value, such as --row N, and false
  // for bare switches.
  const OptionRule timeout{"--timeout", true};
  const OptionRule row{"--row", true};
  commands.push_back({"lv-count", "WINDOW", "the number of rows", true, true, 0, {timeout}, CountRows});
  commands.push_back({"lv-rows",
                      "WINDOW [--row N]",
                      "each row's column texts, tab-separated, one row per line",
                      true,
                      true,
                      0,
                      {timeout, row},
                      ReadRows});
  commands.push_back({"lv-columns",
                      "WINDOW",
                      "each column's WIDTH, alignment (left, right, center) and caption",
                      true,
                      true,
                      0,
                      {timeout},
                      ReadColumns});
  commands.push_back({"lv-selected",
                      "WINDOW",
                      "the selected rows' indices, one per line (nothing when none)",
                      true,
                      true,
                      0,
                      {timeout},
                      ReadSelection});
  commands.push_back({"lv-images",
                      "WINDOW [--row N]",
                      "each row's image index, one per line",
                      true,
                      true,
                      0,
                      {timeout, row},
                      ReadImages});
  commands.push_back({"lv-row-rect",
                      "WINDOW [--row N]",
                      "each row's X Y WIDTH HEIGHT in the list's client area, one row per line",
                      true,
                      true,
                      0,
                      {timeout, row},
                      ReadRowBoxes});
  commands.push_back(
      {"lv-bkcolor", "WINDOW", "the background colour as #RRGGBB, or none", true, true, 0, {timeout}, ReadBackground});
}

}  // namespace qlx::uidriver
