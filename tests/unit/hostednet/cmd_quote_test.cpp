/*
 * Checks that the escaping functions give tokens that reach netsh exactly as meant. Each token is
 * put into a redirected netsh line, and the cmd and C-runtime model parses it back. Texts come
 * from a hand-picked list, a fixed-seed random generator and one full configuration command. Text
 * that no token can carry must give nullopt. The token sits between two other arguments, so a
 * token that splits, merges with its neighbours or eats the redirection shows up as a wrong
 * argument list.
 */
#include "hostednet/cmd_quote.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/cmd_line_model.h"

namespace qlx::hostednet {
namespace {

using testing::ParseCmdLine;
using testing::ParsedCommand;

// What the program receives when `token` stands between other arguments of a redirected command.
ParsedCommand Through(const std::string& token) { return ParseCmdLine("netsh before " + token + " after > QLX"); }

void ExpectArrives(const std::optional<std::string>& token, const std::string& expected, const std::string& text) {
  // A refused text fails at once, since there is no token to parse.
  ASSERT_TRUE(token.has_value()) << "refused: [" << text << "]";
  const ParsedCommand parsed = Through(*token);
  ASSERT_TRUE(parsed.ok()) << "text [" << text << "] token [" << *token << "]: " << parsed.error;
  EXPECT_EQ(parsed.program, "netsh");
  EXPECT_EQ(parsed.arguments, (std::vector<std::string>{"before", expected, "after"}))
      << "text [" << text << "] token [" << *token << "]";
  // The redirection must still be found, so the token did not swallow the > QLX that follows it.
  EXPECT_EQ(parsed.outputFile, "QLX") << "token [" << *token << "]";
}

// The cases that broke earlier forms of escaping, or that each rule is there for.
const char* const kAwkwardTexts[] = {
    "",           "plain",       "a b",         "  lead",      "trail  ",    "a\tb",
    "&",          "a&&b",        "a|b",         "<in>",        "(x)",        "^",
    "^^",         "!x!",         "\"",          "\"\"",        "a\"b",       "\"a b\"",
    "\\",         "\\\\",        "a\\",         "a\\ b",       "a\\\"b",     "\\\"",
    "%",          "%%",          "50%",         "% x",         "%PATH%",     "%path%x%windir%",
    "%CD:~0,2%",  "a%\"b",       "%\\\"",       "% \"",        "x ^& y",     "Сеть №1",
    "Имя с пробелами", "QLX-Quillox",
};

TEST(CmdQuoteTest, AwkwardTextsArriveUnchangedInEveryForm) {
  for (const char* text : kAwkwardTexts) {
    const std::string t = text;
    ExpectArrives(CmdToken(t), t, t);
    // The SSID form puts "QLX-" before the text, so the expected argument includes that prefix.
    ExpectArrives(SsidParameter(t), "ssid=QLX-" + t, t);
    ExpectArrives(KeyParameter(t), "key=" + t, t);
    ExpectArrives(InterfaceNameParameter(t), "name=" + t, t);
  }
}

TEST(CmdQuoteTest, TokensHaveTheirExpectedForm) {
  EXPECT_EQ(CmdToken("Home"), "Home");
  EXPECT_EQ(CmdToken("a&b"), "a^&b");
  // Caret-escaped quotes pass cmd as plain quotes. The C runtime then keeps the space between them
  // inside one argument and drops the quotes, so "a b" arrives.
  EXPECT_EQ(CmdToken("a b"), "a^\" ^\"b");
  // The empty quote pair adds nothing to the argument. The model case %""PATH% shows that such a
  // pair stops a variable name from being read across it.
  EXPECT_EQ(CmdToken("5%"), "5%^\"^\"");
  EXPECT_EQ(SsidParameter("Home"), "ssid=QLX-Home");
  EXPECT_EQ(KeyParameter("Secret12"), "key=Secret12");
  EXPECT_EQ(InterfaceNameParameter("Wireless Network"), "name=^\"Wireless Network^\"");
}

TEST(CmdQuoteTest, ConfigurationCommandCarriesNameAndKeyExactly) {
  // Name and key hold cmd's operators, a variable reference and quotes, all in one line.
  const std::string name = "a&b>c %windir% \"q\"";
  const std::string key = "K3y^(x)!";
  const std::string line = "netsh wlan set hostednetwork mode=allow " + *SsidParameter(name) + " " +
                           *KeyParameter(key) + " keyUsage=persistent";
  const ParsedCommand parsed = ParseCmdLine(line + " > QLX");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.arguments, (std::vector<std::string>{"wlan", "set", "hostednetwork", "mode=allow",
                                                        "ssid=QLX-" + name, "key=" + key, "keyUsage=persistent"}));
  EXPECT_EQ(parsed.outputFile, "QLX");
}

TEST(CmdQuoteTest, TextThatCannotTravelIsRefused) {
  // The explicit length keeps the NUL inside the string. The others hold line breaks, an escape
  // character and bytes that are not valid UTF-8.
  const std::string refused[] = {"a\nb", "a\r\nb", std::string("a\0b", 3), "\x1b[0m", "\xff\xfe", "\xd0"};
  for (const std::string& text : refused) {
    EXPECT_EQ(CmdToken(text), std::nullopt) << text;
    EXPECT_EQ(SsidParameter(text), std::nullopt) << text;
    EXPECT_EQ(InterfaceNameParameter(text), std::nullopt) << text;
  }
}

// Random texts over everything a name, key or adapter name can hold, weighted towards the
// characters that either layer acts on.
std::vector<std::string> Alphabet() {
  std::vector<std::string> alphabet;
  // Every printable ASCII character except space, once each.
  for (int c = 0x21; c <= 0x7e; ++c) alphabet.push_back(std::string(1, static_cast<char>(c)));
  // Repeated entries weigh the characters that cmd or the C runtime act on. The multi-character
  // entries add whole variable references.
  for (const char* special : {" ", " ", "\t", "%", "%", "\"", "\"", "\\", "\\", "\\", "^", "&", "|", "<", ">",
                              "(", ")", "!", "Ж", "я", "№", "%PATH%", "%windir%", "%CD%"}) {
    alphabet.push_back(special);
  }
  return alphabet;
}

TEST(CmdQuoteTest, RandomTextsArriveUnchanged) {
  const std::vector<std::string> alphabet = Alphabet();
  // A fixed seed gives the same 600 texts on every run, so a failure can be repeated.
  std::mt19937 random(20261216);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 600; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    ExpectArrives(CmdToken(text), text, text);
    ExpectArrives(SsidParameter(text), "ssid=QLX-" + text, text);
    ExpectArrives(InterfaceNameParameter(text), "name=" + text, text);
    // Stops at the first failing round, so one fault does not repeat over hundreds of texts.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace qlx::hostednet
