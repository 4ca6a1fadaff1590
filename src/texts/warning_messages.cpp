#include "texts/warning_messages.h"

namespace qlx::ui {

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
  }
  return {};
}

}  // namespace qlx::ui
