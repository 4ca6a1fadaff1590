// Drop-down lists, report lists, popup menus, page controls and scroll boxes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

// The fixture holds only a form; each test builds the list widgets it needs on that form.
class ListsTest : public testing::HeadlessWidgetsTest {
 protected:
  Form form{ui, "form"};
};

TEST_F(ListsTest, DropDownSelectionFollowsItsItem) {
  ComboBox combo(form, "cbbAdapter");
  combo.SetItems({"Select adapter ...", "Wi-Fi", "Wi-Fi 2"});
  // Index 2 selects "Wi-Fi 2", and each step below checks that the selection stays on that item.
  combo.SetItemIndex(2);

  struct Step {
    const char* name;
    std::function<bool()> change;
    int index;
    std::string text;
  };
  // Trace of the steps. Inserting at 0 moves the selection to 3. Deleting index 1 ("Select adapter
  // ...") brings it back to 2. Appending leaves it at 2. Deleting index 2 clears it to -1 with
  // empty text. The last step answers true only when both out-of-range calls refuse.
  const Step steps[] = {
      {"insert before the selection", [&] { return combo.InsertItem(0, "Выберите адаптер ..."); }, 3, "Wi-Fi 2"},
      {"delete before the selection", [&] { return combo.DeleteItem(1); }, 2, "Wi-Fi 2"},
      {"insert after the selection", [&] { combo.AddItem("Wi-Fi 3"); return true; }, 2, "Wi-Fi 2"},
      {"delete the selection", [&] { return combo.DeleteItem(2); }, -1, ""},
      {"a position with no item", [&] { return !combo.DeleteItem(7) && !combo.InsertItem(-1, "x"); }, -1, ""},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(step.change()) << step.name;
    EXPECT_EQ(combo.ItemIndex(), step.index) << step.name;
    EXPECT_EQ(combo.Text(), step.text) << step.name;
  }
  // "Wi-Fi 2" was deleted and "Wi-Fi 3" was appended behind the inserted heading.
  EXPECT_EQ(combo.Items(), (std::vector<std::string>{"Выберите адаптер ...", "Wi-Fi", "Wi-Fi 3"}));
}

TEST_F(ListsTest, DropDownIndexWithoutItemMeansNoSelection) {
  ComboBox combo(form, "cbb2");
  combo.SetItems({"Shutdown", "Hibernate"});
  for (int stored : {0, 1, 2, -1, 7}) {
    combo.SetItemIndex(stored);
    // Any stored index outside 0..1 reads back as -1, which means no selection.
    EXPECT_EQ(combo.ItemIndex(), stored >= 0 && stored < 2 ? stored : -1) << stored;
  }
}

TEST_F(ListsTest, PickingAnItemFiresOnChangeButSettingDoesNot) {
  ComboBox combo(form, "cbb1");
  combo.SetItems({"English", "Русский"});
  int changes = 0;
  combo.onChange = [&] { ++changes; };
  // SetItemIndex does not fire onChange; only Select, the user's pick, does. Select(2) has no
  // item, so it answers false and changes nothing.
  combo.SetItemIndex(0);
  EXPECT_TRUE(combo.Select(1));
  EXPECT_FALSE(combo.Select(2));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.Text(), "Русский");
}

TEST_F(ListsTest, DropDownHeightFollowsTheFontNotTheProgram) {
  ComboBox combo(form, "cbbAdapter");
  // The requested height of 50 is ignored. The height comes from ui.ComboBoxHeight for the current
  // font, while the requested width of 120 is kept.
  combo.SetBounds({10, 10, 120, 50});
  const int height = combo.Height();
  EXPECT_EQ(height, ui.ComboBoxHeight(combo.GetFont()));
  combo.SetFontSizePoints(14);
  EXPECT_GT(combo.Height(), height);
  EXPECT_EQ(combo.Width(), 120);
}

class ListViewTest : public ListsTest {
 protected:
  ListViewTest() {
    // In the first column the three width fields are equal, which is the shape SetFixedColumnWidth
    // gives.
    lv.AddColumn({"", 25, 25, 25, Alignment::Left});
    lv.AddColumn({"IP", 134, 0, 0, Alignment::Center});
    lv.AddColumn({"MAC adress / Name", 158, 0, 0, Alignment::Center});
    for (const char* mac : {"aa:aa:aa:aa:aa:01", "aa:aa:aa:aa:aa:02", "aa:aa:aa:aa:aa:03"}) {
      // The hardware address rides along as a value without a column.
      lv.AddRow({"", 1, {"192.168.137.45   ", mac, mac}, false});
    }
    // Logs each selection change as the row number with + for selected or - for deselected.
    lv.onSelectItem = [this](int row, bool selected) {
      events.push_back(std::to_string(row) + (selected ? "+" : "-"));
    };
    lv.onClick = [this] { events.push_back("click"); };
  }
  ListView lv{form, "lv1"};
  std::vector<std::string> events;
};

TEST_F(ListViewTest, RowsKeepTheirValues) {
  ASSERT_EQ(lv.RowCount(), 3);
  EXPECT_EQ(lv.Row(1).subItems.at(2), "aa:aa:aa:aa:aa:02");
  EXPECT_TRUE(lv.SetSubItem(1, 1, "Phone"));
  // Setting sub-item 4 on a row that holds three pads the row out to five entries; it is not
  // refused.
  EXPECT_TRUE(lv.SetSubItem(0, 4, "extra"));
  EXPECT_EQ(lv.Row(1).subItems, (std::vector<std::string>{"192.168.137.45   ", "Phone", "aa:aa:aa:aa:aa:02"}));
  EXPECT_EQ(lv.Row(0).subItems.size(), 5u);
  EXPECT_TRUE(lv.SetRowImage(2, 0));
  EXPECT_EQ(lv.Row(2).imageIndex, 0);

  // Row throws for a bad index, while the setters and DeleteRow just answer false.
  EXPECT_THROW(lv.Row(3), std::out_of_range);
  EXPECT_FALSE(lv.SetSubItem(3, 0, "x"));
  EXPECT_FALSE(lv.SetSelected(-1, true));
  EXPECT_FALSE(lv.DeleteRow(3));

  // Clearing the rows also clears the selection.
  lv.ClearRows();
  EXPECT_EQ(lv.RowCount(), 0);
  EXPECT_EQ(lv.SelectedIndex(), -1);
}

TEST_F(ListViewTest, ClickingARowSelectsItAlone) {
  lv.SetSelected(0, true);
  events.clear();
  ASSERT_TRUE(lv.ClickRow(2));
  // Row 0 is deselected before row 2 is selected, and onClick fires last.
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+", "click"}));
  EXPECT_EQ(lv.SelectedCount(), 1);
  EXPECT_EQ(lv.SelectedIndex(), 2);
  EXPECT_EQ(lv.FocusedRow(), 2);

  events.clear();
  // Clicking empty space deselects and still fires onClick.
  ASSERT_TRUE(lv.ClickEmpty());
  EXPECT_EQ(events, (std::vector<std::string>{"2-", "click"}));
  EXPECT_EQ(lv.SelectedCount(), 0);
}

TEST_F(ListViewTest, SelectionCountDependsOnMultiSelect) {
  lv.SetSelected(0, true);
  lv.SetSelected(1, true);
  // In a single-select list, selecting row 1 drops row 0.
  EXPECT_EQ(lv.SelectedCount(), 1) << "a single-select list holds one selected row";
  lv.SetMultiSelect(true);
  lv.SetSelected(0, true);
  // Row 1 is still selected from before. Selecting row 0 makes two, and a click with the second
  // modifier flag adds row 2, giving 3. The same click again toggles row 2 off, giving 2.
  lv.ClickRow(2, {false, true, false});
  EXPECT_EQ(lv.SelectedCount(), 3);
  lv.ClickRow(2, {false, true, false});
  EXPECT_EQ(lv.SelectedCount(), 2);
}

TEST_F(ListViewTest, DisabledListTakesNoClicks) {
  lv.SetEnabled(false);
  EXPECT_FALSE(lv.ClickRow(0));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(lv.SelectedCount(), 0);
}

TEST_F(ListViewTest, DeletingRowsKeepsTheFocusedRowOnItsRow) {
  lv.ClickRow(2);
  // The focused row 2 shifts to index 1, and its address "...03" confirms it is the same row.
  // Deleting the focused row sets the focus to -1.
  lv.DeleteRow(0);
  EXPECT_EQ(lv.FocusedRow(), 1);
  EXPECT_EQ(lv.Row(1).subItems.at(2), "aa:aa:aa:aa:aa:03");
  lv.DeleteRow(1);
  EXPECT_EQ(lv.FocusedRow(), -1);
}

TEST_F(ListViewTest, FixedColumnsPinTheirWidth) {
  // Pinning sets all three width fields to 188.
  ASSERT_TRUE(lv.SetFixedColumnWidth(1, 188));
  EXPECT_EQ(lv.Column(1), (ListColumn{"IP", 188, 188, 188, Alignment::Center}));
  // Changing the caption leaves the pinned width alone. Column 3 does not exist, so pinning it is
  // refused.
  EXPECT_TRUE(lv.SetColumnCaption(1, "IP устройства"));
  EXPECT_EQ(lv.Column(1).width, 188);
  EXPECT_FALSE(lv.SetFixedColumnWidth(3, 10));
}

TEST_F(ListViewTest, ContextMenuRunsItsPopupHandlerFirst) {
  PopupMenu pm1(form, "pm1");
  MenuItem& properties = pm1.AddItem("Editname1", "Properties");
  // onPopup runs before the item's visibility is read, so Properties shows only while exactly one
  // row is selected.
  pm1.onPopup = [&] { properties.SetVisible(lv.SelectedCount() == 1); };
  lv.SetPopupMenu(&pm1);

  // The first opening happens with no row selected, so Properties is hidden and cannot be clicked.
  ASSERT_TRUE(lv.OpenContextMenu({300, 200}));
  EXPECT_FALSE(properties.Visible());
  EXPECT_FALSE(properties.Click()) << "a hidden item cannot be chosen";

  lv.ClickRow(1);
  lv.OpenContextMenu({300, 200});
  EXPECT_TRUE(properties.Visible());
  // The menu records the point of the last opening and counts both openings.
  EXPECT_EQ(pm1.LastPopupPoint(), (Point{300, 200}));
  EXPECT_EQ(pm1.PopupCount(), 2);
}

TEST_F(ListsTest, MenuItemsThatCannotBeChosen) {
  PopupMenu pm2(form, "pm2");
  int clicks = 0;
  MenuItem& show = pm2.AddItem("Show1", "Show");
  // A caption of "-" makes the item a separator, and a separator cannot be chosen.
  MenuItem& separator = pm2.AddItem("mniN2", "-");
  MenuItem& exit = pm2.AddItem("mniExit1", "Exit");
  // All three items share the counter; only Exit is enabled and not a separator, so the count ends
  // at 1.
  for (MenuItem* item : {&show, &separator, &exit}) item->onClick = [&] { ++clicks; };
  show.SetEnabled(false);
  EXPECT_FALSE(show.Click());
  EXPECT_FALSE(separator.Click());
  EXPECT_TRUE(separator.IsSeparator());
  EXPECT_TRUE(exit.Click());
  EXPECT_EQ(clicks, 1);
  // Item returns the same object that AddItem returned; an index past the last item throws.
  EXPECT_EQ(&pm2.Item(2), &exit);
  EXPECT_THROW(pm2.Item(3), std::out_of_range);
}

TEST_F(ListsTest, OnlyTheActivePageShows) {
  PageControl pages(form, "pgc1");
  TabSheet general(pages, "general");
  TabSheet about(pages, "about");
  int changes = 0;
  pages.onChange = [&] { ++changes; };

  // The first page is active by default, and only the active page is visible.
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_TRUE(general.Visible());
  EXPECT_FALSE(about.Visible());

  EXPECT_TRUE(pages.SelectPage(1));
  EXPECT_FALSE(general.Visible());
  EXPECT_TRUE(about.Visible());
  // Setting the index from code does not fire onChange. Index 5 is ignored and page 0 stays
  // active, and SelectPage(2) is refused, so changes stays at 1.
  pages.SetActivePageIndex(0);
  pages.SetActivePageIndex(5);
  EXPECT_FALSE(pages.SelectPage(2));
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pages.PageCount(), 2);
}

TEST_F(ListsTest, ScrollBoxScrollsWithinItsContent) {
  ScrollBox frame(form, "frm");
  frame.SetBounds({0, 0, 220, 180});
  // The labels are held by unique_ptr so they can be freed one at a time to test that they leave
  // the frame.
  std::vector<std::unique_ptr<Label>> rows;
  auto addRow = [&] {
    auto row = std::make_unique<Label>(frame, "row");
    const int index = static_cast<int>(rows.size());
    row->SetAutoSize(false);
    // Each row is 32 tall at y = 35*(i+1) - 5, giving 30, 65, 100 and 135. The fourth row ends at
    // 167, inside the 180-pixel frame. The fifth starts at 170 and ends at 202, which overflows
    // it.
    row->SetBounds({52, 35 * (index + 1) - 5, 168, 32});
    rows.push_back(std::move(row));
  };
  for (int i = 0; i < 4; ++i) addRow();
  EXPECT_EQ(frame.ContentHeight(), 167);
  EXPECT_FALSE(frame.VerticalScrollBarShown()) << "four rows fit";
  addRow();
  EXPECT_TRUE(frame.VerticalScrollBarShown()) << "the fifth does not";

  // ScrollBy clamps to the range 0..MaxScrollTop, both going down and going up.
  frame.ScrollBy(20);
  EXPECT_EQ(frame.ScrollTop(), 20);
  frame.ScrollBy(100);
  EXPECT_EQ(frame.ScrollTop(), frame.MaxScrollTop());
  frame.ScrollBy(-500);
  EXPECT_EQ(frame.ScrollTop(), 0);

  frame.ScrollBy(20);
  // Hiding the fifth row makes the content fit again, so the scroll bar goes away and the scroll
  // offset resets to 0.
  rows.back()->Hide();
  EXPECT_FALSE(frame.VerticalScrollBarShown()) << "hidden rows take no room";
  EXPECT_EQ(frame.ScrollTop(), 0);
  rows.back()->Show();
  // pop_back destroys the fifth label.
  rows.pop_back();
  EXPECT_EQ(frame.ScrollTop(), 0) << "the scrolled distance goes with the content";
  rows.clear();
  // Destroying the remaining labels takes them out of the frame's children.
  EXPECT_TRUE(frame.Children().empty()) << "freed rows leave their frame";
}

}  // namespace
}  // namespace qlx::widgets
