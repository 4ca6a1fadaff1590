// Texts put on controls by their names, and the glyph size a flat button takes.
#include <gtest/gtest.h>

#include <array>

#include "support/recording_trace.h"
#include "support/widgets_headless_backend.h"
#include "ui/main_window/glyph_choice.h"
#include "ui/main_window/window_texts.h"
#include "widgets/widgets.h"

namespace qlx::testing {
namespace {

using ui::TextProperty;

// A form with one control of each kind the text rows address: lbl1 sits inside grp1 so the lookup
// must search below the top level, pgc1 has the single page ts1, and pm1 holds one item captioned
// "old".
class TextWindow : public widgets::Form {
 public:
  explicit TextWindow(widgets::Backend& backend) : Form(backend, "TextWindow") {}
  widgets::GroupBox grp1{*this, "grp1"};
  widgets::Label lbl1{grp1, "lbl1"};
  widgets::ComboBox cbb1{*this, "cbb1"};
  widgets::PageControl pgc1{*this, "pgc1"};
  widgets::TabSheet ts1{pgc1, "ts1"};
  widgets::ListView lv1{*this, "lv1"};
  widgets::PopupMenu pm1{*this, "pm1"};
  // Declared after pm1, so the menu exists when this reference is bound to the item it adds.
  widgets::MenuItem& item0 = pm1.AddItem("item0", "old");
};

TEST(WindowTextsTest, RowsFindTheirControlsByNameAtAnyDepth) {
  RecordingTrace trace;
  HeadlessBackend backend(trace);
  TextWindow window(backend);
  // Gives lv1 a column 0; without it the column row would be skipped, as in the next test's lv1
  // case.
  window.lv1.AddColumn({});
  // Menus are reached only through this name-to-menu list passed beside the window.
  const std::array<ui::NamedMenu, 1> menus = {{{"pm1", &window.pm1}}};

  EXPECT_TRUE(ui::ApplyWindowText(window, menus, ui::kWindowItself, TextProperty::Caption, 0, "Window"));
  EXPECT_TRUE(ui::ApplyWindowText(window, menus, "lbl1", TextProperty::Caption, 0, "inside the group"));
  EXPECT_TRUE(ui::ApplyWindowText(window, menus, "lbl1", TextProperty::Hint, 0, "hint"));
  EXPECT_TRUE(ui::ApplyWindowText(window, menus, "pgc1", TextProperty::PageCaption, 0, "General"));
  EXPECT_TRUE(ui::ApplyWindowText(window, menus, "lv1", TextProperty::ColumnCaption, 0, "IP"));
  EXPECT_TRUE(ui::ApplyWindowText(window, menus, "pm1", TextProperty::MenuItemCaption, 0, "Properties"));

  EXPECT_EQ(window.Caption(), "Window");
  EXPECT_EQ(window.lbl1.Caption(), "inside the group");
  EXPECT_EQ(window.lbl1.Hint(), "hint");
  EXPECT_EQ(window.ts1.Caption(), "General");
  EXPECT_EQ(window.lv1.Column(0).caption, "IP");
  EXPECT_EQ(window.item0.Caption(), "Properties");
}

// Each row names something absent, so ApplyWindowText returns false and changes nothing.
TEST(WindowTextsTest, RowsForMissingControlsOrPlacesAreSkipped) {
  RecordingTrace trace;
  HeadlessBackend backend(trace);
  TextWindow window(backend);
  struct Case {
    const char* control;
    TextProperty property;
    int index;
  };
  // pm1 has one item and pgc1 one page, so indexes 5 and 3 are past the end.
  const Case cases[] = {
      {"lbl99", TextProperty::Caption, 0},        // a control the window does not have (yet)
      {"pm2", TextProperty::MenuItemCaption, 0},  // a menu the window did not name
      {"pm1", TextProperty::MenuItemCaption, 5},  // an item past the end
      {"pgc1", TextProperty::PageCaption, 3},     // a page past the end
      {"lv1", TextProperty::ColumnCaption, 0},    // a list without columns
      {"lbl1", TextProperty::ListItem, 0},        // a property the control does not have
  };
  const std::array<ui::NamedMenu, 1> menus = {{{"pm1", &window.pm1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_FALSE(ui::ApplyWindowText(window, menus, c.control, c.property, c.index, "text"));
  }
  // The failed pm1 row at index 5 left the existing item's caption as it was.
  EXPECT_EQ(window.item0.Caption(), "old");
}

// The row at index 0 clears the three items before setting its own, and index 1 appends, so "c" is
// gone and two items remain.
TEST(WindowTextsTest, ListRowsRebuildTheListFromPositionZero) {
  RecordingTrace trace;
  HeadlessBackend backend(trace);
  TextWindow window(backend);
  window.cbb1.SetItems({"a", "b", "c"});
  ui::ApplyWindowText(window, {}, "cbb1", TextProperty::ListItem, 0, "Shutdown");
  ui::ApplyWindowText(window, {}, "cbb1", TextProperty::ListItem, 1, "Hibernate");
  EXPECT_EQ(window.cbb1.Items(), (std::vector<std::string>{"Shutdown", "Hibernate"}));
}

// The shorter edge decides: 28x41 takes 24 as 28x28 would; 22 is too small for 20, so 23x22 gets
// 16; 12x12 still gets 16 as the smallest.
TEST(GlyphChoiceTest, LargestGlyphThatLeavesAMarginOnTheShorterEdge) {
  struct Case {
    widgets::Size button;
    int glyph;
  };
  const Case cases[] = {{{20, 56}, 16}, {{30, 30}, 24}, {{28, 41}, 24}, {{42, 42}, 32},
                        {{23, 22}, 16}, {{12, 12}, 16}, {{24, 24}, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.button.width << "x" << c.button.height);
    EXPECT_EQ(ui::GlyphSizeFor(c.button), c.glyph);
    // GlyphFor must pick the same size GlyphSizeFor reports.
    const widgets::Icon icon = ui::GlyphFor(200, c.button);
    EXPECT_EQ(icon.size, (widgets::Size{c.glyph, c.glyph}));
  }
  // Each size has its own resource number after the kind's base.
  EXPECT_EQ(ui::GlyphFor(200, {20, 20}).resourceId, 200);
  // A 20x20 button gets 16, which takes the base 200 itself; 42x42 gets 32, which takes 203.
  EXPECT_EQ(ui::GlyphFor(200, {42, 42}).resourceId, 203);
}

}  // namespace
}  // namespace qlx::testing
