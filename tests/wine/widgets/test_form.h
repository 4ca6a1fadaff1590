#pragma once
// A form with one of each control, laid out roughly like the main window, built on the Win32 backend,
// and the helpers the tests use to look at the real windows.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/win32/widgets/win32_backend.h"
#include "widgets/widgets.h"

namespace qlx::widgets::wine_test {

class TestForm : public Form {
 public:
  explicit TestForm(Backend& backend);

  StaticText txt1{*this, "txt1"};
  Label lbl3{*this, "lbl3"};
  Button btn4{*this, "btn4"};
  Button btnRun2{*this, "btnRun2"};
  Edit edt1{*this, "edt1"};
  CheckBox chk1{*this, "chk1"};
  RadioButton rb1{*this, "rb1"};
  RadioButton rb2{*this, "rb2"};
  ComboBox cbbAdapter{*this, "cbbAdapter"};
  ImageList il1{*this, "il1"};
  ListView lv1{*this, "lv1"};
  SpeedButton btnchk{*this, "btnchk"};
  SpeedButton btnset{*this, "btnset"};
  GroupBox grp1{*this, "grp1"};
  Label lbl9{grp1, "lbl9"};
  PageControl pgc1{*this, "pgc1"};
  TabSheet general{pgc1, "general"};
  TabSheet about{pgc1, "about"};
  CheckBox chk2{general, "chk2"};
  Label lbl10{about, "lbl10"};
  ScrollBox frm{*this, "frm"};
  Picture img1{*this, "img1"};
  Animation ani1{*this, "ani1"};
  Timer tmr1{*this, "tmr1", 30};
  PopupMenu pm1{*this, "pm1"};
  TrayIcon cltrycn1{*this, "cltrycn1"};
  TaskbarProgress busy{*this, "busy"};
};

// The real window of a control (its peer's).
HWND WindowOf(const Control& control);
std::string TextOf(HWND window);
std::wstring ClassOf(HWND window);
RECT ClientRectOf(HWND window);
// Position of a window in its parent's client area.
POINT PlaceInParent(HWND window);

// Lets the windows answer messages for a while, or until the condition holds (false if it never did).
void PumpFor(unsigned ms);
bool PumpUntil(const std::function<bool()>& condition, unsigned limitMs = 3000);

Icon Square(int size, std::uint32_t argb);

}  // namespace qlx::widgets::wine_test
