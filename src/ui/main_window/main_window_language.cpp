// The language sweep: the fixed texts of the main window, the settings dialog, the device dialog and
// the pop-up's frame in the language of the settings, applied by the controls' names.
#include <array>
#include <vector>

#include "ui/program/program.h"
#include "ui/device_dialog/tform5.h"
#include "ui/popup/tform9.h"
#include "ui/settings_dialog/tform3.h"
#include "storage/settings_store.h"
#include "ui/layout/device_list_layout.h"
#include "ui/layout/main_window_layout.h"
#include "ui/main_window/tform1.h"
#include "ui/main_window/window_texts.h"
#include "texts/localized_texts.h"

namespace qlx::ui {

namespace {

// The pop-up embeds its list frame under this field name.
constexpr std::string_view kPopupFrameField = "frm";

void ApplyRows(widgets::Control& root, std::span<const NamedMenu> menus, WindowName window, Language language) {
  for (const LocalizedTextRow& row : LocalizedTextsOf(window)) {
    // The adapter list's placeholder is swapped on its own so that the adapters stay (see LoadLang).
    if (row.property == TextProperty::PlaceholderItem) continue;
    ApplyWindowText(root, menus, row.control, row.property, row.index, row.text.Pick(language));
  }
}

widgets::ComboBox* ComboBoxNamed(widgets::Control& root, std::string_view name) {
  return dynamic_cast<widgets::ComboBox*>(FindControlByName(root, name));
}

// Selects the item that reads `text`, or nothing when the list has no such item.
void SelectItemReading(widgets::ComboBox& list, std::string_view text) {
  const std::vector<std::string>& items = list.Items();
  int found = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) {
      found = static_cast<int>(i);
      break;
    }
  }
  list.SetItemIndex(found);
}

}  // namespace

void TForm1::SetLanguage(Language language) {
  language_ = language;
  lbl8.SetCaption(std::string(LanguageValue(language)));
}

void TForm1::LoadLang() {
  const int adapterIndex = cbbAdapter.ItemIndex();
  const Language language = LanguageOf(settings_->Read(storage::settings::kLanguage));
  SetLanguage(language);

  const std::array<NamedMenu, 2> menus = {{{"pm1", &pm1}, {"pm2", &pm2}}};
  ApplyRows(*this, menus, WindowName::TForm1, language);
  if (app_.HasForm3()) ApplyLanguageToSettingsDialog();
  if (app_.HasForm5()) ApplyLanguageToDeviceDialog();
  // The pop-up takes its texts itself when it is created; only an existing one is changed here.
  if (app_.HasForm9() && app_.Form9().Created()) {
    if (widgets::Control* frame = FindControlByName(app_.Form9(), kPopupFrameField)) {
      ApplyRows(*frame, {}, WindowName::TFrame10, language);
    }
  }

  // Only the placeholder at position 0 changes; the adapters (or connections) and the chosen one stay.
  const int sharingIndex = cbbSharing.ItemIndex();
  for (std::string_view list : {"cbbAdapter", "cbbSharing"}) {
    if (const LocalizedTextRow* placeholder = FindLocalizedText(WindowName::TForm1, list, TextProperty::PlaceholderItem)) {
      ApplyWindowText(*this, {}, placeholder->control, placeholder->property, placeholder->index,
                      placeholder->text.Pick(language));
    }
  }
  cbbAdapter.SetItemIndex(adapterIndex);
  cbbSharing.SetItemIndex(sharingIndex);

  // The sharing label changed width; its list starts after it and keeps its right edge.
  const BoundsUpdate sharingList =
      SharingListAfterLabel(lblSharing.Left(), lblSharing.Width(), cbbSharing.Left() + cbbSharing.Width());
  cbbSharing.SetBounds(sharingList.ApplyTo(cbbSharing.Bounds()));
  ShowEngine();

  // The overlay texts changed width; keep them centred on the list.
  txt1.SetLeft(OverlayLeftOnList(lv1.Bounds(), txt1.Width()));
  txt2.SetLeft(OverlayLeftOnList(lv1.Bounds(), txt2.Width()));
}

void TForm1::ApplyLanguageToSettingsDialog() {
  TForm3& dialog = app_.Form3();
  ApplyRows(dialog, {}, WindowName::TForm3, language_);
  if (widgets::ComboBox* languages = ComboBoxNamed(dialog, "cbb1")) {
    SelectItemReading(*languages, LanguageValue(language_));
  }
  // The rows rebuilt the sleep-action list; select the stored action again.
  dialog.cbb2.SetItemIndex(settings_->Read(storage::settings::kAction));
}

void TForm1::ApplyLanguageToDeviceDialog() {
  // The device dialog's rows rebuild its type list too.
  ApplyRows(app_.Form5(), {}, WindowName::TForm5, language_);
}

}  // namespace qlx::ui
