#include "texts/warning_messages.h"

namespace qlx::ui {

namespace {
// Every sharing failure leaves the network as it was, without the Internet of the chosen connection.
constexpr LanguageText kSharingSecondLine = {"Connected devices get no Internet through this PC.",
                                             "Подключенные устройства не получат Интернет через этот ПК."};
}  // namespace

std::optional<WarningKind> WarningKindOf(std::string_view key) {
  if (key == kWarningAlreadyRunning) return WarningKind::AlreadyRunning;
  if (key == kWarningNeedsAdministrator) return WarningKind::NeedsAdministrator;
  if (key == kWarningAdapterOff) return WarningKind::AdapterOff;
  return std::nullopt;
}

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
    case WarningKind::DriverUnsupported:
      return {{"The Wi-Fi adapter's driver does not support a hosted network.",
               "Драйвер Wi-Fi адаптера не поддерживает размещенную сеть."},
              {"Update the driver, or use a Wi-Fi adapter that supports it.",
               "Обновите драйвер или используйте Wi-Fi адаптер с ее поддержкой."}};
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
    case WarningKind::SharingFailed:
      return {{"Internet sharing could not be changed.", "Не удалось изменить общий доступ к Интернету."},
              kSharingSecondLine};
  }
  return {};
}

}  // namespace qlx::ui
