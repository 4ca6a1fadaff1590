#include "state_names.h"

#include "net_text.h"

namespace qlx::hostsim {

std::string_view LanguageName(Language language) { return language == Language::English ? "en" : "ru"; }

std::optional<Language> ParseLanguage(std::string_view word) {
  const std::string lower = AsciiLower(word);
  if (lower == "ru" || lower == "russian") return Language::Russian;
  if (lower == "en" || lower == "english") return Language::English;
  return std::nullopt;
}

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

std::optional<bool> ParseYesNo(std::string_view word) {
  const std::string lower = AsciiLower(word);
  if (lower == "yes" || lower == "on" || lower == "true" || lower == "1") return true;
  if (lower == "no" || lower == "off" || lower == "false" || lower == "0") return false;
  return std::nullopt;
}

}  // namespace qlx::hostsim
