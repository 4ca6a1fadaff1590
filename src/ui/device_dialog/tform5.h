#pragma once
// The device dialog: the name and type of a connected device, and the host name the network knows it
// by. Opened modally from the device list's context menu for the selected row.
#include <optional>
#include <string>
#include <string_view>

#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm5 : public widgets::Form {
 public:
  explicit TForm5(Program& app);
  ~TForm5() override;

  // Runs once, right after the window is made (after the main window, which gives it its texts).
  void FormCreate();
  void FormShow();
  void FormClose();
  void FormKeyUp(widgets::KeyArgs& args);
  // Save: the name and type of the device, then the dialog closes.
  void btn1Click();
  void edt1KeyPress(char32_t& character);

  // The host name of an IPv4 address (the ARP field's trailing blanks allowed); empty when the text is
  // no address or the lookup finds no name.
  std::string LookupHostName(std::string_view address);

  widgets::Label lbl1{*this, "lbl1"};
  widgets::Edit edt1{*this, "edt1"};
  widgets::Label lbl2{*this, "lbl2"};
  widgets::Label lbl3{*this, "lbl3"};
  widgets::Label lbl4{*this, "lbl4"};
  widgets::ComboBox cbb1{*this, "cbb1"};
  widgets::Button btn1{*this, "btn1"};

  // The first Alt release after the dialog was shown repaints Save, so its accelerator mark shows.

 private:
  // The list row the dialog edits and its hardware address, as the dialog was shown; nothing without a
  // selected row.
  std::optional<int> editedRow_;
  // The first Alt release of a showing has drawn the keyboard underlines.
  bool altRepainted_ = false;
  std::string editedMac_;
  void PutPlaceholders();
  // Writes name and type; false (with the dialog left open) when the user must change the name.
  bool SaveDevice();

  Program& app_;
};

}  // namespace qlx::ui
