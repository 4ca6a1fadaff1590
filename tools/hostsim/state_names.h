#pragma once
// The words the state file and the hostsim command use for languages, adapter kinds, faults and the
// Mobile hotspot's settings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host_state.h"

namespace qlx::hostsim {

std::string_view LanguageName(Language language);  // "ru", "en"
std::optional<Language> ParseLanguage(std::string_view word);

std::string_view AdapterKindName(AdapterKind kind);  // "ethernet", "wireless", "hosted", "tunnel"
std::optional<AdapterKind> ParseAdapterKind(std::string_view word);

std::string_view FaultKindName(FaultKind kind);  // "hang", "slow", "garbage", "stop-after-line"
std::optional<FaultKind> ParseFaultKind(std::string_view word);

std::optional<bool> ParseYesNo(std::string_view word);  // yes/no, on/off, true/false, 1/0

// "enabled", "group-policy", "hardware", "operator", "sku", "app-missing", "unknown", "system"
std::string_view CapabilityName(TetheringCapability capability);
std::optional<TetheringCapability> ParseCapability(std::string_view word);

std::string_view HotspotStateName(HotspotState state);  // "on", "off", "transition"
std::optional<HotspotState> ParseHotspotState(std::string_view word);

// "success", "unknown", "mobile-broadband-off", "wifi-off", "entitlement-timeout",
// "entitlement-failure", "in-progress", "bluetooth-off", "limited-connectivity"
std::string_view TetheringStatusName(TetheringStatus status);
std::optional<TetheringStatus> ParseTetheringStatus(std::string_view word);

std::string_view HotspotOperationName(HotspotOperation operation);  // "create", "configure", "start", "stop"
std::optional<HotspotOperation> ParseHotspotOperation(std::string_view word);

// A forced result as words ("status wifi-off", "hresult 0x80070005", "hang") and back. Reading checks
// that the operation can end that way: only start and stop have a status, and creating the manager
// cannot hang. Nullopt with the reason in *error otherwise.
std::string ForcedResultText(const ForcedResult& result);
std::optional<ForcedResult> ParseForcedResult(HotspotOperation operation, const std::vector<std::string>& words,
                                              std::string* error);

}  // namespace qlx::hostsim
