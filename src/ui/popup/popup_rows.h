#pragma once
// The controls of the pop-up's device rows. Each row owns its picture and its two labels (children of
// the list frame), so freeing a row takes all three off the frame and nothing else.
#include <memory>
#include <vector>

#include "widgets/label.h"
#include "widgets/picture.h"

namespace qlx::ui {

struct DeviceRowControls {
  std::unique_ptr<widgets::Picture> picture;
  std::unique_ptr<widgets::Label> name;
  std::unique_ptr<widgets::Label> address;

  // Whether the row still holds any control.
  bool Empty() const { return !picture && !name && !address; }
};

using DevArray = std::vector<DeviceRowControls>;

// The rows in list order. An index outside 0 .. RowCount() - 1 does nothing.
class TGroup {
 public:
  TGroup() = default;
  TGroup(const TGroup&) = delete;
  TGroup& operator=(const TGroup&) = delete;
  ~TGroup() { ClearRows(); }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Stores the controls in element `index`, freeing whatever that element still held.
  void PutRow(int index, DeviceRowControls row);
  // Frees the three controls of element `index`; the element stays, empty, so no later free can reach
  // the controls of another row.
  void FreeRow(int index);
  // Frees every row, the last first, and leaves the array empty.
  void ClearRows();
  // Makes the array `count` long: new elements are empty, cut-off ones are freed, the last first.
  void Resize(int count);

  // The row at `index`, or nullptr outside the array.
  const DeviceRowControls* Row(int index) const;

 private:
  bool Valid(int index) const { return index >= 0 && index < RowCount(); }

  DevArray rows_;
};

}  // namespace qlx::ui
