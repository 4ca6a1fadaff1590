/*
 * Checks the program's fixed user-facing strings in namespace shown and the helpers built on them.
 * Every LanguageText pair must hold ASCII English first and Cyrillic that fits code page 1251
 * second, and a few English-only constants must keep their exact bytes. SecondsWordFor picks the
 * Russian word form for a number of seconds, and WlanReasonLine formats a reason from Windows with
 * an optional error code. WarningKindOf and WarningLinesOf map exact warning keys to a message of
 * one or two lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/code_page.h"
#include "text_checks.h"
#include "texts/shown_texts.h"
#include "texts/warning_messages.h"
#include "texts/wlan_reason_line.h"

namespace qlx::ui {
namespace {

using testing::HasCyrillic;
using testing::IsAscii;

// Only constants listed here are checked; one not in the list escapes all three checks.
TEST(ShownTexts, EveryPairHasTheEnglishTextFirst) {
  // LanguageText is filled by position, so a swapped pair would compile and show the wrong language.
  namespace s = shown;
  // The first member is only a label for failure messages.
  const std::pair<const char*, LanguageText> pairs[] = {
      {"status off", s::status::kAccessPointOff},
      {"internet", s::status::kInternetAccess},
      {"no internet", s::status::kNoInternetAccess},
      {"all off", s::status::kAllSwitchedOff},
      {"restart failed title", s::adapter::kRestartFailedTitlePrefix},
      {"restart failed text", s::adapter::kRestartFailedText},
      {"restarted title", s::adapter::kRestartedTitleSuffix},
      {"waiting", s::devices::kWaitingForAddress},
      {"adapter settings title", s::devices::kAdapterSettingsTitle},
      {"adapter settings text", s::devices::kAdapterSettingsText},
      {"new device", s::devices::kNewDeviceTitle},
      {"new device suffix", s::devices::kNewDeviceTitleSuffix},
      {"new name", s::devices::kNewNamePlaceholder},
      {"address placeholder", s::devices::kAddressPlaceholder},
      {"dialog caption", s::devices::kDialogCaptionPrefix},
      {"sleep not available", s::sleep::kNotAvailableTitle},
      {"sleep not available text", s::sleep::kNotAvailableText},
      {"sleep hint", s::sleep::kTrayHintPrefix},
      {"sleep hint count", s::sleep::kTrayHintCountPrefix},
      {"sleep caption", s::sleep::kWindowCaption},
      {"info text", s::sleep::kInfoText},
      {"info check box", s::sleep::kInfoDoNotShowAgain},
      {"countdown prefix", s::sleep::kCountdownPrefix},
      {"first minute", s::sleep::kCountdownFirstMinute},
      {"tick middle", s::sleep::kCountdownTickMiddle},
      {"shutdown name", s::sleep::kShutdownActionName},
      {"hibernate name", s::sleep::kHibernateActionName},
      {"countdown note", s::sleep::kCountdownNote},
      {"action button", s::sleep::kActionButton},
      {"cancel button", s::sleep::kCancelButton},
      {"no internet title", s::update::kNoInternetTitle},
      {"no internet text", s::update::kNoInternetText},
      {"connection error title", s::update::kConnectionErrorTitle},
      {"connection error text", s::update::kConnectionErrorText},
      {"unprotected program title", s::autorun::kUnprotectedTitle},
      {"unprotected program text", s::autorun::kUnprotectedText},
      {"wlan group policy", s::wlan::kGroupPolicy},
      {"wlan group policy advice", s::wlan::kGroupPolicyAdvice},
      {"wlan service unreachable", s::wlan::kServiceUnreachable},
      {"wlan service advice", s::wlan::kServiceUnreachableAdvice},
      {"wlan refused", s::wlan::kRefused},
      {"wlan reason", s::wlan::kReasonPrefix},
      {"wlan error", s::wlan::kErrorPrefix},
  };
  for (const auto& [name, text] : pairs) {
    EXPECT_TRUE(IsAscii(text.english)) << name << ": " << text.english;
    EXPECT_TRUE(HasCyrillic(text.russian)) << name << ": " << text.russian;
    EXPECT_TRUE(text::CanEncode(text.russian, text::CodePage::Cp1251)) << name;
  }
}

TEST(ShownTexts, EnglishOnlyTextsKeepTheirExactBytes) {
  // The start-with-Windows title begins with the Cyrillic capital Es, 0xD1 in the Cyrillic page.
  EXPECT_EQ(shown::autorun::kAddFailedTitle, "\xD0\xA1" "an not be added to the Windows AutoRun");
  // front() is the first encoded byte: the first letter takes two bytes in UTF-8 but must encode
  // to a single byte.
  EXPECT_EQ(text::EncodeFromUtf8(shown::autorun::kAddFailedTitle, text::CodePage::Cp1251).front(), '\xD1');
  EXPECT_TRUE(IsAscii(shown::autorun::kRemoveFailedTitle));
  // The leading blanks are part of the expected value.
  EXPECT_EQ(shown::configuration::kSucceeded, "    Success !");
  EXPECT_EQ(shown::configuration::kUnknownError, "   Unknow error of setting new WiFi point");
  // Two lone carriage returns, not CR LF pairs, separate the two sentences.
  EXPECT_EQ(shown::devices::kAdapterSettingsText.english,
            "Check automatically receive IP-addresses in TCP/IPv4\x0D\x0D"
            "Click here to go to the \"Network and Sharing Center\"");
  // A single carriage return breaks this line, as in the other English-only constants.
  EXPECT_EQ(shown::sleep::kCountdownFirstMinute.english, " Windows \x0D" "1 minute left.");
}

// The word form follows the last digits. A number ending in 1 takes one form and 2 to 4 another,
// while 0, 5 to 9 and 11 to 14 take the third; e.g. 21 and 51 match 1, 22 and 54 match 2, and 12
// matches 0.
TEST(ShownTexts, RussianSecondsWordFollowsTheNumber) {
  const std::pair<int, std::string_view> cases[] = {
      {59, " секунд."},  {54, " секунды."}, {51, " секунда."}, {41, " секунда."}, {22, " секунды."},
      {21, " секунда."}, {14, " секунд."},  {13, " секунд."},  {12, " секунд."},  {11, " секунд."},
      {10, " секунд."},  {5, " секунд."},   {4, " секунды."},  {2, " секунды."},  {1, " секунда."},
      {0, " секунд."},
  };
  for (auto [seconds, word] : cases) EXPECT_EQ(shown::sleep::SecondsWordFor(seconds), word) << seconds;
}

// The error is appended in parentheses only when it is non-zero; an error of 0 ends the line at
// the reason.
TEST(ShownTexts, WlanReasonLineNamesTheReasonAndAnyError) {
  struct Case {
    std::string_view reason;
    std::uint32_t error;
    Language language;
    std::string_view line;
  };
  const Case cases[] = {
      {"ap_start_failed", 1168, Language::English, "Reason given by Windows: ap_start_failed (error 1168)"},
      {"ap_start_failed", 1168, Language::Russian, "Причина, названная Windows: ap_start_failed (ошибка 1168)"},
      {"unspecified", 0, Language::English, "Reason given by Windows: unspecified"},
      {"unspecified", 0, Language::Russian, "Причина, названная Windows: unspecified"},
  };
  // The reason string is copied into the line unchanged in both languages.
  for (const Case& c : cases) EXPECT_EQ(WlanReasonLine(c.reason, c.error, c.language), c.line);
}

// Keys are matched exactly: a change of case, a missing blank or a trailing period gives no kind,
// and so does the empty string.
TEST(WarningMessages, OnlyTheExactKeysHaveAMessage) {
  const std::pair<std::string_view, std::optional<WarningKind>> cases[] = {
      {"It was run", WarningKind::AlreadyRunning},
      {"Run as Administrator !", WarningKind::NeedsAdministrator},
      {"Wi-Fi adapter no active", WarningKind::AdapterOff},
      {"it was run", std::nullopt},
      {"Run as Administrator!", std::nullopt},
      {"Wi-Fi adapter no active.", std::nullopt},
      {"", std::nullopt},
  };
  // The key is printed in brackets so that blanks at either end show in a failure.
  for (auto [key, kind] : cases) EXPECT_EQ(WarningKindOf(key), kind) << "[" << key << "]";
}

// AdapterOff's first English line is kWarningAdapterOff with a period added, and only this kind
// has a second line. The other two kinds leave both texts of the second line empty.
TEST(WarningMessages, LinesInBothLanguages) {
  const WarningLines adapter = WarningLinesOf(WarningKind::AdapterOff);
  EXPECT_EQ(adapter.first.english, std::string(kWarningAdapterOff) + ".");
  EXPECT_EQ(adapter.second.english, "Switch on the Wi-Fi adapter and try again.");
  EXPECT_EQ(adapter.second.russian, "Включите Wi-Fi адаптер и попытайтесь снова.");
  for (WarningKind kind : {WarningKind::AlreadyRunning, WarningKind::NeedsAdministrator}) {
    const WarningLines lines = WarningLinesOf(kind);
    EXPECT_TRUE(HasCyrillic(lines.first.russian));
    EXPECT_TRUE(lines.second.english.empty() && lines.second.russian.empty());
  }
  EXPECT_EQ(WarningLinesOf(WarningKind::NeedsAdministrator).first.english, kWarningNeedsAdministrator);
  EXPECT_EQ(WarningLinesOf(WarningKind::AlreadyRunning).first.russian, "Уже работает");
}

}  // namespace
}  // namespace qlx::ui
