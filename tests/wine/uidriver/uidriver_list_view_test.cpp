// Reading a list view of another process: the driver copies every answer out of the owner's memory.
#include <windows.h>

#include <commctrl.h>

#include "driver_test_fixture.h"
#include "platform/win32/wide_text.h"

namespace qlx::testing {
namespace {

// Replaces each tab with backslash-t, the escaping the driver applies to a field so that its text
// cannot split a tab-separated record.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\t' ? std::string("\\t") : std::string(1, c);
  return out;
}

// The expected output is built from the rows the fixture put in, three columns per row. Rows count
// from zero: "--row 1" is the second row, whose first column is empty, and "--row 3" is past the
// last of three rows, so it must fail.
TEST_F(DriverTest, ReadsEveryRowExactly) {
  std::string expected;
  for (const std::vector<std::string>& row : ListRows()) {
    expected += Escaped(row[0]) + "\t" + Escaped(row[1]) + "\t" + Escaped(row[2]) + "\n";
  }
  DriverRun run = OnControl("lv-rows", kListViewId);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, expected);

  DriverRun one = OnControl("lv-rows", kListViewId, {"--row", "1"});
  EXPECT_EQ(one.out, "\t192.168.137.15\tТелефон Маши\n") << one;
  ExpectFailure(OnControl("lv-rows", kListViewId, {"--row", "3"}));
  EXPECT_EQ(OnControl("lv-count", kListViewId).out, "3\n");
}

// Columns read as width, alignment and header text; the first column is 25 wide with an empty
// header. Images give one image index per row, and the background reads as #RRGGBB in hex.
TEST_F(DriverTest, ReadsColumnsImagesAndBackground) {
  struct Case {
    const char* command;
    const char* expected;
  };
  const Case cases[] = {
      {"lv-columns", "25\tleft\t\n120\tcenter\tIP\n200\tcenter\tMAC adress / Name\n"},
      {"lv-images", "0\n1\n1\n"},
      {"lv-bkcolor", "#EEEEEE\n"},
      {"lv-selected", "1\n"},
  };
  for (const Case& c : cases) {
    DriverRun run = OnControl(c.command, kListViewId);
    EXPECT_EQ(run.exitCode, 0) << c.command << ": " << run;
    EXPECT_EQ(run.out, c.expected) << c.command;
  }
}

TEST_F(DriverTest, FollowsSelectionAndColourChanges) {
  HWND list = windows.control(kListViewId);
  // Item index -1 applies the state change to every row, so this clears the whole selection, and
  // the driver then prints nothing.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  EXPECT_EQ(OnControl("lv-selected", kListViewId).out, "");
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(OnControl("lv-selected", kListViewId).out, "0\n2\n");

  ListView_SetBkColor(list, RGB(255, 255, 255));
  EXPECT_EQ(OnControl("lv-bkcolor", kListViewId).out, "#FFFFFF\n");
  // CLR_NONE has no RGB value to print, so the driver must say "none".
  ListView_SetBkColor(list, CLR_NONE);
  EXPECT_EQ(OnControl("lv-bkcolor", kListViewId).out, "none\n");

  ListView_DeleteAllItems(list);
  EXPECT_EQ(OnControl("lv-count", kListViewId).out, "0\n");
  // An empty list is not an error: "lv-rows" succeeds with empty output.
  DriverRun empty = OnControl("lv-rows", kListViewId);
  EXPECT_EQ(empty.exitCode, 0) << empty;
  EXPECT_EQ(empty.out, "");
}

// The expected boxes come from the list's own LVIR_BOUNDS rectangles, one "left top width height"
// line per row. This works for any row height or font.
TEST_F(DriverTest, RowBoxesAreWhereTheListDrawsThem) {
  HWND list = windows.control(kListViewId);
  std::string expected;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    RECT box{};
    ASSERT_TRUE(ListView_GetItemRect(list, row, &box, LVIR_BOUNDS));
    expected += std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right - box.left) +
                " " + std::to_string(box.bottom - box.top) + "\n";
  }
  DriverRun all = OnControl("lv-row-rect", kListViewId);
  EXPECT_EQ(all.exitCode, 0) << all;
  EXPECT_EQ(all.out, expected);
  DriverRun last = OnControl("lv-row-rect", kListViewId, {"--row", "2"});
  // The text after the second newline is the third line, the box of row 2.
  EXPECT_EQ(last.out, expected.substr(expected.find('\n', expected.find('\n') + 1) + 1)) << last;
  ExpectFailure(OnControl("lv-row-rect", kListViewId, {"--row", "3"}));
}

// A combo box is not a list view, so every list-view command aimed at it must fail.
TEST_F(DriverTest, RefusesListCommandsOnOtherControls) {
  for (const char* command :
       {"lv-count", "lv-rows", "lv-columns", "lv-selected", "lv-images", "lv-row-rect", "lv-bkcolor"}) {
    SCOPED_TRACE(command);
    ExpectFailure(OnControl(command, kComboId));
  }
}

}  // namespace
}  // namespace qlx::testing
