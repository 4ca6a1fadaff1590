// Every answer of Windows' Mobile hotspot that is not a success has a message of its own, in both
// languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "network/tethering/hotspot_refusal.h"
#include "text/code_page.h"
#include "text_checks.h"
#include "texts/warning_messages.h"
#include "ui/warning/hotspot_warning.h"

namespace qlx::ui {
namespace {

using network::HotspotRefusal;
using testing::HasCyrillic;
using testing::IsAscii;

// Maps each numeric value of the two Windows enumerations to the refusal it must produce. The
// array position is the value passed in, so the rows must stay in enumeration order. The last row
// of each array stands one past the known values and checks that an unlisted value falls back to
// Failed or DisabledUnknownCause rather than to no refusal.
TEST(HotspotRefusal, EachOperationStatusAndCapability) {
  struct Case {
    const char* name;
    // std::nullopt means the value counts as a success and produces no refusal at all.
    std::optional<HotspotRefusal> refusal;
  };
  // TetheringOperationStatus, by value.
  const Case statuses[] = {
      {"Success", std::nullopt},
      {"Unknown", HotspotRefusal::Failed},
      {"MobileBroadbandDeviceOff", HotspotRefusal::Failed},
      {"WiFiDeviceOff", HotspotRefusal::WiFiOff},
      {"EntitlementCheckTimeout", HotspotRefusal::EntitlementCheckTimedOut},
      {"EntitlementCheckFailure", HotspotRefusal::EntitlementCheckFailed},
      {"OperationInProgress", HotspotRefusal::OperationInProgress},
      {"BluetoothDeviceOff", HotspotRefusal::Failed},
      {"NetworkLimitedConnectivity", HotspotRefusal::LimitedInternet},
      {"a value a later Windows adds", HotspotRefusal::Failed},
  };
  // value is both the index and the enumeration number, e.g. value 3 is WiFiDeviceOff and must
  // give WiFiOff, while value 9 is past the list and must give Failed.
  for (std::uint32_t value = 0; value < std::size(statuses); ++value) {
    // SCOPED_TRACE adds the row's name to any failure reported inside this loop body, so a failing
    // value can be told apart from the others.
    SCOPED_TRACE(statuses[value].name);
    EXPECT_EQ(network::RefusalOfOperationStatus(value), statuses[value].refusal);
  }
  // TetheringCapability, by value.
  const Case capabilities[] = {
      {"Enabled", std::nullopt},
      {"DisabledByGroupPolicy", HotspotRefusal::DisabledByGroupPolicy},
      {"DisabledByHardwareLimitation", HotspotRefusal::DisabledByHardware},
      {"DisabledByOperator", HotspotRefusal::DisabledUnknownCause},
      {"DisabledBySku", HotspotRefusal::DisabledByEdition},
      {"DisabledByRequiredAppNotInstalled", HotspotRefusal::DisabledUnknownCause},
      {"DisabledDueToUnknownCause", HotspotRefusal::DisabledUnknownCause},
      {"DisabledBySystemCapability", HotspotRefusal::DisabledUnknownCause},
      {"a value a later Windows adds", HotspotRefusal::DisabledUnknownCause},
  };
  for (std::uint32_t value = 0; value < std::size(capabilities); ++value) {
    SCOPED_TRACE(capabilities[value].name);
    EXPECT_EQ(network::RefusalOfCapability(value), capabilities[value].refusal);
  }
}

TEST(HotspotWarning, EveryRefusalHasItsOwnTwoLinesInBothLanguages) {
  // The list has to name every HotspotRefusal value; one left out here escapes both the uniqueness
  // checks and the text checks below.
  const HotspotRefusal refusals[] = {
      HotspotRefusal::NoInternetConnection,  HotspotRefusal::LimitedInternet,
      HotspotRefusal::WiFiOff,               HotspotRefusal::EntitlementCheckFailed,
      HotspotRefusal::EntitlementCheckTimedOut, HotspotRefusal::OperationInProgress,
      HotspotRefusal::DisabledByGroupPolicy, HotspotRefusal::DisabledByHardware,
      HotspotRefusal::DisabledByEdition,     HotspotRefusal::DisabledUnknownCause,
      HotspotRefusal::TimedOut,              HotspotRefusal::Failed,
  };
  // The sets collapse duplicates, so their sizes equal the number of refusals only if no two
  // refusals share a WarningKind or an English first line.
  std::set<WarningKind> kinds;
  std::set<std::string> firstLines;
  for (const HotspotRefusal refusal : refusals) {
    const WarningKind kind = WarningKindOf(refusal);
    SCOPED_TRACE(static_cast<int>(kind));
    kinds.insert(kind);
    const WarningLines lines = WarningLinesOf(kind);
    firstLines.insert(std::string(lines.first.english));
    // Both lines of the message are checked, so the second line also needs non-empty ASCII English
    // and Cyrillic Russian that fits code page 1251.
    for (const LanguageText& line : {lines.first, lines.second}) {
      EXPECT_FALSE(line.english.empty());
      EXPECT_TRUE(IsAscii(line.english)) << line.english;
      EXPECT_TRUE(HasCyrillic(line.russian)) << line.russian;
      EXPECT_TRUE(text::CanEncode(line.russian, text::CodePage::Cp1251)) << line.russian;
    }
  }
  // Equal sizes here mean WarningKindOf gave a different kind for each of the twelve refusals.
  EXPECT_EQ(kinds.size(), std::size(refusals)) << "two refusals share a message";
  EXPECT_EQ(firstLines.size(), std::size(refusals)) << "two messages read the same";
}

}  // namespace
}  // namespace qlx::ui
