#pragma once
// The texts the language switch replaces, for the main window, the settings dialog, the device
// dialog and the pop-up's frame, in the order they are applied, and the device type names.
#include <span>

#include "texts/text_rows.h"

namespace qlx::ui {

// All rows, grouped by window in this order: TForm1, TForm3, TForm5, TFrame10. The pop-up frame's
// rows may only be applied once the pop-up exists.
std::span<const LocalizedTextRow> LocalizedTexts();

// The rows of one window, in order (empty for a window that has none).
std::span<const LocalizedTextRow> LocalizedTextsOf(WindowName window);

// The row for one property, or nullptr.
const LocalizedTextRow* FindLocalizedText(WindowName window, std::string_view control,
                                          TextProperty property, int index = 0);

// Device type names; the position is the type number stored for a device, 0 meaning no type.
std::span<const LanguageText> DeviceTypeNames();

}  // namespace qlx::ui
