/*
 * Lists the texts that are the same in both languages, each a row of window, control, property,
 * index and one text. They are served through the same RowsOfWindow and FindRow helpers as the
 * bilingual table. Rows are kept together by window in enum order, from TForm1 to TForm9.
 */
#include "texts/neutral_texts.h"

namespace qlx::ui {
namespace {

using enum TextProperty;

// The settings dialog's language list takes kEnglishValue and kRussianValue, not literals. Item 0
// then yields exactly the text LanguageOf maps to English, and item 1 one that maps to Russian.
constexpr NeutralTextRow kRows[] = {
    {WindowName::TForm1, kWindowItself, Caption, 0, kProductName},
    {WindowName::TForm1, "txt2", Caption, 0, kLoadingOverlay},
    {WindowName::TForm1, "btnRestart", Caption, 0, "OK"},
    {WindowName::TForm1, "btnRun2", Caption, 0, kActivationButtonText},
    {WindowName::TForm1, "pm2", MenuItemCaption, 1, "-"},
    {WindowName::TForm1, "cltrycn1", Hint, 0, kProductName},
    {WindowName::TForm1, "lbl6", Caption, 0, kWelcomeChoiceInitial},

    {WindowName::TForm2, kWindowItself, Caption, 0, "Warning"},

    {WindowName::TForm3, "btnOK", Caption, 0, "OK"},
    {WindowName::TForm3, "edt1", Placeholder, 0, kNetworkNamePlaceholder},
    {WindowName::TForm3, "edt2", Placeholder, 0, kKeyPlaceholder},
    {WindowName::TForm3, "edt3", Placeholder, 0, kKeyPlaceholder},
    {WindowName::TForm3, "lbl6", Caption, 0, "!"},
    {WindowName::TForm3, "lbl7", Caption, 0, "!"},
    {WindowName::TForm3, "lbl8", Caption, 0, "!"},
    // The language list offers exactly the two values the language setting takes.
    {WindowName::TForm3, "cbb1", ListItem, 0, kEnglishValue},
    {WindowName::TForm3, "cbb1", ListItem, 1, kRussianValue},
    {WindowName::TForm3, "lbl10", Caption, 0, kAboutTitle},

    {WindowName::TForm4, kWindowItself, Caption, 0, "Welcome"},
    {WindowName::TForm4, "lbl1", Caption, 0, kWelcomeGreeting},
    {WindowName::TForm4, "btn1", Caption, 0, "Go to setting"},
    {WindowName::TForm4, "btn2", Caption, 0, "Later ..."},

    {WindowName::TForm5, "lbl2", Caption, 0, "MAC :"},

    {WindowName::TForm7, "btn1", Caption, 0, "OK"},

    {WindowName::TForm8, kWindowItself, Caption, 0, "Download"},
    {WindowName::TForm8, "lbl1", Caption, 0, kDownloadTitlePrefix},
    {WindowName::TForm8, "lbl2", Caption, 0, "Скачать - Download"},

    {WindowName::TForm9, "lbl1", Caption, 0, kProductName},
};

}  // namespace

// The span views static storage and stays valid for the whole run.
std::span<const NeutralTextRow> NeutralTexts() { return kRows; }

std::span<const NeutralTextRow> NeutralTextsOf(WindowName window) {
  return RowsOfWindow(NeutralTexts(), window);
}

// A row is looked up only in this table: pm2 index 1 is found here, while pm2 indices 0 and 2
// return nullptr and must be looked up with FindLocalizedText.
const NeutralTextRow* FindNeutralText(WindowName window, std::string_view control, TextProperty property,
                                      int index) {
  return FindRow(NeutralTexts(), window, control, property, index);
}

}  // namespace qlx::ui
