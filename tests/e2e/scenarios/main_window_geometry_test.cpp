// The real main window, laid out from the desktop's size: its client area, the device list with its
// columns, the clips and the start button stand exactly where the layout functions put them, on the
// designed 1366 by 768 desktop and on 1920 by 1080.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/quillox_scenario.h"
#include "ui/layout/device_list_layout.h"
#include "ui/layout/list_mode_layout.h"
#include "ui/layout/main_window_layout.h"
#include "ui/layout/screen_sizes.h"
#include "unit/ui/layout_printers.h"

namespace qlx::e2e {
namespace {

using ui::Rect;

// One control as the driver's "children" lists it, its box moved into the window's client area.
struct ShownControl {
  std::string windowClass;
  std::string text;
  Rect inClient;
};

Rect ParseBox(const std::string& text, char separator) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), separator, ' ');
  std::istringstream in(spaced);
  Rect box;
  in >> box.left >> box.top >> box.width >> box.height;
  return box;
}

struct DesktopCase {
  int width;
  int height;
  friend void PrintTo(const DesktopCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }
};

class MainWindowGeometry : public QuilloxScenario, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(MainWindowGeometry, ControlsStandWhereTheLayoutPutsThem) {
  const DesktopCase desktop = GetParam();
  UseDesktop(desktop.width, desktop.height);
  // The list arrangement (the option "Show connected devices" on), with the list in the window.
  program->WriteSettings("[Setting]\r\nLanguage=English\r\nDevices=1\r\n[Profile]\r\nFStart=0\r\n");
  RunningProgram& quillox = Launch();
  const std::string window = WaitForMainWindow(quillox);
  ASSERT_FALSE(window.empty());
  Ask({"wait", "--equals", "1", "visible", "--hwnd", window});

  const ui::ScreenSizes sizes = ui::ScreenSizesFor(desktop.width, desktop.height);
  const ui::MainWindowLayout layout = ui::MainWindowLayoutFor(sizes, ui::MainWindowMeasures{});
  const ui::ListModeLayout listMode = ui::ListModeLayoutFor(sizes, true, ui::ListModeInput{});
  const ui::DeviceListLayout list = ui::DeviceListLayoutFor(sizes);

  const Rect client = ParseBox(Ask({"rect", "--hwnd", window, "--part", "client"}), ' ');
  EXPECT_EQ(client.width, sizes.NarrowWidth);
  EXPECT_EQ(client.height, listMode.clientHeight);

  // The window's direct controls, each with its box relative to the client area.
  std::vector<ShownControl> controls;
  for (const std::string& record : LinesOf(Ask({"children", "--hwnd", window}))) {
    const std::vector<std::string> fields = FieldsOf(record);
    ASSERT_EQ(fields.size(), 8u) << record;
    Rect box = ParseBox(fields[7], ',');
    box.left -= client.left;
    box.top -= client.top;
    controls.push_back({fields[3], fields[4], box});
  }
  auto boxesOf = [&](const std::string& windowClass, const std::string* text = nullptr) {
    std::vector<Rect> boxes;
    for (const ShownControl& control : controls) {
      if (control.windowClass == windowClass && (!text || control.text == *text)) boxes.push_back(control.inClient);
    }
    return boxes;
  };

  const std::vector<Rect> lists = boxesOf("SysListView32");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], list.bounds);
  std::vector<int> columnWidths;
  for (const std::string& column : LinesOf(Ask({"lv-columns", "--hwnd", window, "--child-class", "SysListView32"}))) {
    columnWidths.push_back(std::stoi(column.substr(0, column.find('\t'))));
  }
  EXPECT_EQ(columnWidths, std::vector<int>(list.columnWidths.begin(), list.columnWidths.end()));

  const std::string startCaption = "Start";
  const std::vector<Rect> startButtons = boxesOf("TButton", &startCaption);
  ASSERT_EQ(startButtons.size(), 1u);
  EXPECT_EQ(startButtons[0], layout.btn4.ApplyTo({}));

  // The clips keep their frames' sizes; the Internet clip stands right of the access point's.
  std::vector<Rect> clips = boxesOf("SysAnimate32");
  std::sort(clips.begin(), clips.end(), [](const Rect& a, const Rect& b) { return a.left < b.left; });
  const std::vector<Rect> expectedClips = {
      layout.ani1.ApplyTo({0, 0, ui::kAccessPointClipSize.width, ui::kAccessPointClipSize.height}),
      layout.ani2.ApplyTo({0, 0, ui::kInternetClipSize.width, ui::kInternetClipSize.height})};
  EXPECT_EQ(clips, expectedClips);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MainWindowGeometry,
                         ::testing::Values(DesktopCase{1366, 768}, DesktopCase{1920, 1080}),
                         [](const ::testing::TestParamInfo<DesktopCase>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace qlx::e2e
