#pragma once
// The windows the driver is tried on: a top-level window with one control of each kind the program
// uses, a hidden second top-level window, and a message-only window that owns a tray icon. Every
// message a test looks for is recorded.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"

namespace qlx::testing {

struct RecordedMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

constexpr wchar_t kTopClass[] = L"QlxDriverTestTop";
constexpr wchar_t kPadClass[] = L"QlxDriverTestPad";
constexpr char kTopCaption[] = "Driver \"test\" window";
constexpr char kHiddenCaption[] = "Hidden\ttop";
constexpr char kTrayOwnerCaption[] = "Tray owner";
constexpr UINT kTrayCallback = WM_APP + 0x123;
constexpr UINT kTrayIconId = 7;
constexpr COLORREF kPadColour = RGB(10, 200, 30);

enum ControlId : int {
  kPressMeId = 101,
  kEditId = 102,
  kMultiLineEditId = 103,
  kComboId = 104,
  kListViewId = 105,
  kCheckBoxId = 106,
  kLabelId = 107,
  kSecondButtonId = 108,
  kRun2Id = 109,
  kPadId = 110,
  kInnerButtonId = 111,
};

class DriverTestWindows {
 public:
  DriverTestWindows();
  ~DriverTestWindows();
  DriverTestWindows(const DriverTestWindows&) = delete;
  DriverTestWindows& operator=(const DriverTestWindows&) = delete;

  HWND top() const { return top_.get(); }
  HWND hiddenTop() const { return hiddenTop_.get(); }
  HWND trayOwner() const { return trayOwner_.get(); }
  HWND control(int id) const { return GetDlgItem(top_.get(), id); }
  HWND innerButton() const { return GetDlgItem(hiddenTop_.get(), kInnerButtonId); }
  bool trayIconAdded() const { return trayIconAdded_; }

  // Messages of one kind that reached `window`, in order; the record starts empty for each fixture.
  std::vector<RecordedMessage> Received(HWND window, UINT message) const;
  std::vector<RecordedMessage> ReceivedAll(HWND window) const;
  // WM_COMMAND notifications with this code from the control with this id.
  int Notifications(int controlId, WORD code) const;
  void Forget() { log_.clear(); }

  void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void AddListView();

  platform::win32::ScopedWindow top_;
  platform::win32::ScopedWindow hiddenTop_;
  platform::win32::ScopedWindow trayOwner_;
  platform::win32::ScopedImageList images_;
  bool trayIconAdded_ = false;
  std::vector<RecordedMessage> log_;
};

// The list view's rows (three columns each; the first is the icon column and stays empty) and
// their image indices.
std::vector<std::vector<std::string>> ListRows();
std::vector<int> ListImages();

std::string HandleText(HWND window);

}  // namespace qlx::testing
