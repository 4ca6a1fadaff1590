// The readers the operations added: the start command's success line, and adapter names in a copy of
// the output converted to the ANSI page.
#include <gtest/gtest.h>

#include "hostednet/readers/command_answers.h"
#include "hostednet/readers/ipconfig_output.h"
#include "text/code_page.h"

namespace qlx::hostednet {
namespace {

using text::CodePage;

TEST(StartedAnswer, OnlyTheExactSuccessLineOfEitherLanguage) {
  const std::pair<std::string, bool> cases[] = {
      {text::EncodeFromUtf8("Размещенная сеть запущена. ", CodePage::Cp866), true},
      {"The hosted network started. ", true},
      {"The hosted network started.", false},  // the trailing blank belongs to the line
      {"The hosted network stopped. ", false},
      {"The hosted network couldn't be started. ", false},
      {"", false},
  };
  for (const auto& [line, started] : cases) EXPECT_EQ(IsStartedAnswer(line), started) << line;
}

TEST(AdapterNames, HeadersAreRecognisedInThePageTheTextIsIn) {
  const std::string russian =
      "\r\nАдаптер Ethernet Подключение:\r\n\r\nАдаптер беспроводной локальной сети Сеть 2:\r\n\r\n"
      "Адаптер беспроводной локальной сети Сеть:\r\n\r\n";
  const std::string english = "\r\nEthernet adapter Ethernet:\r\n\r\nWireless LAN adapter Wi-Fi:\r\n\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    CodePage page;
    std::vector<std::string> names;
  } cases[] = {
      {"Russian console text", text::EncodeFromUtf8(russian, CodePage::Cp866), CodePage::Cp866, {"Сеть 2", "Сеть"}},
      {"Russian text converted to 1251", text::EncodeFromUtf8(russian, CodePage::Cp1251), CodePage::Cp1251,
       {"Сеть 2", "Сеть"}},
      // The same bytes read in the wrong page are no header.
      {"1251 bytes taken as 866", text::EncodeFromUtf8(russian, CodePage::Cp1251), CodePage::Cp866, {}},
      {"English text in an ANSI page", english, CodePage::Cp1252, {"Wi-Fi"}},
      {"English text in a Russian ANSI page", english, CodePage::Cp1251, {"Wi-Fi"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WirelessAdapterNames(c.bytes, c.page, 2), c.names) << c.what;
}

}  // namespace
}  // namespace qlx::hostednet
