/*
 * Checks ReadHostedNetworkSupport, which finds the hosted network support line in a driver listing
 * and reads its yes or no answer in either language. The two helpers build one adapter's block
 * with CR LF line ends. Concatenating blocks models several adapters, where one yes anywhere gives
 * Supported. Only a listing whose hosted lines all say no gives NotSupported.
 */
#include <gtest/gtest.h>

#include <string>

#include "hostednet/readers/driver_output.h"
#include "console_lines.h"
#include "text/console_text.h"

namespace qlx::hostednet {
namespace {

using text::Oem866;

// The FIPS line answers Yes before the hosted network line does, so the reader must go by the
// hosted network label and not by any yes.
std::string EnglishDriver(const std::string& answer) {
  return Lines({"", "Interface name: Wi-Fi ", "", "    Driver                    : Wireless Adapter",
                "    FIPS 140-2 mode supported : Yes", "    Hosted network supported  : " + answer,
                "    Authentication and cipher supported in infrastructure mode:"});
}

// The Russian label pads its colon with two blanks, unlike the English one. The answer is
// converted together with the label by Oem866, so the value carries code page 866 bytes.
std::string RussianDriver(const std::string& answer) {
  return Lines({"", Oem866("Имя интерфейса: Беспроводное сетевое соединение "), "",
                Oem866("    Поддержка режима FIPS 140-2: да"),
                Oem866("    Поддерживается размещенная сеть  : " + answer)});
}

TEST(DriverOutput, HostedNetworkSupportInBothLanguages) {
  struct Case {
    const char* what;
    std::string output;
    HostedNetworkSupport support;
  } cases[] = {
      {"english yes", EnglishDriver("Yes"), HostedNetworkSupport::Supported},
      {"english no", EnglishDriver("No"), HostedNetworkSupport::NotSupported},
      {"russian, capitalised", RussianDriver("Да"), HostedNetworkSupport::Supported},
      {"russian no, lower case", RussianDriver("нет"), HostedNetworkSupport::NotSupported},
      // Another "supported" line answering yes (FIPS above) is not the hosted network's.
      {"only other yes lines", Lines({"    FIPS 140-2 mode supported : Yes"}), HostedNetworkSupport::Unknown},
      // One adapter that supports it is enough, wherever it stands in the list.
      {"two adapters, the second supports it", EnglishDriver("No") + EnglishDriver("Yes"),
       HostedNetworkSupport::Supported},
      {"two adapters, the first supports it", EnglishDriver("Yes") + EnglishDriver("No"),
       HostedNetworkSupport::Supported},
      {"two Russian adapters, the first supports it", RussianDriver("да") + RussianDriver("Нет"),
       HostedNetworkSupport::Supported},
      {"two adapters, neither supports it", RussianDriver("Нет") + RussianDriver("нет"),
       HostedNetworkSupport::NotSupported},
      {"no wireless interface", Lines({"There is no wireless interface on the system."}),
       HostedNetworkSupport::Unknown},
      {"a value that is neither answer", EnglishDriver("Maybe"), HostedNetworkSupport::Unknown},
      {"empty output (the command did not run)", "", HostedNetworkSupport::Unknown},
  };
  // Answers match in either letter case. A missing hosted line, an unrecognised value such as
  // Maybe, or empty output all give Unknown.
  for (const auto& c : cases) EXPECT_EQ(ReadHostedNetworkSupport(c.output), c.support) << c.what;
}

}  // namespace
}  // namespace qlx::hostednet
