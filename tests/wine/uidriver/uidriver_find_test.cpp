// Finding windows: by caption, class, program and process, hidden and message-only ones included;
// children by class, text, id and position; and what the driver says when nothing matches.
#include "driver_test_fixture.h"

namespace qlx::testing {
namespace {

// The current process id as decimal text, the form the driver's --pid option reads and the second
// field of its list records.
std::string Pid() { return std::to_string(GetCurrentProcessId()); }

// Each case names one window a different way, and the driver must print exactly that window's
// handle followed by a single newline. Child indexes count from zero among the matching children,
// so with three Button children index 1 is the second button and index 2 the check box.
TEST_F(DriverTest, FindsTheWindowEachWayOfNamingIt) {
  struct Case {
    std::vector<std::string> options;
    HWND expected;
  };
  // The class plus "--caption-has top" yields the hidden top window and not the shown one,
  // although both have the test's top class. The "--message-only" case finds the tray owner, which
  // an ordinary top-level search would not reach.
  const Case cases[] = {
      {{"--caption", kTopCaption}, windows.top()},
      {{"--caption-has", "\"test\""}, windows.top()},
      {{"--caption", kHiddenCaption}, windows.hiddenTop()},
      {{"--class", "QlxDriverTestTop", "--caption-has", "top"}, windows.hiddenTop()},
      {{"--pid", Pid(), "--caption", kHiddenCaption}, windows.hiddenTop()},
      {{"--exe", "UIDRIVER_TESTS.EXE", "--caption", kTopCaption}, windows.top()},
      {{"--hwnd", HandleText(windows.top())}, windows.top()},
      {{"--message-only", "--caption", kTrayOwnerCaption}, windows.trayOwner()},
      {{"--caption", kTopCaption, "--child-class", "TButton", "--child-text", "btnRun2"}, windows.control(kRun2Id)},
      {{"--caption", kTopCaption, "--child-id", "104"}, windows.control(kComboId)},
      {{"--caption", kTopCaption, "--child-class", "Button", "--child-index", "1"}, windows.control(kSecondButtonId)},
      {{"--caption", kTopCaption, "--child-class", "Button", "--child-index", "2"}, windows.control(kCheckBoxId)},
      {{"--caption", kTopCaption, "--child-text-has", "bel te"}, windows.control(kLabelId)},
      {{"--hwnd", HandleText(windows.top()), "--child-text", "initial"}, windows.control(kEditId)},
      {{"--caption", kHiddenCaption, "--child-text", "Inner"}, windows.innerButton()},
  };
  // The options of each case are put after the command word "find", as the driver's command line
  // expects.
  for (const Case& c : cases) {
    std::vector<std::string> words{"find"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    DriverRun run = Drive(words);
    // The options are printed with each failure so that a failing case among the fifteen can be
    // told apart.
    EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(c.options) << run;
    EXPECT_EQ(run.out, HandleText(c.expected) + "\n") << ::testing::PrintToString(c.options);
  }
}

// Each case must be a clean failure rather than a wrong answer. Captions and child texts compare
// with case ("btnrun2" does not match btnRun2). Index 3 is past the three Button children.
// "--index 2" is past the two windows of the test class in this process. The top window's class is
// not Edit. The test program is not "other.exe".
TEST_F(DriverTest, SaysWhyWhenNothingMatches) {
  const std::vector<std::string> cases[] = {
      {"--caption", "No such window"},
      {"--caption", "driver \"test\" window"},  // captions compare with case
      {"--caption", kTopCaption, "--child-id", "999"},
      {"--caption", kTopCaption, "--child-class", "Button", "--child-index", "3"},
      {"--caption", kTopCaption, "--child-text", "btnrun2"},
      {"--pid", Pid(), "--class", "QlxDriverTestTop", "--index", "2"},
      {"--hwnd", HandleText(windows.top()), "--class", "Edit"},
      {"--exe", "other.exe", "--caption", kTopCaption},
  };
  for (const std::vector<std::string>& options : cases) {
    std::vector<std::string> words{"find"};
    words.insert(words.end(), options.begin(), options.end());
    // ExpectFailure checks inside another function, so the trace is what ties its failures to
    // these options.
    SCOPED_TRACE(::testing::PrintToString(options));
    ExpectFailure(Drive(words));
  }
}

// Usage errors must exit with 2, print nothing on standard output and explain on standard error.
// The cases cover: no command, an unknown command, "find" with no criteria, a missing value, a
// malformed number, a repeated option, a stray word, an unknown option, child options on "list", a
// bad part name, "keys" with no keys or bad key names, "click-at" with a missing or bad point or
// button, commands missing their required value, an unknown tray event, "wait" around a
// non-reading command or with two conditions or a zero timeout, and "screenshot" without a file.
TEST_F(DriverTest, RejectsCommandLinesItCannotRead) {
  const std::vector<std::string> cases[] = {
      {},
      {"nonsense"},
      {"find"},
      {"find", "--caption"},
      {"find", "--pid", "12x"},
      {"find", "--caption", "a", "--caption", "b"},
      {"find", "--caption", "a", "stray"},
      {"find", "--colour", "red"},
      {"list", "--caption", "a", "--child-id", "3"},
      {"rect", "--caption", kTopCaption, "--part", "middle"},
      {"keys", "--caption", kTopCaption},
      {"keys", "--caption", kTopCaption, "Ctrl+Bogus"},
      {"keys", "--caption", kTopCaption, "A+B"},
      {"click-at", "--caption", kTopCaption},
      {"click-at", "--caption", kTopCaption, "--at", "12"},
      {"click-at", "--caption", kTopCaption, "--at", "1,1", "--button", "fourth"},
      {"combo-select", "--caption", kTopCaption, "--child-id", "104"},
      {"set-text", "--caption", kTopCaption},
      {"tray", "wiggle", "--pid", Pid()},
      {"tray", "click"},
      {"wait", "click", "--caption", kTopCaption},
      {"wait", "--equals", "1", "--contains", "2", "find", "--caption", kTopCaption},
      {"wait", "--timeout", "0", "find", "--caption", kTopCaption},
      {"screenshot", "--caption", kTopCaption},
  };
  for (const std::vector<std::string>& words : cases) {
    DriverRun run = Drive(words);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(words) << run;
    EXPECT_EQ(run.out, "") << ::testing::PrintToString(words);
    EXPECT_NE(run.err, "") << ::testing::PrintToString(words);
  }
  // Nothing was done on the way to the usage error.
  EXPECT_TRUE(windows.ReceivedAll(windows.control(kPadId)).empty());
}

// A command counts as named only at the start of a help line, after two spaces and before a space.
// This way "tray" is not satisfied by "\n  tray-info ", since a '-' follows there rather than a
// space.
TEST_F(DriverTest, HelpNamesEveryCommand) {
  DriverRun run = Drive({"--help"});
  ASSERT_EQ(run.exitCode, 0) << run;
  for (const char* command :
       {"list",        "children",  "find",        "text",           "rect",     "visible",      "enabled",
        "checked",     "prop",      "combo-items", "combo-selected", "lv-count", "lv-rows",      "lv-columns",
        "lv-selected", "lv-images", "lv-bkcolor",  "click",          "click-at", "combo-select", "set-text",
        "keys",        "type",      "close",       "tray-info",      "tray",     "wait",         "screenshot",
        "lv-row-rect", "balloons",  "answer-time"}) {
    EXPECT_NE(run.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;
  }
}

// The fields of a record, split at the tabs.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Every line gives at least one field. A line with no tab is one field, and a trailing tab gives
  // a last empty field. When no tab is found, substr with npos takes the rest of the line.
  while (true) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The window's screen rectangle as left,top,width,height joined by commas, the form of the last
// field of "list" and "children" records.
std::string Box(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
         std::to_string(r.bottom - r.top);
}

// Two windows of the test class exist in this process, one shown and one hidden, and both must be
// listed. The order is not fixed, so the hidden one is picked out by its handle. Its record reads:
// handle, process id, 0, class, the caption with its tab escaped as \t, visible 0, enabled 1, box.
TEST_F(DriverTest, ListsTopLevelWindowsHiddenOnesIncluded) {
  DriverRun run = Drive({"list", "--pid", Pid(), "--class", "QlxDriverTestTop"});
  ASSERT_EQ(run.exitCode, 0) << run;
  std::vector<std::string> lines;
  // Splits the output at each newline into one string per line, without the newlines.
  for (size_t start = 0; start < run.out.size();) {
    size_t end = run.out.find('\n', start);
    lines.push_back(run.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 2u) << run.out;
  std::vector<std::string> hidden =
      Fields(lines[0]).at(0) == HandleText(windows.hiddenTop()) ? Fields(lines[0]) : Fields(lines[1]);
  EXPECT_EQ(hidden, (std::vector<std::string>{HandleText(windows.hiddenTop()), Pid(), "0", "QlxDriverTestTop",
                                              "Hidden\\ttop", "0", "1", Box(windows.hiddenTop())}));
}

// The second button is disabled first so that its enabled field must read 0. Each child record is
// handle, process id, control id, class, text, visible, enabled and box, tab-separated. The three
// buttons are expected in this order.
TEST_F(DriverTest, ListsChildrenInOrderWithTheirState) {
  EnableWindow(windows.control(kSecondButtonId), FALSE);
  DriverRun run = OnTop("children", {"--child-class", "Button"});
  ASSERT_EQ(run.exitCode, 0) << run;
  std::string expected;
  for (auto [id, text, enabled] : {std::tuple{kPressMeId, "Press me", "1"}, std::tuple{kSecondButtonId, "Second", "0"},
                                   std::tuple{kCheckBoxId, "Check", "1"}}) {
    HWND control = windows.control(id);
    expected += HandleText(control) + "\t" + std::to_string(GetCurrentProcessId()) + "\t" + std::to_string(id) +
                "\tButton\t" + text + "\t1\t" + enabled + "\t" + Box(control) + "\n";
  }
  EXPECT_EQ(run.out, expected);
}

}  // namespace
}  // namespace qlx::testing
