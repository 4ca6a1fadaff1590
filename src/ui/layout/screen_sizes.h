#pragma once
// The main window keeps one set of sizes derived from the desktop, so that it has the same
// proportions on every screen; every control size of the window is computed from these.
namespace qlx::ui {

struct ScreenSizes {
  int DesktopWidth = 0;   // the virtual desktop (all monitors)
  int DesktopHeight = 0;
  int NarrowWidth = 0;    // client width with the side panel closed
  int WideWidth = 0;      // client width with the side panel open
  int TallHeight = 0;     // client height with the device list shown
  int PanelHeight = 0;    // client height with the list hidden and the side panel open
  int ShortHeight = 0;    // client height with the list hidden and the side panel closed
  int HeightStep = 0;     // one vertical step of the side-panel animation
  int WidthStep = 0;      // one horizontal step of the side-panel animation
  int TopShift = 0;       // how far the window moves when the list is shown or hidden; 0 until set

  friend constexpr bool operator==(const ScreenSizes&, const ScreenSizes&) = default;
};

// Every size but TopShift, which the settings dialog adds when it is created (TopShiftFor).
ScreenSizes ScreenSizesFor(int desktopWidth, int desktopHeight);

// Half the difference of the exact tall and short heights, so the window stays centred when it
// grows or shrinks by that difference.
int TopShiftFor(int desktopHeight);

}  // namespace qlx::ui
