/*
 * Checks the tables of per-window texts. LocalizedTexts holds rows with an English and a Russian
 * text, keyed by window, control, property and index. LocalizedTextsOf returns each window's
 * contiguous slice of that table, and FindLocalizedText looks up one row by its key. NeutralTexts
 * holds rows without a language and shares no key with the localized table. The tests pin row
 * counts and order, the exact characters of texts other code or users depend on, the order of the
 * device type list and the rule that list item rows follow.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "text/code_page.h"
#include "text_checks.h"
#include "texts/localized_texts.h"
#include "texts/neutral_texts.h"

namespace qlx::ui {
namespace {

using testing::HasCyrillic;
using testing::IsAscii;

// Joins the window's class name, the control and the index as Class.control[index]. The property
// is not part of the label, so two rows that differ only in property print the same label.
std::string Describe(WindowName window, std::string_view control, int index) {
  return std::string(ClassNameOf(window)) + "." + std::string(control) + "[" + std::to_string(index) + "]";
}

// The windows' slices must follow one another in this order with no gaps, each starting where the
// previous one ended. For example, TForm3's 25 rows begin at offset 20 and TFrame10's 3 rows at
// offset 55.
TEST(LocalizedTexts, EachWindowHasItsRowsTogetherInTheOrderTheyAreApplied) {
  const std::pair<WindowName, size_t> expected[] = {
      {WindowName::TForm1, 20}, {WindowName::TForm3, 25}, {WindowName::TForm5, 10}, {WindowName::TFrame10, 3}};
  size_t offset = 0;
  for (auto [window, count] : expected) {
    const auto rows = LocalizedTextsOf(window);
    EXPECT_EQ(rows.size(), count) << ClassNameOf(window);
    // Comparing pointers rather than contents proves that the slice is a view into the full table
    // at exactly that offset.
    EXPECT_EQ(rows.data(), LocalizedTexts().data() + offset) << ClassNameOf(window) << " is out of place";
    offset += rows.size();
  }
  // If the offsets add up to less than the table size, some rows lie outside all four listed
  // windows or between their slices.
  EXPECT_EQ(offset, LocalizedTexts().size()) << "rows of a window are split or belong to no listed window";
  for (WindowName other : {WindowName::TForm2, WindowName::TForm4, WindowName::TForm6, WindowName::TForm7,
                           WindowName::TForm8, WindowName::TForm9}) {
    // These six windows take all their texts from elsewhere and must have no localized rows.
    EXPECT_TRUE(LocalizedTextsOf(other).empty()) << ClassNameOf(other);
  }
}

TEST(LocalizedTexts, EveryRowHasAnEnglishAndARussianTextTheProgramCanShow) {
  // The tuple is the whole key; emplace's second is false when an earlier row already had the same
  // key.
  std::set<std::tuple<WindowName, std::string_view, TextProperty, int>> keys;
  for (const LocalizedTextRow& row : LocalizedTexts()) {
    const std::string where = Describe(row.window, row.control, row.index);
    // A repeated key would make a lookup by key find only one of the two rows.
    EXPECT_TRUE(keys.emplace(row.window, row.control, row.property, row.index).second) << where << " twice";
    EXPECT_FALSE(row.text.english.empty()) << where;
    EXPECT_TRUE(IsAscii(row.text.english)) << where << ": " << row.text.english;
    EXPECT_TRUE(HasCyrillic(row.text.russian)) << where << ": " << row.text.russian;
    // Russian texts are held in the Windows Cyrillic code page at the platform boundary.
    EXPECT_TRUE(text::IsValidUtf8(row.text.russian)) << where;
    EXPECT_TRUE(text::CanEncode(row.text.russian, text::CodePage::Cp1251)) << where << ": " << row.text.russian;
  }
}

TEST(LocalizedTexts, TextsKeepTheirExactCharacters) {
  struct Case {
    WindowName window;
    std::string_view control;
    TextProperty property;
    int index;
    Language language;
    std::string_view expected;  // trap characters spelled out as bytes
  };
  using enum TextProperty;
  // Each case names one row by its full key and the language whose text is compared byte for byte
  // against the expected value.
  const Case cases[] = {
      // Latin capital C (0x43) in front of Cyrillic letters; the "Не сворачивать" row has the Cyrillic one.
      {WindowName::TForm3, "rb2", Caption, 0, Language::Russian, "\x43" "ворачивать в трей"},
      {WindowName::TForm3, "rb1", Caption, 0, Language::Russian, "Не \xD1\x81ворачивать в трей"},
      // A carriage return alone breaks this hint; the check boxes break with CR LF and indent again.
      {WindowName::TForm3, "edt2", Hint, 0, Language::English, "Minimum length is\x0D" "8 characters"},
      {WindowName::TForm3, "edt3", Hint, 0, Language::English, "Minimum length is\x0D" "8 characters"},
      {WindowName::TForm3, "chk4", Caption, 0, Language::English,
       "  Launch Access Point at program\x0D\x0A  startup"},
      {WindowName::TForm3, "chk4", Caption, 0, Language::Russian,
       "  Запускать точку доступа\x0D\x0A  при старте программы"},
      {WindowName::TForm3, "chk2", Caption, 0, Language::Russian,
       "  Отображать список подключённых\x0D\x0A  устройств"},
      {WindowName::TForm3, "chk2", Caption, 0, Language::English, "  Show connected devices"},
      {WindowName::TForm3, "chk1", Caption, 0, Language::English, "   Show password"},
      {WindowName::TForm3, "chk1", Caption, 0, Language::Russian, "   Показать пароль"},
      {WindowName::TForm3, "lbl2", Caption, 0, Language::Russian, "Пароль :"},
      // Misspellings users know the program by.
      {WindowName::TForm1, "lv1", ColumnCaption, 2, Language::English, "MAC adress / Name"},
      {WindowName::TForm3, "cbb2", ListItem, 0, Language::Russian, "Завершие работы"},
      {WindowName::TFrame10, "lbl2", Caption, 0, Language::Russian, "Подключения отсутсвуют"},
      // Quotation marks that are part of the text.
      {WindowName::TForm1, "lbl1", Caption, 0, Language::English, "\"Network and Sharing Center\""},
      {WindowName::TForm1, "pm2", MenuItemCaption, 0, Language::English, "Show / Cancel \"Sleep mode\""},
      {WindowName::TForm3, "lbl20", Caption, 0, Language::English, "Action on \"Sleep mode\""},
      {WindowName::TForm1, "cbbAdapter", PlaceholderItem, 0, Language::Russian, "Выберите адаптер ..."},
      {WindowName::TForm1, "lbl8", Caption, 0, Language::Russian, "Русский"},
      {WindowName::TForm5, kWindowItself, Caption, 0, Language::English, "Properties of device"},
  };
  for (const Case& c : cases) {
    // FindLocalizedText returns nullptr when no row has the key; the ASSERT ends the test before
    // the null pointer could be dereferenced.
    const LocalizedTextRow* row = FindLocalizedText(c.window, c.control, c.property, c.index);
    ASSERT_NE(row, nullptr) << Describe(c.window, c.control, c.index);
    EXPECT_EQ(row->text.Pick(c.language), c.expected) << Describe(c.window, c.control, c.index);
  }
  // The Latin C stays a Latin C in the Windows Cyrillic code page as well.
  const auto rb2 = FindLocalizedText(WindowName::TForm3, "rb2", TextProperty::Caption)->text.russian;
  // Encoding must keep byte 0x43 as it is, so only the first two output bytes are compared: that
  // letter and the next Cyrillic letter.
  EXPECT_EQ(text::EncodeFromUtf8(rb2, text::CodePage::Cp1251).substr(0, 2), "\x43\xE2");
}

// The label's text in each language, read back through LanguageOf, must give that same language,
// so the label carries exactly the word that selects it.
TEST(LocalizedTexts, TheLanguageLabelRowNamesTheLanguageItSelects) {
  const LocalizedTextRow* row = FindLocalizedText(WindowName::TForm1, "lbl8", TextProperty::Caption);
  ASSERT_NE(row, nullptr);
  for (Language language : {Language::English, Language::Russian}) {
    EXPECT_EQ(LanguageOf(row->text.Pick(language)), language);
  }
}

// DeviceTypeNames and the list items of TForm5's cbb1 must both hold these seven pairs in the same
// order, with position 0 being the prompt row.
TEST(LocalizedTexts, DeviceTypeListIsFilledInTypeNumberOrder) {
  // The position is the type number the settings file keeps and the pop-up picks its picture by.
  const LanguageText expected[] = {
      {"Type of device...", "Тип устройства..."},
      {"Computer", "Компьютер"},
      {"Telephone / Smartphone", "Телефон / смартфон"},
      {"Printer", "Принтер"},
      {"Player", "Плеер"},
      {"Camera", "Камера"},
      {"Tablet", "Планшет"},
  };
  const int count = static_cast<int>(std::size(expected));
  const auto types = DeviceTypeNames();
  ASSERT_EQ(types.size(), std::size(expected));
  for (int position = 0; position < count; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(types[position].english, expected[position].english);
    EXPECT_EQ(types[position].russian, expected[position].russian);
    // The position is also the row's index, so the list item at index 3 must be the printer pair.
    const LocalizedTextRow* item = FindLocalizedText(WindowName::TForm5, "cbb1", TextProperty::ListItem, position);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text.english, expected[position].english);
    EXPECT_EQ(item->text.russian, expected[position].russian);
  }
  // Nothing follows the last type.
  EXPECT_EQ(FindLocalizedText(WindowName::TForm5, "cbb1", TextProperty::ListItem, count), nullptr);
}

// Each ListItem row either starts a list at index 0 or continues the row just before it with the
// next index. For example, a third item must have index 2 and directly follow index 1 of the same
// window and control.
TEST(LocalizedTexts, ListItemRowsOfOneListComeTogetherFromPositionZero) {
  // The window code clears a list at its first item row and appends the rows that follow.
  const auto rows = LocalizedTexts();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].property != TextProperty::ListItem) continue;
    // A row continues a list only when the row before is also a ListItem row of the same window
    // and the same control.
    const bool continuesList = i > 0 && rows[i - 1].property == TextProperty::ListItem &&
                               rows[i - 1].window == rows[i].window && rows[i - 1].control == rows[i].control;
    EXPECT_EQ(rows[i].index, continuesList ? rows[i - 1].index + 1 : 0)
        << Describe(rows[i].window, rows[i].control, rows[i].index);
  }
}

// The slices of all ten windows must add up to the whole table, so a row that a window's slice
// misses makes the total fall short.
TEST(NeutralTexts, RowsAreGroupedByWindowAndShowableInTheAnsiPage) {
  size_t grouped = 0;
  for (WindowName window : {WindowName::TForm1, WindowName::TForm2, WindowName::TForm3, WindowName::TForm4,
                            WindowName::TForm5, WindowName::TForm6, WindowName::TForm7, WindowName::TForm8,
                            WindowName::TForm9, WindowName::TFrame10}) {
    grouped += NeutralTextsOf(window).size();
  }
  EXPECT_EQ(grouped, NeutralTexts().size()) << "a window's rows are split";
  for (const NeutralTextRow& row : NeutralTexts()) {
    EXPECT_FALSE(row.text.empty()) << Describe(row.window, row.control, row.index);
    // Neutral rows are checked against code page 1251 as they stand.
    EXPECT_TRUE(text::CanEncode(row.text, text::CodePage::Cp1251)) << Describe(row.window, row.control, row.index);
    // A key may appear in only one of the two tables.
    EXPECT_EQ(FindLocalizedText(row.window, row.control, row.property, row.index), nullptr)
        << Describe(row.window, row.control, row.index) << " is both neutral and localized";
  }
}

// Each expectation is an exact string compare, so a changed character, a blank or a line break
// fails it.
TEST(NeutralTexts, TextsOtherCodeDependsOn) {
  // A second start finds the running program by the main window's caption and its button's text.
  EXPECT_EQ(FindNeutralText(WindowName::TForm1, kWindowItself, TextProperty::Caption)->text, "Quillox");
  EXPECT_EQ(FindNeutralText(WindowName::TForm1, "btnRun2", TextProperty::Caption)->text, "btnRun2");
  // The settings dialog's language list offers exactly the values the language test knows.
  EXPECT_EQ(LanguageOf(FindNeutralText(WindowName::TForm3, "cbb1", TextProperty::ListItem, 0)->text),
            Language::English);
  EXPECT_EQ(FindNeutralText(WindowName::TForm3, "cbb1", TextProperty::ListItem, 1)->text, kRussianValue);
  EXPECT_EQ(FindNeutralText(WindowName::TForm3, "edt2", TextProperty::Placeholder)->text, "Password");
  // The blank before the second line break belongs to the greeting.
  EXPECT_EQ(FindNeutralText(WindowName::TForm4, "lbl1", TextProperty::Caption)->text,
            "Welcome to Quillox!\x0D\x0A\x0D\x0A"
            "You should configure the Quillox \x0D\x0A(such as Name and Password).");
  // The blanks between the letters are part of the value.
  EXPECT_EQ(FindNeutralText(WindowName::TForm1, "txt2", TextProperty::Caption)->text, "L o a d i n g . . .");
}

}  // namespace
}  // namespace qlx::ui
