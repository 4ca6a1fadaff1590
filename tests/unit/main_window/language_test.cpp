// The language sweep over the main window and the dialogs that follow it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ui/device_dialog/tform5.h"
#include "ui/popup/tform9.h"
#include "main_window_fixture.h"
#include "ui/settings_dialog/tform3.h"
#include "storage/settings_store.h"

namespace qlx::testing {
namespace {

// nullptr gives no settings text at all, so the Language key is absent. Otherwise the key is
// written in a [Setting] section with CRLF line ends.
std::optional<std::string> LanguageSetting(const char* value) {
  if (!value) return std::nullopt;
  return std::string("[Setting]\r\nLanguage=") + value + "\r\n";
}

TEST_F(MainWindowTest, StoredLanguageChoosesTheCaptions) {
  struct Case {
    const char* stored;  // nullptr: no such key
    bool english;
  };
  // Only a missing key or the exact "English" selects English. Lower-case "english" and the empty
  // value both fall to Russian, so the comparison is case-sensitive and has no empty-string
  // fallback.
  const Case cases[] = {{nullptr, true}, {"English", true}, {"Русский", false}, {"english", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    Make(WithSettings(LanguageSetting(c.stored)));
    ui::TForm1& f = Start();
    EXPECT_EQ(f.lbl8.Caption(), c.english ? "English" : "Русский");
    EXPECT_EQ(f.IsEnglish(), c.english);
    EXPECT_EQ(f.btn3.Caption(), c.english ? "Network" : "Сеть");
    EXPECT_EQ(f.btn3.Hint(), c.english ? "Update condition" : "Обновить состояние сети");
    EXPECT_EQ(f.lbl5.Caption(), c.english ? "Network:" : "Сеть:");
    EXPECT_EQ(f.btnchk.Hint(), c.english ? "Sleep mode" : "Спящий режим");
    EXPECT_EQ(f.lv1.Column(1).caption, c.english ? "IP" : "IP устройства");
    EXPECT_EQ(f.lv1.Column(2).caption, c.english ? "MAC adress / Name" : "MAC адрес / Имя");
    // The first column keeps an empty caption in both languages.
    EXPECT_EQ(f.lv1.Column(0).caption, "");
    EXPECT_EQ(f.txt1.Caption(), c.english ? "No connected device" : "Нет подключённых устройств");
    EXPECT_EQ(f.Editname1.Caption(), c.english ? "Properties" : "Свойства");
    EXPECT_EQ(f.Show1.Caption(),
              c.english ? "Show / Cancel \"Sleep mode\"" : "Показать окно / Отменить \"Спящий режим\"");
    EXPECT_EQ(f.mniN2.Caption(), "-");
    EXPECT_EQ(f.mniExit1.Caption(), c.english ? "Exit" : "Выход");
    EXPECT_EQ(f.lbl1.Caption(), c.english ? "\"Network and Sharing Center\""
                                          : "\"Центр управления сетями и общим доступом\"");
    EXPECT_EQ(f.lbl9.Caption(), c.english ? "Restart the wireless adapter:" : "Перезапустить беспроводной адаптер:");
    // Texts that read the same in both languages stay.
    EXPECT_EQ(f.Caption(), "Quillox");
    EXPECT_EQ(f.txt2.Caption(), "L o a d i n g . . .");
    EXPECT_EQ(f.cltrycn1.Hint(), "Quillox");
  }
}

TEST_F(MainWindowTest, SweepReachesTheSettingsAndDeviceDialogs) {
  // Action=1 is stored next to the language, so the sleep-action list rebuilt in Russian must
  // reselect index 1.
  Make(WithSettings("[Setting]\r\nLanguage=Русский\r\nAction=1\r\n"));
  Start();
  EXPECT_EQ(h().Form3().Caption(), "Quillox - Настройка параметров");
  EXPECT_EQ(h().Form3().chk2.Caption(), "  Отображать список подключённых\r\n  устройств");
  EXPECT_EQ(h().Form3().cbb2.Items(), (std::vector<std::string>{"Завершие работы", "Гибернация"}));
  // The rebuilt sleep-action list selects the stored action again.
  EXPECT_EQ(h().Form3().cbb2.ItemIndex(), 1);
  EXPECT_EQ(h().Form5().Caption(), "Свойства устройства");
  EXPECT_EQ(h().Form5().btn1.Caption(), "Сохранить");
  // ASSERT on the size keeps the Items()[6] read in range.
  ASSERT_EQ(h().Form5().cbb1.Items().size(), 7u);
  EXPECT_EQ(h().Form5().cbb1.Items()[0], "Тип устройства...");
  EXPECT_EQ(h().Form5().cbb1.Items()[6], "Планшет");
}

TEST_F(MainWindowTest, SwitchingLanguageKeepsTheChosenAdapterAndSharingAndCentresTheOverlays) {
  Make();
  ui::TForm1& f = Start();
  // The adapter and sharing lists are filled by hand, so the sweep has known items and selections
  // to preserve.
  f.cbbAdapter.SetItems({"Select adapter ...", "Wi-Fi", "Wi-Fi 2"});
  f.cbbAdapter.SetItemIndex(2);
  f.cbbSharing.SetItems({"off", "Ethernet"});
  f.cbbSharing.SetItemIndex(1);
  const int sharingListRight = f.cbbSharing.Left() + f.cbbSharing.Width();
  {
    // The batch ends at the closing brace, before LoadLang reads the language back from the
    // settings.
    auto batch = f.Settings().BeginWrite();
    batch.Write(storage::settings::kLanguage, "Русский");
  }
  f.LoadLang();
  EXPECT_EQ(f.lbl8.Caption(), "Русский");
  EXPECT_EQ(f.btn3.Caption(), "Сеть");
  // The pop-up exists by now, so its frame follows the switch too.
  EXPECT_EQ(h().Form9().frm.lbl1.Caption(), "Текущие подключения:");
  // Only the placeholder in slot 0 is translated. Adapter names stay as they are, and index 2
  // stays selected.
  EXPECT_EQ(f.cbbAdapter.Items(), (std::vector<std::string>{"Выберите адаптер ...", "Wi-Fi", "Wi-Fi 2"}));
  EXPECT_EQ(f.cbbAdapter.ItemIndex(), 2);
  EXPECT_EQ(f.lblSharing.Caption(), "Раздача:");
  // "off" is translated but "Ethernet" is an adapter name and is kept. Index 1 stays selected.
  EXPECT_EQ(f.cbbSharing.Items(), (std::vector<std::string>{"выкл.", "Ethernet"}));
  EXPECT_EQ(f.cbbSharing.ItemIndex(), 1);
  // The label's new width moves the list's start, not its end.
  EXPECT_EQ(f.cbbSharing.Left(), f.lblSharing.Left() + f.lblSharing.Width() + 4);
  EXPECT_EQ(f.cbbSharing.Left() + f.cbbSharing.Width(), sharingListRight);
  for (const widgets::StaticText* overlay : {&f.txt1, &f.txt2}) {
    SCOPED_TRACE(overlay->Name());
    // Left*2+Width is twice the centre, which avoids halving odd widths. A difference of at most 1
    // means the centres agree to within half a pixel.
    const int middleOfOverlay = overlay->Left() * 2 + overlay->Width();
    const int middleOfList = f.lv1.Left() * 2 + f.lv1.Width();
    EXPECT_LE(std::abs(middleOfOverlay - middleOfList), 1);
  }
}

TEST_F(MainWindowTest, PlaceholderSwapOnAnEmptyAdapterListLeavesOnlyThePlaceholder) {
  Make();
  ui::TForm1& f = Start();
  // With the adapter list emptied, the sweep has no slot 0 to translate. It must leave just the
  // placeholder instead of failing.
  f.cbbAdapter.ClearItems();
  f.LoadLang();
  EXPECT_EQ(f.cbbAdapter.Items(), (std::vector<std::string>{"Select adapter ..."}));
}

}  // namespace
}  // namespace qlx::testing
