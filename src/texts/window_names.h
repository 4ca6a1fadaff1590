#pragma once
// The program's windows by their class names. The connections pop-up TForm9 embeds the frame
// TFrame10 as its field `frm`; texts and places of the frame's controls are given under TFrame10.
#include <string_view>

namespace qlx::ui {

enum class WindowName {
  TForm1,    // main window
  TForm2,    // warning window
  TForm3,    // settings dialog
  TForm4,    // welcome window
  TForm5,    // device dialog
  TForm6,    // sleep-mode countdown
  TForm7,    // sleep-mode information
  TForm8,    // download window
  TForm9,    // connections pop-up
  TFrame10,  // the pop-up's list frame
};

constexpr std::string_view ClassNameOf(WindowName window) {
  switch (window) {
    case WindowName::TForm1: return "TForm1";
    case WindowName::TForm2: return "TForm2";
    case WindowName::TForm3: return "TForm3";
    case WindowName::TForm4: return "TForm4";
    case WindowName::TForm5: return "TForm5";
    case WindowName::TForm6: return "TForm6";
    case WindowName::TForm7: return "TForm7";
    case WindowName::TForm8: return "TForm8";
    case WindowName::TForm9: return "TForm9";
    case WindowName::TFrame10: return "TFrame10";
  }
  return {};
}

// Control name used for a property of the window itself (its caption, its font).
inline constexpr std::string_view kWindowItself = "";

}  // namespace qlx::ui
