/*
 * Turns a start key into a warning kind, and gives every warning kind its two lines in both
 * languages. A caller that has a key asks WarningKindOf first, and only a matched key yields a
 * kind. WarningLinesOf then returns the pair of texts that the warning window shows. The two
 * one-line messages leave the second line empty, all five sharing messages share one second line,
 * and the remaining messages each carry their own advice line.
 */
#include "texts/warning_messages.h"

namespace qlx::ui {

namespace {
// Every sharing failure leaves the network as it was, without the Internet of the chosen connection.
constexpr LanguageText kSharingSecondLine = {"Connected devices get no Internet through this PC.",
                                             "Подключенные устройства не получат Интернет через этот ПК."};
}  // namespace

// The comparison is exact: "Wi-Fi adapter no active." with its full stop, or any change of case,
// yields no kind. Only these three kinds have keys; the others are reached only through their enum
// value.
std::optional<WarningKind> WarningKindOf(std::string_view key) {
  if (key == kWarningAlreadyRunning) return WarningKind::AlreadyRunning;
  if (key == kWarningNeedsAdministrator) return WarningKind::NeedsAdministrator;
  if (key == kWarningAdapterOff) return WarningKind::AdapterOff;
  // Any other key, an empty one included, yields no kind, so the window has nothing to show.
  return std::nullopt;
}

// The English first line of the first two messages is the key itself, so a message asked for by
// key shows that same text in English.
WarningLines WarningLinesOf(WarningKind kind) {
  switch (kind) {
    case WarningKind::AlreadyRunning:
      return {{kWarningAlreadyRunning, "Уже работает"}, {}};
    case WarningKind::NeedsAdministrator:
      return {{kWarningNeedsAdministrator, "Запустите программу от имени Администратора"}, {}};
    case WarningKind::AdapterOff:
      // The English first line is the key with a full stop added.
      return {{"Wi-Fi adapter no active.", "Wi-Fi адаптер выключен."},
              {"Switch on the Wi-Fi adapter and try again.", "Включите Wi-Fi адаптер и попытайтесь снова."}};
    // This kind has no key, so it is reached only through its enum value.
    case WarningKind::DriverUnsupported:
      return {{"The Wi-Fi adapter's driver does not support a hosted network.",
               "Драйвер Wi-Fi адаптера не поддерживает размещенную сеть."},
              {"Update the driver, or use a Wi-Fi adapter that supports it.",
               "Обновите драйвер или используйте Wi-Fi адаптер с ее поддержкой."}};
    // The five sharing cases from here on differ only in their first line; their second line is
    // the one shared text above.
    case WarningKind::SharingUnavailable:
      return {{"Internet sharing is not available on this system.",
               "Общий доступ к Интернету недоступен в этой системе."},
              kSharingSecondLine};
    case WarningKind::SharingNoRights:
      return {{"Internet sharing needs administrator rights.",
               "Для общего доступа к Интернету нужны права администратора."},
              kSharingSecondLine};
    case WarningKind::SharingConnectionNotFound:
      return {{"Internet sharing: the chosen connection was not found.",
               "Общий доступ к Интернету: выбранное подключение не найдено."},
              kSharingSecondLine};
    case WarningKind::SharingHostedAdapterNotFound:
      return {{"Internet sharing: the hosted network's adapter was not found.",
               "Общий доступ к Интернету: адаптер размещенной сети не найден."},
              kSharingSecondLine};
    // The catch-all for sharing refusals that none of the four cases above names.
    case WarningKind::SharingFailed:
      return {{"Internet sharing could not be changed.", "Не удалось изменить общий доступ к Интернету."},
              kSharingSecondLine};
    // The hotspot cases pair what Windows refused with what the user can do; none of them uses the
    // sharing second line, since here the hotspot is left as it was.
    case WarningKind::HotspotNoInternetConnection:
      return {{"Mobile hotspot needs an Internet connection to share.",
               "Мобильному хот-споту нужно подключение к Интернету, которое он будет раздавать."},
              {"Connect this PC to the Internet (cable, Wi-Fi or mobile) and try again.",
               "Подключите компьютер к Интернету (кабелем, по Wi-Fi или через мобильную сеть) и попробуйте снова."}};
    case WarningKind::HotspotLimitedInternet:
      return {{"The Internet connection to share has limited connectivity.",
               "Подключение к Интернету, которое нужно раздавать, ограничено."},
              {"Check the connection and try again.", "Проверьте подключение и попробуйте снова."}};
    case WarningKind::HotspotWiFiOff:
      return {{"Wi-Fi is switched off.", "Wi-Fi выключен."},
              {"Switch on Wi-Fi (in Windows settings or with the airplane mode key) and try again.",
               "Включите Wi-Fi (в параметрах Windows или клавишей режима «в самолёте») и попробуйте снова."}};
    case WarningKind::HotspotEntitlementCheckFailed:
      return {{"The mobile operator does not allow sharing this connection.",
               "Мобильный оператор не разрешает раздавать это подключение."},
              {"Share another Internet connection, or ask the operator.",
               "Раздайте другое подключение к Интернету или обратитесь к оператору."}};
    case WarningKind::HotspotEntitlementCheckTimedOut:
      return {{"The mobile operator did not answer whether sharing is allowed.",
               "Мобильный оператор не ответил, разрешена ли раздача."},
              {"Try again in a moment.", "Попробуйте ещё раз чуть позже."}};
    case WarningKind::HotspotOperationInProgress:
      return {{"Windows is already switching the Mobile hotspot.", "Windows уже переключает мобильный хот-спот."},
              {"Wait a moment and try again.", "Подождите немного и попробуйте снова."}};
    case WarningKind::HotspotDisabledByGroupPolicy:
      return {{"Mobile hotspot is switched off by a group policy on this PC.",
               "Мобильный хот-спот отключён групповой политикой на этом компьютере."},
              {"Ask the PC's administrator to allow it.", "Попросите администратора компьютера разрешить его."}};
    case WarningKind::HotspotDisabledByHardware:
      return {{"This PC's Wi-Fi adapter cannot run a Mobile hotspot.",
               "Wi-Fi адаптер этого компьютера не может работать как мобильный хот-спот."},
              {"Use a Wi-Fi adapter that supports it.", "Используйте Wi-Fi адаптер с его поддержкой."}};
    case WarningKind::HotspotDisabledByEdition:
      return {{"This edition of Windows has no Mobile hotspot.", "В этой редакции Windows нет мобильного хот-спота."},
              {"Quillox cannot start an access point on it.", "Quillox не может запустить в ней точку доступа."}};
    case WarningKind::HotspotDisabledUnknownCause:
      return {{"Windows does not allow a Mobile hotspot now, and does not say why.",
               "Windows сейчас не разрешает мобильный хот-спот и не сообщает причину."},
              {"Check that the Mobile hotspot service is not disabled, then try again.",
               "Проверьте, что служба мобильного хот-спота не отключена, и попробуйте снова."}};
    // The 30 seconds is written into both literals; if the wait it describes changes, both texts
    // need editing by hand.
    case WarningKind::HotspotTimedOut:
      return {{"Windows did not finish switching the Mobile hotspot within 30 seconds.",
               "Windows не завершила переключение мобильного хот-спота за 30 секунд."},
              {"Try again; if it keeps happening, restart the PC.",
               "Попробуйте снова; если это повторяется, перезагрузите компьютер."}};
    case WarningKind::HotspotFailed:
      return {{"Windows could not switch the Mobile hotspot.", "Windows не удалось переключить мобильный хот-спот."},
              {"Try again in a moment.", "Попробуйте ещё раз чуть позже."}};
  }
  // Reached only for a value outside the enumerators, such as a cast integer; both lines then come
  // back empty in both languages.
  return {};
}

}  // namespace qlx::ui
