// Reading what a window shows: texts, rectangles, visible and enabled states, check state,
// properties and combo boxes.
#include "driver_test_fixture.h"
#include "platform/win32/wide_text.h"

namespace qlx::testing {
namespace {

using platform::win32::Widen;

// The edit's text is changed just before the driver runs, so a cached or creation-time text would
// not match. Widen converts the UTF-8 literal for the wide API, so the non-ASCII round trip is
// checked too. An empty multi-line edit still prints its newline.
TEST_F(DriverTest, ReadsLiveTextsOfControlsAndCaptions) {
  SetWindowTextW(windows.control(kEditId), Widen("now «Привет»").c_str());
  struct Case {
    DriverRun run;
    std::string expected;
  };
  const Case cases[] = {
      {OnControl("text", kEditId), "now «Привет»\n"},
      {OnControl("text", kLabelId), "Label text\n"},
      {OnControl("text", kMultiLineEditId), "\n"},
      {OnTop("text"), std::string(kTopCaption) + "\n"},
      {Drive({"text", "--caption", kTopCaption, "--child-text", "btnRun2", "--caption-only"}), "btnRun2\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.run.exitCode, 0) << c.run;
    EXPECT_EQ(c.run.out, c.expected);
  }
}

// The rectangle as "left top width height" separated by spaces, the form of the driver's "rect"
// lines.
std::string Numbers(RECT r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
         std::to_string(r.bottom - r.top);
}

// Two points are mapped, the rectangle's two corners, to turn the client rectangle into screen
// coordinates as the driver reports it.
TEST_F(DriverTest, ReadsWindowClientAndParentRelativeRectangles) {
  HWND pad = windows.control(kPadId);
  RECT window;
  GetWindowRect(pad, &window);
  RECT client;
  GetClientRect(pad, &client);
  MapWindowPoints(pad, nullptr, reinterpret_cast<POINT*>(&client), 2);
  DriverRun run = OnControl("rect", kPadId);
  ASSERT_EQ(run.exitCode, 0) << run;
  // The pad was placed at 400,300 of the top window's client area, 200 by 80.
  EXPECT_EQ(run.out, "window " + Numbers(window) + "\nclient " + Numbers(client) + "\nin-parent 400 300 200 80\n");

  RECT topClient;
  GetClientRect(windows.top(), &topClient);
  MapWindowPoints(windows.top(), nullptr, reinterpret_cast<POINT*>(&topClient), 2);
  // With "--part client" only the client numbers are printed, without the label word.
  DriverRun part = OnTop("rect", {"--part", "client"});
  EXPECT_EQ(part.out, Numbers(topClient) + "\n") << part;
}

// A child of a hidden window reads as not visible, because its parent is hidden; "--own" reads
// only the child's own style, which is visible. The second button is disabled first so that
// "enabled" has a 0 to report. "checked" on a label fails, since a label has no check state.
TEST_F(DriverTest, ReadsVisibleEnabledAndCheckedStates) {
  EnableWindow(windows.control(kSecondButtonId), FALSE);
  struct Case {
    const char* what;
    DriverRun run;
    const char* expected;
  };
  const Case cases[] = {
      {"shown label", OnControl("visible", kLabelId), "1\n"},
      {"hidden button", OnControl("visible", kRun2Id), "0\n"},
      {"child of a hidden window", Drive({"visible", "--caption", kHiddenCaption, "--child-text", "Inner"}), "0\n"},
      {"its own style", Drive({"visible", "--caption", kHiddenCaption, "--child-text", "Inner", "--own"}), "1\n"},
      {"hidden top", Drive({"visible", "--caption", kHiddenCaption}), "0\n"},
      {"enabled button", OnControl("enabled", kPressMeId), "1\n"},
      {"disabled button", OnControl("enabled", kSecondButtonId), "0\n"},
      {"checked box", OnControl("checked", kCheckBoxId), "1\n"},
      {"push button", OnControl("checked", kPressMeId), "0\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.run.exitCode, 0) << c.what << ": " << c.run;
    EXPECT_EQ(c.run.out, c.expected) << c.what;
  }
  SendMessageW(windows.control(kCheckBoxId), BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(OnControl("checked", kCheckBoxId).out, "0\n");
  ExpectFailure(OnControl("checked", kLabelId));
}

TEST_F(DriverTest, ReadsWindowProperties) {
  // The number is stored as the property's handle value, and the driver must print it in decimal.
  SetPropW(windows.top(), L"QlxTestValue", reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(305419896)));
  DriverRun run = OnTop("prop", {"--name", "QlxTestValue"});
  // The property is removed before the checks so that it does not outlive this test even if an
  // expectation fails, and so that the last read must fail.
  RemovePropW(windows.top(), L"QlxTestValue");
  EXPECT_EQ(run.exitCode, 0) << run;
  EXPECT_EQ(run.out, "305419896\n");
  ExpectFailure(OnTop("prop", {"--name", "QlxTestValue"}));
}

// Selection index 1 is the second item, Бета. Setting the selection to -1 clears it: the index
// then reads -1, and "--text" fails because there is no text to give. "combo-items" on an edit
// control must fail.
TEST_F(DriverTest, ReadsComboBoxItemsAndSelection) {
  DriverRun items = OnControl("combo-items", kComboId);
  EXPECT_EQ(items.exitCode, 0) << items;
  EXPECT_EQ(items.out, "Alpha\nБета\nGamma\n");
  EXPECT_EQ(OnControl("combo-selected", kComboId).out, "1\n");
  EXPECT_EQ(OnControl("combo-selected", kComboId, {"--text"}).out, "Бета\n");

  SendMessageW(windows.control(kComboId), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(OnControl("combo-selected", kComboId).out, "-1\n");
  ExpectFailure(OnControl("combo-selected", kComboId, {"--text"}));
  ExpectFailure(OnControl("combo-items", kEditId));
}

}  // namespace
}  // namespace qlx::testing
