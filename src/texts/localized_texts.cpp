/*
 * Holds the bilingual texts as one constexpr table. Each row names a window, a control (or
 * kWindowItself), a text property, an index within that property and the English and Russian text.
 * The public functions all read this single table: one returns it whole, and the others narrow it
 * to one window or one row through the shared RowsOfWindow and FindRow helpers. Device type names
 * sit in their own array, so the device dialog's list rows and DeviceTypeNames give identical
 * texts; kKeyHint likewise feeds two rows.
 */
#include "texts/localized_texts.h"

#include <array>

namespace qlx::ui {
namespace {

using enum TextProperty;
// Short names for the four windows whose texts change with the language. kRows keeps their rows
// together in the order main, settings, device, pop-up frame.
constexpr WindowName kMain = WindowName::TForm1;
constexpr WindowName kSettings = WindowName::TForm3;
constexpr WindowName kDevice = WindowName::TForm5;
constexpr WindowName kPopupFrame = WindowName::TFrame10;

// Position 0 is the placeholder shown when there is no type, and positions 1 to 6 are the types;
// the device dialog's list rows 0 to 6 below take them in the same order, so a list position
// equals the stored type number.
constexpr std::array<LanguageText, 7> kDeviceTypes = {{
    {"Type of device...", "Тип устройства..."},
    {"Computer", "Компьютер"},
    {"Telephone / Smartphone", "Телефон / смартфон"},
    {"Printer", "Принтер"},
    {"Player", "Плеер"},
    {"Camera", "Камера"},
    {"Tablet", "Планшет"},
}};

// The key fields share one hint; the confirmation field shows the same words as the key field.
constexpr LanguageText kKeyHint = {"Minimum length is\r8 characters", "Не менее 8 символов"};

// Texts are exactly as the user reads them: leading blanks, line breaks and the odd misspelling
// included. The first letter of "Cворачивать" is the Latin C on purpose.
constexpr LocalizedTextRow kRows[] = {
    // Main window.
    {kMain, "lbl8", Caption, 0, {"English", "Русский"}},
    {kMain, "btn4", Hint, 0, {"Must configure", "Необходимо настроить"}},
    {kMain, "btn3", Hint, 0, {"Update condition", "Обновить состояние сети"}},
    {kMain, "btnset", Hint, 0, {"Settings", "Настройки"}},
    {kMain, "lv1", ColumnCaption, 1, {"IP", "IP устройства"}},
    {kMain, "lv1", ColumnCaption, 2, {"MAC adress / Name", "MAC адрес / Имя"}},
    {kMain, "txt1", Caption, 0, {"No connected device", "Нет подключённых устройств"}},
    {kMain, "pm1", MenuItemCaption, 0, {"Properties", "Свойства"}},
    {kMain, "btnchk", Hint, 0, {"Sleep mode", "Спящий режим"}},
    {kMain, "pm2", MenuItemCaption, 0,
     {"Show / Cancel \"Sleep mode\"", "Показать окно / Отменить \"Спящий режим\""}},
    {kMain, "pm2", MenuItemCaption, 2, {"Exit", "Выход"}},
    {kMain, "lbl1", Caption, 0,
     {"\"Network and Sharing Center\"", "\"Центр управления сетями и общим доступом\""}},
    {kMain, "lbl2", Caption, 0,
     {"\"Change adapter setting\" or \"Network Connection\"",
      "\"Изменение параметров адаптера\" или \"Сетевые подключения\""}},
    {kMain, "lbl9", Caption, 0, {"Restart the wireless adapter:", "Перезапустить беспроводной адаптер:"}},
    {kMain, "btn3", Caption, 0, {"Network", "Сеть"}},
    {kMain, "lbl5", Caption, 0, {"Network:", "Сеть:"}},
    {kMain, "cbbAdapter", PlaceholderItem, 0, {"Select adapter ...", "Выберите адаптер ..."}},
    {kMain, "lblSharing", Caption, 0, {"Sharing:", "Раздача:"}},
    {kMain, "lblSharing", Hint, 0, {"Internet sharing: the connection whose Internet the devices get",
                                     "Раздача Интернета: подключение, чей Интернет получают устройства"}},
    {kMain, "cbbSharing", PlaceholderItem, 0, {"off", "выкл."}},

    // Settings dialog.
    {kSettings, kWindowItself, Caption, 0, {"Quillox - Settings", "Quillox - Настройка параметров"}},
    {kSettings, "btnApply", Caption, 0, {"Apply", "Применить"}},
    {kSettings, "btnClose", Caption, 0, {"Cancel", "Отмена"}},
    {kSettings, "pgc1", PageCaption, 0, {"General", "Общие"}},
    {kSettings, "pgc1", PageCaption, 1, {"About", "О программе"}},
    {kSettings, "lbl1", Caption, 0, {"Name Router (SSID):", "Имя роутера (SSID):"}},
    {kSettings, "lbl2", Caption, 0, {"Password:", "Пароль :"}},
    {kSettings, "lbl3", Caption, 0, {"Confirm password:", "Повторите пароль :"}},
    {kSettings, "lbl5", Caption, 0, {"Wrong passwords", "Не совпадают"}},
    {kSettings, "lbl4", Caption, 0, {"Language", "Язык"}},
    {kSettings, "chk1", Caption, 0, {"   Show password", "   Показать пароль"}},
    {kSettings, "chk2", Caption, 0,
     {"  Show connected devices", "  Отображать список подключённых\r\n  устройств"}},
    {kSettings, "chk3", Caption, 0, {"  Auto-update of Network status", "  Автообновление состояния сети"}},
    {kSettings, "chk4", Caption, 0,
     {"  Launch Access Point at program\r\n  startup", "  Запускать точку доступа\r\n  при старте программы"}},
    {kSettings, "chk5", Caption, 0, {"  Run with Windows", "  Запуск с Windows"}},
    {kSettings, "chk6", Caption, 0, {"  Sound notification", "  Звуковое оповещение"}},
    {kSettings, "rb1", Caption, 0, {"No minimize to tray", "Не сворачивать в трей"}},
    {kSettings, "rb2", Caption, 0, {"Minimize to tray", "Cворачивать в трей"}},
    {kSettings, "edt2", Hint, 0, kKeyHint},
    {kSettings, "edt3", Hint, 0, kKeyHint},
    {kSettings, "lbl20", Caption, 0, {"Action on \"Sleep mode\"", "Действие в Спящем режиме"}},
    // The position in this list is the stored sleep action: 0 shutdown, 1 hibernate.
    {kSettings, "cbb2", ListItem, 0, {"Shutdown", "Завершие работы"}},
    {kSettings, "cbb2", ListItem, 1, {"Hibernate", "Гибернация"}},
    {kSettings, "btn1", Caption, 0, {"Check new version", "Проверить обновление"}},
    {kSettings, "lbl11", Caption, 0,
     {"Shares this PC's Wi-Fi through the\r\nWindows hosted network, shows who is\r\nconnected and can switch "
      "the PC off\r\nonce the last device has left.",
      "Раздаёт Wi-Fi этого компьютера через\r\nразмещённую сеть Windows, показывает\r\nподключённые устройства и "
      "может\r\nвыключить компьютер, когда последнее\r\nустройство отключится."}},

    // Device dialog.
    {kDevice, kWindowItself, Caption, 0, {"Properties of device", "Свойства устройства"}},
    {kDevice, "lbl1", Caption, 0, {"Name:", "Имя:"}},
    {kDevice, "btn1", Caption, 0, {"Save", "Сохранить"}},
    {kDevice, "cbb1", ListItem, 0, kDeviceTypes[0]},
    {kDevice, "cbb1", ListItem, 1, kDeviceTypes[1]},
    {kDevice, "cbb1", ListItem, 2, kDeviceTypes[2]},
    {kDevice, "cbb1", ListItem, 3, kDeviceTypes[3]},
    {kDevice, "cbb1", ListItem, 4, kDeviceTypes[4]},
    {kDevice, "cbb1", ListItem, 5, kDeviceTypes[5]},
    {kDevice, "cbb1", ListItem, 6, kDeviceTypes[6]},

    // The connections pop-up's frame.
    {kPopupFrame, "lbl1", Caption, 0, {"Current connections:", "Текущие подключения:"}},
    {kPopupFrame, "lbl2", Caption, 0, {"No connected device", "Подключения отсутсвуют"}},
    {kPopupFrame, "lbl3", Caption, 0, {"AP stopped", "Точка доступа остановлена"}},
};

}  // namespace

// The array converts to a span over all its rows; the span refers to static storage and stays
// valid for the whole run.
std::span<const LocalizedTextRow> LocalizedTexts() { return kRows; }

// Narrows the full table to one window. For example, kDevice gives the ten device-dialog rows,
// from the window caption through the seventh list item.
std::span<const LocalizedTextRow> LocalizedTextsOf(WindowName window) {
  return RowsOfWindow(LocalizedTexts(), window);
}

// All four parts of the key are needed to pick one row. On the main window, btn3 has both a Hint
// row and a Caption row, and pm2 has menu-item rows at indices 0 and 2, while its index 1 is only
// in the neutral table.
const LocalizedTextRow* FindLocalizedText(WindowName window, std::string_view control,
                                          TextProperty property, int index) {
  return FindRow(LocalizedTexts(), window, control, property, index);
}

// Indexed by the stored device type number. The span has 7 entries, so a stored value of 7 or more
// is past its end.
std::span<const LanguageText> DeviceTypeNames() { return kDeviceTypes; }

}  // namespace qlx::ui
