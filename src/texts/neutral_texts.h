#pragma once
// Window texts that read the same whichever language is chosen, and the ones among them that the
// program also compares as state (a placeholder in an edit field means the field is empty).
#include <span>
#include <string_view>

#include "texts/text_rows.h"
#include "version/quillox_version.h"

namespace qlx::ui {

// The main window's caption, the application title and the tray hint; a second start finds the
// running instance by this caption.
inline constexpr std::string_view kProductName = "Quillox";
// Window text of the main window's hidden button that a second start clicks.
inline constexpr std::string_view kActivationButtonText = "btnRun2";
// The main window's hidden state label before the welcome window's "Go to setting" sets "1".
inline constexpr std::string_view kWelcomeChoiceInitial = "lbl6";
inline constexpr std::string_view kLoadingOverlay = "L o a d i n g . . .";

// Placeholders of the settings dialog's network name and key fields.
inline constexpr std::string_view kNetworkNamePlaceholder = "Name";
inline constexpr std::string_view kKeyPlaceholder = "Password";

// The settings dialog's about line names the program's own version.
inline constexpr std::string_view kAboutTitle = "Quillox. Version " QLX_VERSION_TEXT;
inline constexpr std::string_view kDownloadTitlePrefix = "Quillox v";

// The welcome window is English only; the blank before the second line break is part of the text.
inline constexpr std::string_view kWelcomeGreeting =
    "Welcome to Quillox!\r\n\r\nYou should configure the Quillox \r\n(such as Name and Password).";

// Every neutral text by window and control, for the window code to apply at creation.
std::span<const NeutralTextRow> NeutralTexts();
std::span<const NeutralTextRow> NeutralTextsOf(WindowName window);
const NeutralTextRow* FindNeutralText(WindowName window, std::string_view control, TextProperty property,
                                      int index = 0);

}  // namespace qlx::ui
