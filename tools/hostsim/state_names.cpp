/*
 * Translates the simulator's enumerations to and from the lowercase words of the state file and
 * the command line. Each Name function gives a value one fixed word, and each Parse function
 * matches a word without regard to case, giving nullopt when none fits. The tethering enumerations
 * share word tables walked by NameIn and ParseIn, so a written word always parses back to its
 * value. Forced hotspot results go through words too, and reading them checks which results each
 * operation allows.
 */
#include "state_names.h"

#include <charconv>
#include <utility>

#include "net_text.h"

namespace qlx::hostsim {

// Any value other than English is written as "ru"; ParseLanguage also takes the full words, but
// only these short codes are written.
std::string_view LanguageName(Language language) { return language == Language::English ? "en" : "ru"; }

std::optional<Language> ParseLanguage(std::string_view word) {
  const std::string lower = AsciiLower(word);
  if (lower == "ru" || lower == "russian") return Language::Russian;
  if (lower == "en" || lower == "english") return Language::English;
  return std::nullopt;
}

// Tunnel leaves the switch and takes the final return, so it and any value outside the listed
// cases come out as "tunnel", and a word is always returned.
std::string_view AdapterKindName(AdapterKind kind) {
  switch (kind) {
    case AdapterKind::Ethernet:
      return "ethernet";
    case AdapterKind::Wireless:
      return "wireless";
    case AdapterKind::Hosted:
      return "hosted";
    case AdapterKind::Tunnel:
      break;
  }
  return "tunnel";
}

std::optional<AdapterKind> ParseAdapterKind(std::string_view word) {
  // Only each kind's own written name is accepted, compared without regard to case.
  for (AdapterKind kind : {AdapterKind::Ethernet, AdapterKind::Wireless, AdapterKind::Hosted, AdapterKind::Tunnel}) {
    if (EqualsIgnoringCase(word, AdapterKindName(kind))) return kind;
  }
  return std::nullopt;
}

std::string_view FaultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::Hang:
      return "hang";
    case FaultKind::Slow:
      return "slow";
    case FaultKind::Garbage:
      return "garbage";
    case FaultKind::StopAfterLine:
      break;
  }
  return "stop-after-line";
}

std::optional<FaultKind> ParseFaultKind(std::string_view word) {
  for (FaultKind kind : {FaultKind::Hang, FaultKind::Slow, FaultKind::Garbage, FaultKind::StopAfterLine}) {
    if (EqualsIgnoringCase(word, FaultKindName(kind))) return kind;
  }
  return std::nullopt;
}

// Four spellings each way, case-insensitive; anything else, an empty word included, is nullopt so
// the caller can report it.
std::optional<bool> ParseYesNo(std::string_view word) {
  const std::string lower = AsciiLower(word);
  if (lower == "yes" || lower == "on" || lower == "true" || lower == "1") return true;
  if (lower == "no" || lower == "off" || lower == "false" || lower == "0") return false;
  return std::nullopt;
}

namespace {

// A word table for an enumeration: each value once, in the enumeration's order.
template <typename Value, size_t N>
using Words = std::pair<Value, std::string_view>[N];

// Linear search for the first entry holding this value; "?" when the table has none, a word
// ParseIn never accepts back.
template <typename Value, size_t N>
std::string_view NameIn(const Words<Value, N>& words, Value value) {
  for (const auto& [known, name] : words) {
    if (known == value) return name;
  }
  return "?";
}

// Compares the word with each table word in order, ignoring case; the first match wins.
template <typename Value, size_t N>
std::optional<Value> ParseIn(const Words<Value, N>& words, std::string_view word) {
  for (const auto& [known, name] : words) {
    if (EqualsIgnoringCase(word, name)) return known;
  }
  return std::nullopt;
}

constexpr Words<TetheringCapability, 8> kCapabilities = {
    {TetheringCapability::Enabled, "enabled"},
    {TetheringCapability::DisabledByGroupPolicy, "group-policy"},
    {TetheringCapability::DisabledByHardwareLimitation, "hardware"},
    {TetheringCapability::DisabledByOperator, "operator"},
    {TetheringCapability::DisabledBySku, "sku"},
    {TetheringCapability::DisabledByRequiredAppNotInstalled, "app-missing"},
    {TetheringCapability::DisabledDueToUnknownCause, "unknown"},
    {TetheringCapability::DisabledBySystemCapability, "system"},
};

constexpr Words<HotspotState, 3> kHotspotStates = {
    {HotspotState::On, "on"},
    {HotspotState::Off, "off"},
    {HotspotState::InTransition, "transition"},
};

constexpr Words<TetheringStatus, 9> kStatuses = {
    {TetheringStatus::Success, "success"},
    {TetheringStatus::Unknown, "unknown"},
    {TetheringStatus::MobileBroadbandDeviceOff, "mobile-broadband-off"},
    {TetheringStatus::WiFiDeviceOff, "wifi-off"},
    {TetheringStatus::EntitlementCheckTimeout, "entitlement-timeout"},
    {TetheringStatus::EntitlementCheckFailure, "entitlement-failure"},
    {TetheringStatus::OperationInProgress, "in-progress"},
    {TetheringStatus::BluetoothDeviceOff, "bluetooth-off"},
    {TetheringStatus::NetworkLimitedConnectivity, "limited-connectivity"},
};

constexpr Words<HotspotOperation, 4> kOperations = {
    {HotspotOperation::Create, "create"},
    {HotspotOperation::Configure, "configure"},
    {HotspotOperation::Start, "start"},
    {HotspotOperation::Stop, "stop"},
};

// Joins every status word with ", " in table order; the separator is left out only before the
// first word.
std::string StatusWords() {
  std::string list;
  for (const auto& [status, name] : kStatuses) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

}  // namespace

std::string_view CapabilityName(TetheringCapability capability) { return NameIn(kCapabilities, capability); }
std::optional<TetheringCapability> ParseCapability(std::string_view word) { return ParseIn(kCapabilities, word); }

std::string_view HotspotStateName(HotspotState state) { return NameIn(kHotspotStates, state); }
std::optional<HotspotState> ParseHotspotState(std::string_view word) { return ParseIn(kHotspotStates, word); }

std::string_view TetheringStatusName(TetheringStatus status) { return NameIn(kStatuses, status); }
std::optional<TetheringStatus> ParseTetheringStatus(std::string_view word) { return ParseIn(kStatuses, word); }

std::string_view HotspotOperationName(HotspotOperation operation) { return NameIn(kOperations, operation); }
std::optional<HotspotOperation> ParseHotspotOperation(std::string_view word) { return ParseIn(kOperations, word); }

std::string ForcedResultText(const ForcedResult& result) {
  switch (result.kind) {
    case ForcedResult::Kind::Status:
      return "status " + std::string(TetheringStatusName(static_cast<TetheringStatus>(result.value)));
    case ForcedResult::Kind::HResult: {
      static const char digits[] = "0123456789abcdef";
      std::string hex = "0x";
      // Always eight lowercase digits, most significant first: shift 28 takes bits 31 to 28 and
      // shift 0 the lowest, so 0x8000000A becomes "0x8000000a" with its zeros kept.
      for (int shift = 28; shift >= 0; shift -= 4) hex += digits[(result.value >> shift) & 0xF];
      return "hresult " + hex;
    }
    case ForcedResult::Kind::Hang:
      break;
  }
  // Hang, and any kind outside the cases, is written as "hang".
  return "hang";
}

std::optional<ForcedResult> ParseForcedResult(HotspotOperation operation, const std::vector<std::string>& words,
                                              std::string* error) {
  const std::string name(HotspotOperationName(operation));
  // Stores the reason only when the caller gave somewhere to put it, and yields nullopt for every
  // rejection.
  auto fail = [error](std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  // No words gives an empty kind, which matches no branch and reaches the general message at the
  // end.
  const std::string kind = words.empty() ? "" : AsciiLower(words[0]);
  // Each form needs its exact word count: "hang" alone, "status" or "hresult" with one more word;
  // any other count falls to the general message.
  if (kind == "hang" && words.size() == 1) {
    if (operation == HotspotOperation::Create) return fail("creating the manager is not asynchronous: it cannot hang");
    return ForcedResult{ForcedResult::Kind::Hang, 0};
  }
  if (kind == "status" && words.size() == 2) {
    // Only Start and Stop take a status; Configure is told it may give an hresult or hang, Create
    // only an hresult.
    if (operation != HotspotOperation::Start && operation != HotspotOperation::Stop) {
      return fail(name + " has no status to force: give an hresult" +
                  (operation == HotspotOperation::Configure ? " or hang" : ""));
    }
    auto status = ParseTetheringStatus(words[1]);
    if (!status) return fail("unknown status " + words[1] + " (" + StatusWords() + ")");
    return ForcedResult{ForcedResult::Kind::Status, static_cast<std::uint32_t>(*status)};
  }
  if (kind == "hresult" && words.size() == 2) {
    const std::string& text = words[1];
    // The 0x or 0X prefix is required with at least one digit after it; "0x" alone does not count
    // as hex and is rejected.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parses base-16 digits into 32 bits; more than eight significant digits gives out of range,
    // and a stray character leaves ptr short of end, both rejected below.
    auto [ptr, ec] = std::from_chars(text.data() + (hex ? 2 : 0), end, value, 16);
    // A forced failure must fail: an HRESULT without its top bit would read as success.
    if (!hex || ec != std::errc() || ptr != end || (value & 0x80000000u) == 0) {
      return fail("hresult takes a failing HRESULT in hexadecimal, e.g. 0x80070005, not " + text);
    }
    return ForcedResult{ForcedResult::Kind::HResult, value};
  }
  return fail("a forced result is status NAME, hresult 0x... or hang");
}

}  // namespace qlx::hostsim
