#pragma once
// The words the state file and the hostsim command use for languages, adapter kinds and faults.
#include <optional>
#include <string_view>

#include "host_state.h"

namespace qlx::hostsim {

std::string_view LanguageName(Language language);  // "ru", "en"
std::optional<Language> ParseLanguage(std::string_view word);

std::string_view AdapterKindName(AdapterKind kind);  // "ethernet", "wireless", "hosted", "tunnel"
std::optional<AdapterKind> ParseAdapterKind(std::string_view word);

std::string_view FaultKindName(FaultKind kind);  // "hang", "slow", "garbage", "stop-after-line"
std::optional<FaultKind> ParseFaultKind(std::string_view word);

std::optional<bool> ParseYesNo(std::string_view word);  // yes/no, on/off, true/false, 1/0

}  // namespace qlx::hostsim
