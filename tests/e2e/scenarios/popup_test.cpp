// The connections pop-up opened as a user opens it, with a real click on the program's icon in the
// notification area: it opens next to the taskbar where the program's placement function puts it,
// lists the connected devices as the device list does, brings no taskbar button of its own (known once
// another window shown after it has its button), closes on a click elsewhere and opens again with a
// click on the icon; its "AP stopped" notice is right even when no status check follows the
// program's start.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/support/other_program.h"
#include "e2e/support/quillox_scenario.h"
#include "ui/layout/popup_layout.h"
#include "texts/localized_texts.h"
#include "widgets/geometry.h"

namespace qlx::e2e {
namespace {

constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";
constexpr const char* kLaptopMac = "a4:5e:60:11:22:33";
constexpr const char* kLaptopAddress = "192.168.137.46";

std::string PopupText(const char* control) {
  return std::string(ui::FindLocalizedText(ui::WindowName::TFrame10, control, ui::TextProperty::Caption)->text.english);
}

// The numbers of a driver answer such as "window 0 748 1366 20" or "1130 511 228 229".
std::vector<int> NumbersOf(const std::string& text) {
  std::vector<int> numbers;
  std::string digits;
  for (char c : text + ' ') {
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
      digits += c;
    } else if (!digits.empty() && digits != "-") {
      numbers.push_back(std::stoi(digits));
      digits.clear();
    } else {
      digits.clear();
    }
  }
  return numbers;
}

using Rows = std::vector<std::pair<std::string, std::string>>;  // shown name, address

class ConnectionsPopup : public QuilloxScenario {
 protected:
  // The phone (saved as "Phone") and the laptop are connected to the access point, which runs when
  // `started` says so; the device list is shown. Returns the main window once it is on screen.
  std::string LaunchWithTwoClients(bool started, bool autoUpdate) {
    host->Control({"reset", "--lang", "en"});
    if (started) host->Control({"set", "started=yes"});
    host->Control({"client", "add", kPhoneMac, kPhoneAddress});
    host->Control({"client", "add", kLaptopMac, kLaptopAddress});
    program->WriteSettings(std::string("[Setting]\r\nLanguage=English\r\nDevices=1\r\nAuto-update=") +
                           (autoUpdate ? "1" : "0") + "\r\n[Profile]\r\nFStart=0\r\n[Devices]\r\n" + kPhoneMac +
                           "=Phone\r\n");
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (!window.empty()) Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    return window;
  }

  widgets::Rect BoxOf(const std::string& window, const char* part = "window") {
    const std::vector<int> n = NumbersOf(Ask({"rect", "--hwnd", window, "--part", part}));
    return {n.at(0), n.at(1), n.at(2), n.at(3)};
  }

  // The pop-up: the program's window that carries the list's heading, hidden or not.
  std::string FindPopup() {
    for (const std::string& record : LinesOf(Ask({"list", "--pid", quillox_->PidText(), "--class", "QuilloxForm"}))) {
      const std::string window = FieldsOf(record).at(0);
      if (Driver({"find", "--hwnd", window, "--child-text", PopupText("lbl1")}).exitCode == 0) return window;
    }
    ADD_FAILURE() << "the program has no pop-up window";
    return {};
  }

  // The windows Wine's taskbar shows a button for: its buttons are child windows of the taskbar,
  // each with the handle of its window as control id (the start button has none).
  std::set<unsigned long> AllTaskbarButtons() {
    std::set<unsigned long> windows;
    const std::string buttons = Ask({"children", "--class", "Shell_TrayWnd", "--child-class", "Button"});
    for (const std::string& record : LinesOf(buttons)) {
      const std::vector<std::string> fields = FieldsOf(record);
      if (fields.at(5) == "1" && fields.at(2) != "0") windows.insert(std::stoul(fields.at(2)));
    }
    return windows;
  }
  // The same without the marker windows' buttons.
  std::set<unsigned long> TaskbarButtons() {
    std::set<unsigned long> windows = AllTaskbarButtons();
    for (unsigned long marker : markerWindows_) windows.erase(marker);
    return windows;
  }
  static unsigned long HandleOf(const std::string& window) { return std::stoul(window, nullptr, 16); }

  // Waits until the taskbar's buttons include (or leave out) the window's; false when they did not
  // within `timeoutMs`.
  bool WaitForButtonOf(unsigned long window, bool present, unsigned timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
      if (AllTaskbarButtons().count(window) == (present ? 1u : 0u)) return true;
      if (GetTickCount64() >= deadline) return false;
    }
  }

  // Windows of another program, made before they are needed and kept hidden, whose taskbar buttons
  // tell when the shell has caught up: it adds buttons a moment after windows show, in the order they
  // show. Each is used once. Notepad takes the focus as it starts, and hiding it then takes its button
  // away; hidden without the focus its button may stay, so the markers are left out of every reading.
  void StartMarkerWindows(int count) {
    for (int i = 0; i < count; ++i) {
      markers_.push_back(std::make_unique<OtherProgram>(CurrentDesktop().name));
      ASSERT_TRUE(markers_.back()->Started()) << "cannot start Notepad";
      const std::string window =
          Ask({"wait", "--timeout", "30000", "find", "--pid", markers_.back()->PidText(), "--class", "Notepad"});
      ASSERT_TRUE(ShowWindowAsync(WindowOf(HandleOf(window)), SW_HIDE));
      ASSERT_TRUE(WaitForButtonOf(HandleOf(window), false, 10000)) << "Notepad's taskbar button stays";
      markerWindows_.push_back(HandleOf(window));
    }
  }
  static HWND WindowOf(unsigned long handle) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle)); }

  // The taskbar's buttons once the shell has taken in every window shown before this call: the next
  // marker is shown without taking the focus, and once its button is there, a button for any window
  // shown earlier is there too. The marker is hidden again, out of the way of the clicks that follow.
  std::set<unsigned long> TaskbarButtonsOnceCaughtUp() {
    if (markersUsed_ >= markerWindows_.size()) {
      ADD_FAILURE() << "no marker window left";
      return {};
    }
    const unsigned long marker = markerWindows_[markersUsed_++];
    const HWND window = WindowOf(marker);
    EXPECT_TRUE(ShowWindowAsync(window, SW_SHOWNOACTIVATE));
    EXPECT_TRUE(WaitForButtonOf(marker, true, 10000)) << "the shell shows no button for Notepad";
    const std::set<unsigned long> buttons = TaskbarButtons();
    EXPECT_TRUE(ShowWindowAsync(window, SW_HIDE));
    return buttons;
  }

  // Where the program's icon sits: Wine's notification area puts its icons into square cells as high
  // as the taskbar, from the taskbar's right end, and the program's is the only one on this desktop.
  widgets::Point TrayIconPoint(const widgets::Rect& taskbar) {
    return {taskbar.Right() - taskbar.height / 2, taskbar.top + taskbar.height / 2};
  }

  // A real click (the pointer moved there, the button pressed and released) at a point of the screen.
  // The driver first brings the window it is given to the front; given the main window, which is in
  // front already, it leaves the taskbar alone, which a real click never activates under Wine.
  void ClickOnScreen(const std::string& main, widgets::Point at) {
    Ask({"click-at", "--hwnd", main, "--screen", "--at", std::to_string(at.x) + "," + std::to_string(at.y),
         "--input"});
  }

  // A point of the window's client area that no control covers: a click there only activates it (a
  // click on the caption would start moving the window).
  widgets::Point EmptyPointOf(const std::string& window) {
    std::vector<widgets::Rect> controls;
    for (const std::string& record : LinesOf(Ask({"children", "--hwnd", window}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      const std::vector<int> box = NumbersOf(fields.at(7));
      if (fields.at(5) == "1") controls.push_back({box.at(0), box.at(1), box.at(2), box.at(3)});
    }
    const widgets::Rect client = BoxOf(window, "client");
    for (int y = client.top + 2; y < client.Bottom(); y += 4) {
      for (int x = client.left + 2; x < client.Right(); x += 4) {
        const widgets::Point point{x, y};
        if (std::none_of(controls.begin(), controls.end(), [&](const widgets::Rect& r) { return r.Contains(point); })) {
          return point;
        }
      }
    }
    ADD_FAILURE() << "no free point in window " << window;
    return {client.left, client.top};
  }

  // The pop-up's rows in order: the two labels of each row stand at the rows' text column.
  Rows PopupRows(const std::string& popup) {
    const widgets::Rect client = BoxOf(popup, "client");
    std::vector<std::pair<int, std::string>> labels;  // top, text
    for (const std::string& record : LinesOf(Ask({"children", "--hwnd", popup, "--child-class", "Static"}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      const std::vector<int> box = NumbersOf(fields.at(7));
      if (fields.at(5) == "1" && box.at(0) == client.left + ui::kPopupRowTextLeft) {
        labels.emplace_back(box.at(1), fields.at(4));
      }
    }
    std::sort(labels.begin(), labels.end());
    Rows rows;
    for (std::size_t i = 0; i + 1 < labels.size(); i += 2) rows.emplace_back(labels[i].second, labels[i + 1].second);
    return rows;
  }

  // The device list's rows as the pop-up shows them; the first column holds only the picture.
  Rows ListRows(const std::string& main) {
    Rows rows;
    for (const std::string& record : LinesOf(Ask({"lv-rows", "--hwnd", main, "--child-class", "SysListView32"}))) {
      const std::vector<std::string> fields = FieldsOf(record);
      rows.emplace_back(fields.at(2), fields.at(1));
    }
    return rows;
  }

  RunningProgram* quillox_ = nullptr;
  std::vector<std::unique_ptr<OtherProgram>> markers_;
  std::vector<unsigned long> markerWindows_;
  std::size_t markersUsed_ = 0;
};

TEST_F(ConnectionsPopup, OpensBesideTheTaskbarWithTheDevicesAndWithoutATaskbarButton) {
  // Auto-update stays off: while a monitor pass waits for its console commands, a click on the icon
  // is still handled but the reopen guard's timer is not, which would make the reopening below a
  // matter of luck. The refresh button lists the devices once instead.
  const std::string main = LaunchWithTwoClients(true, false);
  ASSERT_FALSE(main.empty());
  StartMarkerWindows(2);
  Ask({"click", "--hwnd", main, "--child-class", "TButton", "--child-text",
       std::string(ui::FindLocalizedText(ui::WindowName::TForm1, "btn3", ui::TextProperty::Caption)->text.english)});
  Ask({"wait", "--timeout", "20000", "--equals", "2", "lv-count", "--hwnd", main, "--child-class", "SysListView32"});
  const std::string popup = FindPopup();
  ASSERT_FALSE(popup.empty());
  const widgets::Rect taskbar = BoxOf(Ask({"find", "--class", "Shell_TrayWnd"}));
  const std::set<unsigned long> mainButtonOnly = {HandleOf(main)};
  ASSERT_EQ(TaskbarButtons(), mainButtonOnly);

  const widgets::Point icon = TrayIconPoint(taskbar);
  ClickOnScreen(main, icon);
  ASSERT_EQ(Driver({"wait", "--timeout", "5000", "--equals", "1", "visible", "--hwnd", popup}).exitCode, 0)
      << "a click on the icon at " << icon.x << "," << icon.y << " opens no pop-up";

  ui::PopupPlacementInput placement;
  placement.taskbar = taskbar;
  const widgets::Rect shown = BoxOf(popup);
  placement.popup = {shown.width, shown.height};
  placement.screen = {CurrentDesktop().width, CurrentDesktop().height};
  placement.workAreaBottom = taskbar.top;
  placement.press = icon;
  const widgets::Point expected = ui::PopupPositionFor(placement);
  EXPECT_EQ(shown.left, expected.x);
  EXPECT_EQ(shown.top, expected.y);
  EXPECT_EQ(shown.Bottom() + ui::kPopupGapToTaskbar, taskbar.top) << "8 pixels above the taskbar";

  const Rows devices = {{"Phone", ArpField(kPhoneAddress)}, {kLaptopMac, ArpField(kLaptopAddress)}};
  EXPECT_EQ(PopupRows(popup), devices);
  EXPECT_EQ(ListRows(main), devices);
  EXPECT_EQ(Ask({"visible", "--hwnd", popup, "--child-text", PopupText("lbl3")}), "0") << "the access point runs";
  EXPECT_EQ(TaskbarButtonsOnceCaughtUp(), mainButtonOnly);
  ASSERT_EQ(Ask({"visible", "--hwnd", popup}), "1") << "showing another window closed the pop-up";

  // A click elsewhere (on the main window) closes it.
  ClickOnScreen(main, EmptyPointOf(main));
  Ask({"wait", "--timeout", "5000", "--equals", "0", "visible", "--hwnd", popup});
  EXPECT_EQ(TaskbarButtons(), mainButtonOnly);

  // The click that closes it by taking the focus away must not reopen it, so the icon lets one click
  // go for a second after the pop-up closed. The next click opens it again: at once, or, when it came
  // within that second and only ended the guard, the click after it.
  bool reopened = false;
  for (int click = 0; click < 2 && !reopened; ++click) {
    ClickOnScreen(main, icon);
    reopened = Driver({"wait", "--timeout", "3000", "--equals", "1", "visible", "--hwnd", popup}).exitCode == 0;
  }
  EXPECT_TRUE(reopened) << "two clicks on the icon open no pop-up";
  EXPECT_EQ(TaskbarButtonsOnceCaughtUp(), mainButtonOnly);
}

// Without auto-update the start-up check is the only one until the user acts.
TEST_F(ConnectionsPopup, ShowsTheStoppedAccessPointWithoutAutoUpdate) {
  const std::string main = LaunchWithTwoClients(false, false);
  ASSERT_FALSE(main.empty());
  const std::string popup = FindPopup();
  ASSERT_FALSE(popup.empty());
  // The pop-up is made last at the start, and takes the start-up check's finding as it is made.
  const std::string notice = Ask({"find", "--hwnd", popup, "--child-text", PopupText("lbl3")});
  ASSERT_EQ(Driver({"wait", "--timeout", "10000", "--equals", "1", "visible", "--own", "--hwnd", notice}).exitCode, 0)
      << "the pop-up hides \"" << PopupText("lbl3") << "\" of a stopped access point";

  ClickOnScreen(main, TrayIconPoint(BoxOf(Ask({"find", "--class", "Shell_TrayWnd"}))));
  ASSERT_EQ(Driver({"wait", "--timeout", "5000", "--equals", "1", "visible", "--hwnd", popup}).exitCode, 0);
  EXPECT_EQ(Ask({"visible", "--hwnd", notice}), "1");
  EXPECT_EQ(PopupRows(popup), Rows{});
}

}  // namespace
}  // namespace qlx::e2e
