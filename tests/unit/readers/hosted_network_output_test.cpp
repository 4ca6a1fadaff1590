/*
 * Checks the readers of single lines from the hosted network status listing: the status word, the
 * SSID name, the client count, each client's hardware address and the user key. Several readers
 * rely on fixed columns, so labels are padded exactly as the console pads them. Russian lines pass
 * through Oem866 to carry the console's bytes.
 */
#include <gtest/gtest.h>

#include "hostednet/readers/hosted_network_output.h"
#include "text/console_text.h"

namespace qlx::hostednet {
namespace {

using text::Oem866;

// Both padded labels put the value at column 30. The word must match exactly, in case and length,
// with nothing after it.
TEST(StatusLine, OnlyTheExactWordFromColumnThirtyMeansStarted) {
  const std::string ru = "    Состояние              : ";
  const std::string en = "    Status                 : ";
  struct Case {
    std::string line;
    bool started;
    bool startedForSleepPoll;
  } cases[] = {
      {Oem866(ru + "Запущено"), true, true},
      {en + "Started", true, false},
      {Oem866(ru + "Не запущено"), false, false},
      {en + "Not started", false, false},
      {en + "Started ", false, false},    // extra characters after the word
      {en + "started", false, false},     // case matters
      {"    Status : Started", false, false},  // word not at column 30
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsStarted(c.line), c.started) << c.line;
    // IsStartedRussianOnly accepts only the Russian word, so the English Started line is false
    // there.
    EXPECT_EQ(IsStartedRussianOnly(c.line), c.startedForSleepPoll) << c.line;
  }
}

// NameLabelLanguage needs only the label. ReadNetworkName also needs a quoted value and keeps
// everything between the first and last quote, so inner quotes survive and "" gives an empty name.
TEST(NameLine, TellsConfiguredFromNeverConfiguredInBothLanguages) {
  struct Case {
    std::string line;
    std::optional<ConsoleLanguage> label;
    std::optional<std::string> name;
  } cases[] = {
      {Oem866("    Имя идентификатора SSID : \"QLX-Дом\""), ConsoleLanguage::Russian, "QLX-Дом"},
      {"    SSID name              : \"QLX-Name\"", ConsoleLanguage::English, "QLX-Name"},
      {"    SSID name              : \"\"", ConsoleLanguage::English, ""},
      {"    SSID name              : \"a \"quoted\" b\"", ConsoleLanguage::English, "a \"quoted\" b"},
      {"    Settings               : <Not configured>", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      // A label without a quoted name after it has no name to load, but still counts as configured.
      {"    SSID name              : ", ConsoleLanguage::English, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameLabelLanguage(c.line), c.label) << c.line;
    auto name = ReadNetworkName(c.line);
    // A line without a name and a line with an empty label value both compare as nullopt.
    EXPECT_EQ(name ? std::optional<std::string>(name->name) : std::nullopt, c.name) << c.line;
  }
}

// The value must be all digits and fit an int: 99999999999, a word or an empty value gives
// nullopt, and so does any other label.
TEST(ClientCountLine, ReadsTheCountAfterEitherLabel) {
  const std::pair<std::string, std::optional<int>> cases[] = {
      {Oem866("    Число клиентов      : 2"), 2},
      {Oem866("    Число клиентов      : 0"), 0},
      {"    Number of clients      : 12", 12},
      {Oem866("    Число клиентов      : два"), std::nullopt},
      {Oem866("    Число клиентов      : "), std::nullopt},
      {"    Number of clients      : 99999999999", std::nullopt},
      {"    Channel                : 11", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [line, count] : cases) EXPECT_EQ(ReadClientCount(line), count) << line;
}

// The address must start exactly at column nine and be 17 characters of hex digits of either case,
// separated by colons. A shorter, shifted, dashed or non-hex text gives nullopt, as does arbitrary
// bytes.
TEST(ClientLine, MacIsSeventeenCharactersFromColumnNine) {
  struct Case {
    std::string line;
    std::optional<std::string> mac;
  } cases[] = {
      {"        00:1a:2b:3c:4d:5e        Authenticated", "00:1a:2b:3c:4d:5e"},
      {Oem866("        a4:5e:60:11:22:33        Прошел проверку подлинности"), "a4:5e:60:11:22:33"},
      {"        A4:5E:60:11:22:33", "A4:5E:60:11:22:33"},
      // A line past the end of a cut answer, and lines that carry no hardware address there.
      {"", std::nullopt},
      {"        00:1a:2b:3c:4d", std::nullopt},
      {"       00:1a:2b:3c:4d:5e        Authenticated", std::nullopt},
      {"        00-1a-2b-3c-4d-5e        Authenticated", std::nullopt},
      {"        00:1g:2b:3c:4d:5e        Authenticated", std::nullopt},
      {"\r\x93\xff garbage \x01\x02 that fills the line well past column twenty-six", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadClientMac(c.line), c.mac) << c.line;
}

// The key is taken from the seventh line only while the sixth holds something other than the user
// key label. When both lines carry that label, the layout counts as shifted and nothing is read.
// An angle-bracket placeholder or the usage line also gives no key.
TEST(SecurityLines, UserKeyComesFromLineSevenOnly) {
  const std::string ruLabel = "    Ключ безопасности пользователя      : ";
  const std::string enLabel = "    User security key      : ";
  const std::string system = "    System security key    : 8c3f0a12";
  struct Case {
    std::string line6, line7;
    std::optional<std::string> key;
  } cases[] = {
      {system, Oem866(ruLabel + "12345678"), "12345678"},
      {system, enLabel + "secretKey9", "secretKey9"},
      {system, Oem866(ruLabel + "<не определен>"), std::nullopt},
      {system, enLabel + "<Not specified>", std::nullopt},
      {Oem866(ruLabel + "12345678"), Oem866(ruLabel + "87654321"), std::nullopt},  // shifted layout
      {system, "    User security key usage: Persistent", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadUserKey(c.line6, c.line7), c.key) << c.line7;
}

}  // namespace
}  // namespace qlx::hostednet
