#include "wlan_state_names.h"

#include <cctype>
#include <charconv>

#include "net_text.h"

namespace qlx::hostsim {

std::string_view WlanOperationName(WlanOperation operation) {
  switch (operation) {
    case WlanOperation::Start:
      return "start";
    case WlanOperation::Stop:
      return "stop";
    case WlanOperation::Configure:
      break;
  }
  return "configure";
}

std::optional<WlanOperation> ParseWlanOperation(std::string_view word) {
  for (WlanOperation operation : {WlanOperation::Start, WlanOperation::Stop, WlanOperation::Configure}) {
    if (EqualsIgnoringCase(word, WlanOperationName(operation))) return operation;
  }
  return std::nullopt;
}

std::string WlanForcedAnswerText(const WlanForcedAnswer& answer) {
  return "reason " + std::to_string(answer.reason) + " error " + std::to_string(answer.error);
}

namespace {

std::optional<std::uint32_t> Unsigned(const std::string& text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WlanForcedAnswer> ParseWlanForcedAnswer(const std::vector<std::string>& words, std::string* error) {
  auto fail = [error](std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if ((words.size() != 2 && words.size() != 4) || AsciiLower(words[0]) != "reason" ||
      (words.size() == 4 && AsciiLower(words[2]) != "error")) {
    return fail("a forced answer is reason N [error E]");
  }
  const auto reason = Unsigned(words[1]);
  if (!reason) return fail("the reason must be a number: " + words[1]);
  WlanForcedAnswer answer{*reason, *reason == 0 ? 0 : kForcedAnswerDefaultError};
  if (words.size() == 4) {
    const auto code = Unsigned(words[3]);
    if (!code) return fail("the error must be a number: " + words[3]);
    answer.error = *code;
  }
  return answer;
}

std::optional<std::string> NormalizeGuid(std::string_view text) {
  static constexpr std::string_view kShape = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  if (text.size() != kShape.size()) return std::nullopt;
  std::string guid;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (kShape[i] == 'x' ? !std::isxdigit(c) : c != static_cast<unsigned char>(kShape[i])) return std::nullopt;
    guid += static_cast<char>(std::toupper(c));
  }
  return guid;
}

}  // namespace qlx::hostsim
