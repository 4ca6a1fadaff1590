#pragma once
// A window's fixed texts as rows of data: which window, which control, which property, and the
// text. The window code applies rows in order and does not need to know any text itself.
#include <span>
#include <string_view>

#include "texts/language.h"
#include "texts/window_names.h"

namespace qlx::ui {

enum class TextProperty {
  Caption,          // the control's caption or text; with kWindowItself the window's caption
  Hint,             // the pop-up hint shown on hover
  ColumnCaption,    // a list column's header; index = the column
  MenuItemCaption,  // a menu item; index = the item
  PageCaption,      // a page of a page control; index = the page
  ListItem,         // an item of a drop-down list; index = its position. The rows of one list come
                    // together and in order: clear the list, then insert them one by one.
  PlaceholderItem,  // item 0 of a list whose other items must be kept (replace item 0 only)
  Placeholder,      // the text an empty edit field shows in its placeholder look
};

// A text that changes with the language.
struct LocalizedTextRow {
  WindowName window;
  std::string_view control;  // the control's field name; kWindowItself for the window
  TextProperty property;
  int index;                 // column, item, page or position; 0 where the property has none
  LanguageText text;
};

// A text that reads the same in both languages.
struct NeutralTextRow {
  WindowName window;
  std::string_view control;
  TextProperty property;
  int index;
  std::string_view text;
};

// The rows of one window: tables keep each window's rows together, so this is a sub-range.
template <class Row>
std::span<const Row> RowsOfWindow(std::span<const Row> rows, WindowName window) {
  size_t first = 0;
  while (first < rows.size() && rows[first].window != window) ++first;
  size_t last = first;
  while (last < rows.size() && rows[last].window == window) ++last;
  return rows.subspan(first, last - first);
}

// The row that sets one property, or nullptr.
template <class Row>
const Row* FindRow(std::span<const Row> rows, WindowName window, std::string_view control,
                   TextProperty property, int index) {
  for (const Row& row : rows) {
    if (row.window == window && row.control == control && row.property == property && row.index == index) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace qlx::ui
