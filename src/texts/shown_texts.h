#pragma once
// Texts that operations produce while the program runs (status lines, balloons, message boxes,
// texts a window sets when it is shown), in both languages where the program has both. The code
// that shows one picks the language at that moment: text.Pick(languageLabelCaption).
// Pieces that are joined with a name or a number are named ...Prefix / ...Suffix.
#include <string_view>

#include "texts/language.h"

namespace qlx::ui::shown {

// Main window status row and start/stop button.
namespace status {
inline constexpr std::string_view kStart = "Start";  // the button reads the same in both languages
inline constexpr std::string_view kStop = "Stop";
inline constexpr LanguageText kAccessPointOff = {"dOrUv is off", "dOrUv выкл"};
inline constexpr LanguageText kInternetAccess = {"Internet access", "Доступ к Интернету"};
inline constexpr LanguageText kNoInternetAccess = {"No Internet access", "Без доступа к Интернету"};
inline constexpr LanguageText kAllSwitchedOff = {"All is switch-off", "Всё выключено"};
// Instead of kInternetAccess while the network runs with a sharing choice: whether the connected
// devices get the Internet through it.
inline constexpr LanguageText kInternetShared = {"Internet shared", "Интернет раздается"};
inline constexpr LanguageText kInternetNotShared = {"Internet not shared", "Интернет не раздается"};
}  // namespace status

// The question before a sharing choice replaces the sharing of another connection: the first part,
// the shared connection's name, the middle part, the chosen connection's name, the last part.
namespace sharing {
inline constexpr LanguageText kReplaceTitle = {"Internet sharing", "Общий доступ к Интернету"};
inline constexpr LanguageText kReplacePrefix = {"The Internet of \"", "Интернет подключения «"};
inline constexpr LanguageText kReplaceMiddle = {
    "\" is shared already. Windows shares one connection at a time, so sharing \"",
    "» уже раздаётся. Windows раздаёт только одно подключение, поэтому раздача «"};
inline constexpr LanguageText kReplaceSuffix = {"\" turns that off.\r\n\r\nShare it instead?",
                                                "» отключит прежнюю.\r\n\r\nРаздавать новое подключение?"};
}  // namespace sharing

// The side panel's line that names what runs the access point, and the menu that changes it where
// this PC has both.
namespace engine {
inline constexpr LanguageText kHostedNetwork = {"Access point: hosted network", "Точка доступа: размещённая сеть"};
inline constexpr LanguageText kMobileHotspot = {"Access point: Mobile hotspot", "Точка доступа: мобильный хот-спот"};
inline constexpr LanguageText kAutomaticItem = {"Automatic (hosted network)", "Автоматически (размещённая сеть)"};
inline constexpr LanguageText kHostedNetworkItem = {"Hosted network", "Размещённая сеть"};
inline constexpr LanguageText kMobileHotspotItem = {"Mobile hotspot", "Мобильный хот-спот"};
inline constexpr LanguageText kStopFirst = {"Stop the access point before you change what runs it.",
                                            "Остановите точку доступа, прежде чем менять то, что её запускает."};
}  // namespace engine

// The warning for a start of the hosted network that the WLAN service refused where no other
// message says why. The refusal's second line names the reason and error the system gave: the
// prefix, the reason's name, and the error part when there is an error.
namespace wlan {
inline constexpr LanguageText kGroupPolicy = {"A group policy on this PC does not allow a hosted network.",
                                              "Групповая политика на этом компьютере не разрешает размещённую сеть."};
inline constexpr LanguageText kGroupPolicyAdvice = {"Ask the PC's administrator to allow it.",
                                                    "Попросите администратора компьютера разрешить её."};
inline constexpr LanguageText kServiceUnreachable = {"The WLAN service of Windows did not answer.",
                                                     "Служба WLAN в Windows не ответила."};
inline constexpr LanguageText kServiceUnreachableAdvice = {
    "Check that the WLAN AutoConfig service is running, then try again.",
    "Проверьте, что служба автонастройки WLAN запущена, и попробуйте снова."};
inline constexpr LanguageText kRefused = {"Windows could not start the hosted network.",
                                          "Windows не удалось запустить размещённую сеть."};
inline constexpr LanguageText kReasonPrefix = {"Reason given by Windows: ", "Причина, названная Windows: "};
inline constexpr LanguageText kErrorPrefix = {" (error ", " (ошибка "};
inline constexpr std::string_view kErrorSuffix = ")";
}  // namespace wlan

// Message boxes of the network configuration step; English only.
namespace configuration {
inline constexpr std::string_view kSucceeded = "    Success !";
inline constexpr std::string_view kUnknownError = "   Unknow error of setting new WiFi point";
}  // namespace configuration

// Balloons of the wireless adapter restart: title prefix + adapter name, or name + title suffix.
namespace adapter {
inline constexpr LanguageText kRestartFailedTitlePrefix = {"Unable to restart ", "Не удалось перезапустить "};
inline constexpr LanguageText kRestartFailedText = {"Run as Administrator",
                                                    "Запустите программу от Имени Администратора"};
inline constexpr LanguageText kRestartedTitleSuffix = {" was restarted", " был перезапущен"};
// The restart's two steps, when one of them did not succeed (the title is the failure prefix + name).
inline constexpr LanguageText kDisableFailedText = {"The adapter could not be switched off; nothing was changed",
                                                    "Не удалось отключить адаптер; ничего не изменено"};
inline constexpr LanguageText kEnableFailedText = {
    "The adapter was switched off but could not be switched on again: switch it on in Network Connections",
    "Адаптер отключён, но не включился снова: включите его в Сетевых подключениях"};
}  // namespace adapter

// A balloon text of one blank shows the title alone.
inline constexpr std::string_view kTitleOnlyBalloonText = " ";

// Device list, device discovery and the connection monitor.
namespace devices {
inline constexpr LanguageText kWaitingForAddress = {"it is expected ...", "ожидается ..."};
inline constexpr LanguageText kAdapterSettingsTitle = {"There may be issues in wireless adapter settings",
                                                       "Возможны неполадки в настройках беспроводного адаптера"};
inline constexpr LanguageText kAdapterSettingsText = {
    "Check automatically receive IP-addresses in TCP/IPv4\r\rClick here to go to the \"Network and Sharing "
    "Center\"",
    "Проверьте автоматическое получение IP-адреса в TCP/IPv4\r\rНажми сюда, чтобы перейти в \"Центр упраления "
    "сетями и общим доступом\""};
// New-device balloon: this title when the device has no saved name, else name + suffix.
inline constexpr LanguageText kNewDeviceTitle = {"Connect a new device", "Подключено новое устройство"};
inline constexpr LanguageText kNewDeviceTitleSuffix = {" is connected", " подключён"};
// Device dialog: placeholders (compared as "nothing to save") and the caption prefix before a name.
inline constexpr LanguageText kNewNamePlaceholder = {"new name", "новое имя"};
inline constexpr LanguageText kAddressPlaceholder = {"error adress", "ошибка"};
inline constexpr LanguageText kDialogCaptionPrefix = {"Properties: ", "Свойства: "};
// Device dialog: a device listed without a hardware address cannot keep a name.
inline constexpr LanguageText kNoHardwareAddressText = {
    "This device was listed without a hardware address, so a name cannot be kept for it.\r\n"
    "Try again once the list shows it with its address.",
    "Это устройство показано без аппаратного адреса, поэтому имя для него сохранить нельзя.\r\n"
    "Попробуйте снова, когда в списке появится его адрес."};
// Device dialog: a name the settings file's code page cannot hold is refused with this message.
inline constexpr LanguageText kUnstorableNameText = {
    "This name cannot be saved: the settings file cannot hold some of its characters.\r\n"
    "Please use other characters.",
    "Это имя нельзя сохранить: файл настроек не может хранить некоторые его символы.\r\n"
    "Используйте другие символы."};
}  // namespace devices

// Sleep mode: its balloon, the tray hint, the information and countdown windows.
namespace sleep {
inline constexpr LanguageText kNotAvailableTitle = {"Sleep mode is not available", "Спящий режим недоступен"};
inline constexpr LanguageText kNotAvailableText = {"For operation autoupdate is required",
                                                   "Для работы требуется автообновление"};
// Tray hint: prefix + the chosen action's list text + middle + client count.
inline constexpr LanguageText kTrayHintPrefix = {"    Sleep mode - On\r    Action - ",
                                                 "    Спящий режим - Вкл\r    Действие - "};
inline constexpr LanguageText kTrayHintCountPrefix = {"\r    Connected device - ", "\r    Подключено - "};
inline constexpr LanguageText kWindowCaption = {"Sleep mode", "Спящий режим"};
inline constexpr LanguageText kInfoText = {
    "  If attached devices miss, the\r\naction specified in settings will be\r\nfulfilled.",
    "Если подключённые устройства\r\nбудут отсутствовать, то будет\r\n"
    "выполнено действие, указанное\r\nв настройках."};
inline constexpr LanguageText kInfoDoNotShowAgain = {"Not to show anymore this info",
                                                     "Не показывать в следующий раз"};
// Countdown: prefix + action name + first-minute suffix; each tick prefix + name + tick middle +
// seconds left + (English kSecondsLeftSuffix, Russian SecondsWordFor(seconds)).
inline constexpr LanguageText kCountdownPrefix = {"Before ", "До "};
inline constexpr LanguageText kCountdownFirstMinute = {" Windows \r1 minute left.",
                                                       " Windows\rосталась 1 минута."};
inline constexpr LanguageText kCountdownTickMiddle = {" Windows \r", " Windows\rосталось "};
inline constexpr std::string_view kSecondsLeftSuffix = " seconds left.";
inline constexpr LanguageText kShutdownActionName = {"shutdown", "завершения работы"};
inline constexpr LanguageText kHibernateActionName = {"hibernate", "гибернации"};
inline constexpr LanguageText kCountdownNote = {"If you connect device again, this action\rwill be canceled.",
                                                "При обнаружении устройств, данное действие\rбудет отменено."};
inline constexpr LanguageText kActionButton = {"Shutdown", "Завершить работу"};
inline constexpr LanguageText kCancelButton = {"Cancel", "Отмена"};

// The Russian word after a number of seconds, with its leading blank and full stop:
// " секунда." for 1, 21, 31 ...; " секунды." for 2-4, 22-24 ...; " секунд." otherwise (11-14 too).
constexpr std::string_view SecondsWordFor(int seconds) {
  const int lastDigit = seconds % 10;
  const int lastTwo = seconds % 100;
  if (lastDigit >= 2 && lastDigit <= 4) return lastTwo / 10 == 1 ? " секунд." : " секунды.";
  if (lastDigit == 1) return seconds == 11 ? " секунд." : " секунда.";
  return " секунд.";
}
}  // namespace sleep

// Start with Windows balloons: English in both languages. The first letter of kAddFailedTitle is
// the Cyrillic capital Es, as the program has always shown it.
namespace autorun {
inline constexpr std::string_view kAddFailedTitle = "Сan not be added to the Windows AutoRun";
inline constexpr std::string_view kRemoveFailedTitle = "Impossible to remove from the Windows AutoRun";
inline constexpr std::string_view kFailedText = "Please run as Administrator";
// A copy that users other than the administrators may change is never started with Windows.
inline constexpr LanguageText kUnprotectedTitle = {"Install Quillox to start it with Windows",
                                                   "Установите Quillox, чтобы запускать его вместе с Windows"};
inline constexpr LanguageText kUnprotectedText = {
    "Other users of this PC can change the program in its folder. The installer puts Quillox where only "
    "administrators can.",
    "Другие пользователи этого компьютера могут изменить программу в её папке. Установщик помещает Quillox "
    "туда, где это могут только администраторы."};
}  // namespace autorun

// New-version check balloons.
namespace update {
inline constexpr LanguageText kNoInternetTitle = {"No connection to the Internet", "Нет подключения к Интернету"};
inline constexpr LanguageText kNoInternetText = {"Connect and try again", "Подключитесь и попробуйте снова"};
inline constexpr LanguageText kConnectionErrorTitle = {"Error connecting to the Internet",
                                                       "Ошибка подключения к Интернету"};
inline constexpr LanguageText kConnectionErrorText = {"Restart the wireless adapter and try again",
                                                      "Перезапустите беспроводной адаптер и попробуйте снова"};
}  // namespace update

}  // namespace qlx::ui::shown
