#pragma once
// The main window's two vertical arrangements: with the device list shown (tall) or hidden
// (short, or panel height while the side panel is open). Switching moves the window by TopShift
// so that it stays where the user sees it centred.
#include "ui/layout/device_list_layout.h"
#include "ui/layout/screen_sizes.h"

namespace qlx::ui {

// The window's current state the arrangement depends on.
struct ListModeInput {
  int clientWidth = 0;         // WideWidth exactly while the side panel is open
  int windowTop = 0;           // the window's top on the desktop
  int refreshButtonLeft = 0;   // btn3
  int refreshButtonWidth = 0;
  int networkLabelWidth = 0;   // lbl5, centred over btn3
};

struct ListModeLayout {
  int clientHeight = 0;
  bool deviceListVisible = false;
  int btnsetTop = 0;
  int btn3Top = 0;
  int lbl3Top = 0;
  int lbl4Top = 0;
  int lbl5Top = 0;
  int lbl5Left = 0;
  int windowTop = 0;
  bool hideLoadingOverlay = false;  // txt2
  bool hideEmptyOverlay = false;    // txt1
  DeviceListLayout deviceList;      // applied in both arrangements
};

ListModeLayout ListModeLayoutFor(const ScreenSizes& sizes, bool showDeviceList, const ListModeInput& input);

// Where the window stands after the settings dialog closes without applying a changed list
// option: the move made when the option was switched is undone.
int WindowTopAfterUnappliedListChange(int windowTop, bool listOptionTicked, bool listOptionStored,
                                      int topShift);

}  // namespace qlx::ui
