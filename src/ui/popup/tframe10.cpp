#include "ui/popup/tframe10.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "text/scope_exit.h"
#include "ui/program/program.h"
#include "devices/device_settings.h"
#include "ui/popup/device_picture.h"
#include "ui/resources/resource_ids.h"
#include "ui/popup/tform9.h"
#include "ui/layout/popup_layout.h"
#include "ui/main_window/glyph_choice.h"
#include "ui/main_window/tform1.h"
#include "texts/localized_texts.h"
#include "ui/window_design/apply_design.h"

namespace qlx::ui {

namespace {

// The grey of the notices.
constexpr widgets::Color kNoticeColour = widgets::Color::Rgb(128, 128, 128);
constexpr std::string_view kRowFace = "Segoe UI";
constexpr int kRowPoints = 9;

widgets::Font RowFont(const widgets::Font& parent, bool bold) {
  widgets::Font font = parent;
  font.face = std::string(kRowFace);
  font.SetSizePoints(kRowPoints);
  font.bold = bold;
  font.italic = false;
  font.underline = false;
  font.color = widgets::Color::System(widgets::SystemColor::WindowText);
  return font;
}

}  // namespace

TFrame10::TFrame10(TForm9& popup, std::string name) : ScrollBox(popup, std::move(name)), popup_(popup) {
  SetColor(widgets::Color::System(widgets::SystemColor::Window));
  // The notices keep their designed boxes and centre their text in them.
  for (widgets::Label* notice : {&lbl2, &lbl3}) {
    notice->SetAutoSize(false);
    notice->SetAlignment(widgets::Alignment::Center);
  }
  ApplyDesignedControls(WindowName::TFrame10, {&lbl1, &lbl2, &lbl3, &btnRefr});
  lbl2.SetFontColor(kNoticeColour);
  lbl3.SetFontColor(kNoticeColour);
  lbl3.SetVisible(false);

  btnRefr.SetFlat(true);
  // A toggle, so the button can stay pressed while a refresh runs.
  btnRefr.SetGroupIndex(1);
  btnRefr.SetAllowAllUp(true);
  btnRefr.SetGlyph(GlyphFor(QLX_RES_GLYPH_REFRESH, {btnRefr.Width(), btnRefr.Height()}));
  btn1.SetVisible(false);

  btn1.onClick = [this] { btn1Click(); };
  btnRefr.onClick = [this] { btnRefrClick(); };
}

void TFrame10::ApplyTexts(Language language) {
  for (const LocalizedTextRow& row : LocalizedTextsOf(WindowName::TFrame10)) {
    for (widgets::Label* label : {&lbl1, &lbl2, &lbl3}) {
      if (row.property == TextProperty::Caption && label->Name() == row.control) {
        label->SetCaption(std::string(row.text.Pick(language)));
      }
    }
  }
}

void TFrame10::UpDataList() {
  const widgets::ListView& list = popup_.Owner().Form1().lv1;
  std::vector<devices::DeviceRow> rows;
  rows.reserve(static_cast<std::size_t>(list.RowCount()));
  for (int i = 0; i < list.RowCount(); ++i) rows.push_back(ReadDeviceRow(list, i));
  ShowRows(rows);
}

void TFrame10::ShowRows(std::span<const devices::DeviceRow> rows) {
  // Row places are computed for an unscrolled list; the reader's place is restored afterwards.
  const int scrolledTo = ScrollTop();
  SetScrollTop(0);

  TGroup& group = popup_.Group;
  const int count = static_cast<int>(rows.size());
  try {
    if (group.RowCount() <= count) group.Resize(count);
    for (int i = 0; i < count; ++i) {
      const devices::DeviceRow& row = rows[static_cast<std::size_t>(i)];
      group.FreeRow(i);
      group.PutRow(i, NewOneDevice(i, row.DisplayName, row.Address, row.Mac));
    }
    // Rows the list no longer has go, the last first.
    group.Resize(count);
  } catch (const std::runtime_error&) {
    // The system refused a row's window (out of window handles): the pop-up shows what was built.
  }

  SetScrollTop(scrolledTo);
  lbl2.SetVisible(group.RowCount() == 0);
  btnRefr.SetLeft(PopupRefreshButtonLeftWithRows(popup_.RefreshButtonLeft(), count, popup_.ScrollBarWidth()));
}

std::unique_ptr<widgets::Label> TFrame10::MakeRowLabel(std::string name, bool bold, const widgets::Rect& bounds,
                                                       const std::string& caption) {
  auto label = std::make_unique<widgets::Label>(*this, std::move(name));
  // The row's height comes from its picture, not from the text.
  label->SetAutoSize(false);
  label->SetFont(RowFont(GetFont(), bold));
  label->SetBounds(bounds);
  label->SetCaption(caption);
  label->Realize();
  return label;
}

int TFrame10::StoredTypeOf(const std::string& mac) {
  return devices::StoredDeviceType(popup_.Owner().Form1().Settings(), mac);
}

DeviceRowControls TFrame10::NewOneDevice(int index, const std::string& displayName, const std::string& address,
                                         const std::string& mac) {
  DeviceRowControls row;
  try {
    const std::string number = std::to_string(index);
    row.picture = std::make_unique<widgets::Picture>(*this, "imgDevice" + number);
    widgets::Picture& picture = *row.picture;
    picture.SetAutoSize(true);
    picture.SetPicture(DevicePictureFor(StoredTypeOf(mac), popup_.SystemIconLibrary()));
    // A picture without a size would give labels no height; such a row keeps an icon's room.
    widgets::Size pictureSize = picture.GetPicture().size;
    if (pictureSize.width <= 0 || pictureSize.height <= 0) pictureSize = kDeviceIconSize;
    const PopupRowLayout layout = PopupRowLayoutFor(index, pictureSize, Width());
    picture.SetBounds(layout.picture);
    picture.Realize();

    row.name = MakeRowLabel("lblDeviceName" + number, true, layout.name, displayName);
    row.address = MakeRowLabel("lblDeviceAddress" + number, false, layout.address, address);
  } catch (const std::runtime_error&) {
    // The system refused a control's window: the row keeps the controls made so far; they are freed
    // with it.
  }
  return row;
}

void TFrame10::btn1Click() {
  TForm1& main = popup_.Owner().Form1();
  // The monitor does not poll while the window is closed into the tray or sleep mode is on.
  if (main.HiddenInTray() || main.btnchk.Down()) main.ConDev();
  UpDataList();
}

void TFrame10::btnRefrClick() {
  btnRefr.SetDown(true);
  text::ScopeExit raise([this] { btnRefr.SetDown(false); });
  {
    // However the pass ends, the pop-up is not left marked as refreshing.
    popup_.refreshing_ = true;
    text::ScopeExit cleared([this] { popup_.refreshing_ = false; });
    // The pass leaves the rows to this handler while the flag is on.
    popup_.Owner().Form1().ConDev();
  }
  UpDataList();
}

}  // namespace qlx::ui
