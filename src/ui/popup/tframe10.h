#pragma once
// The connections pop-up's list: a heading, one row per connected device (its type picture, its name
// in bold, its address below), notices for an empty list and a stopped access point, and the refresh
// button. The rows follow the main window's device list and are rebuilt whole on every refresh.
#include <memory>
#include <span>
#include <string>

#include "devices/device_row.h"
#include "ui/main_window/device_list_rows.h"
#include "ui/popup/popup_rows.h"
#include "texts/language.h"
#include "widgets/widgets.h"

namespace qlx::ui {

class TForm9;

class TFrame10 : public widgets::ScrollBox {
 public:
  TFrame10(TForm9& popup, std::string name);

  widgets::Label lbl1{*this, "lbl1"};  // the heading
  widgets::Label lbl2{*this, "lbl2"};  // no connected device
  widgets::Label lbl3{*this, "lbl3"};  // the access point is stopped (the status query switches it)
  widgets::SpeedButton btnRefr{*this, "btnRefr"};
  widgets::Button btn1{*this, "btn1"};  // hidden: the refresh operation other code invokes

  // Rebuilds every row from the main window's device list.
  void UpDataList();
  // Rebuilds every row from the given devices, in order: the old rows are freed and new ones made.
  void ShowRows(std::span<const devices::DeviceRow> rows);
  // Makes the three controls of row `index` for a device; its picture follows the type stored for
  // its hardware address. A failure part-way returns the controls made so far.
  DeviceRowControls NewOneDevice(int index, const std::string& displayName, const std::string& address,
                                 const std::string& mac);

  // The refresh operation: a discovery pass first while the monitor is not polling, then the rows.
  void btn1Click();
  void btnRefrClick();

  // The heading and the two notices in the language.
  void ApplyTexts(Language language);

 private:
  int StoredTypeOf(const std::string& mac);
  std::unique_ptr<widgets::Label> MakeRowLabel(std::string name, bool bold, const widgets::Rect& bounds,
                                               const std::string& caption);

  TForm9& popup_;
};

}  // namespace qlx::ui
