#pragma once
// The warning window shows one of three messages, asked for by a fixed key. A key is matched
// exactly (whole text, case-sensitive); any other text has no message and shows nothing.
#include <optional>
#include <string_view>

#include "texts/language.h"

namespace qlx::ui {

enum class WarningKind { AlreadyRunning, NeedsAdministrator, AdapterOff };

// The keys callers pass.
inline constexpr std::string_view kWarningAlreadyRunning = "It was run";
inline constexpr std::string_view kWarningNeedsAdministrator = "Run as Administrator !";
inline constexpr std::string_view kWarningAdapterOff = "Wi-Fi adapter no active";

std::optional<WarningKind> WarningKindOf(std::string_view key);

struct WarningLines {
  LanguageText first;
  LanguageText second;  // empty in both languages for the one-line messages
};

WarningLines WarningLinesOf(WarningKind kind);

}  // namespace qlx::ui
