/*
 * Tests DecideEntry, which chooses between relaunching elevated, ending, handing over to a running
 * instance and starting normally, and RelaunchParameters, which turns the optional first argument
 * into command-line text. A scripted fake platform answers each query from its public fields and
 * logs every call name in order. Tests can then check both the outcome and the exact sequence of
 * queries. The expected sequences put the admin check first, and reach the instance check only in
 * a process that already has rights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/entry.h"

namespace qlx::app {
namespace {

// Records every call the entry makes, in order, and answers as scripted.
class FakeEntryPlatform final : public EntryPlatform {
 public:
  // The defaults describe an elevated first instance on a system that can elevate; each test
  // changes only the answers it needs.
  bool admin = true;
  bool vistaOrLater = true;
  bool elevationAccepted = true;
  bool otherInstance = false;
  std::vector<std::string> calls;
  std::vector<std::string> relaunchParameters;

  bool IsUserAdmin() override {
    calls.push_back("IsUserAdmin");
    return admin;
  }
  bool SupportsElevation() override {
    calls.push_back("SupportsElevation");
    return vistaOrLater;
  }
  bool RelaunchElevated(const std::string& parameters) override {
    calls.push_back("RelaunchElevated");
    relaunchParameters.push_back(parameters);
    return elevationAccepted;
  }
  bool AnotherInstanceRunning() override {
    calls.push_back("AnotherInstanceRunning");
    return otherInstance;
  }
  void ActivateRunningInstance() override { calls.push_back("ActivateRunningInstance"); }
};

TEST(Entry, WithoutRightsRelaunchesElevatedWithTheFirstArgumentOnly) {
  FakeEntryPlatform platform;
  platform.admin = false;
  EXPECT_EQ(DecideEntry(platform, std::string("runhide")), EntryOutcome::RelaunchedElevated);
  EXPECT_EQ(platform.relaunchParameters, std::vector<std::string>{"runhide"});
  // No window, no mutex: the instance check belongs to the elevated copy.
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"IsUserAdmin", "SupportsElevation", "RelaunchElevated"}));
}

TEST(Entry, WithoutRightsEndsSilentlyWhenElevationIsRefusedOrImpossible) {
  FakeEntryPlatform refused;
  refused.admin = false;
  refused.elevationAccepted = false;
  EXPECT_EQ(DecideEntry(refused, std::nullopt), EntryOutcome::EndedWithoutRights);

  // Without elevation support no relaunch is tried, and the empty relaunchParameters shows it.
  FakeEntryPlatform old;
  old.admin = false;
  old.vistaOrLater = false;
  EXPECT_EQ(DecideEntry(old, std::string("runhide")), EntryOutcome::EndedWithoutRights);
  EXPECT_TRUE(old.relaunchParameters.empty());
}

TEST(Entry, SecondInstanceClicksTheFirstOnceAndOpensNothing) {
  FakeEntryPlatform platform;
  platform.otherInstance = true;
  EXPECT_EQ(DecideEntry(platform, std::nullopt), EntryOutcome::HandedOver);
  EXPECT_EQ(platform.calls,
            (std::vector<std::string>{"IsUserAdmin", "AnotherInstanceRunning", "ActivateRunningInstance"}));
}

TEST(Entry, FirstElevatedInstanceStartsNormally) {
  FakeEntryPlatform platform;
  // The upper-case argument does not change the outcome for an elevated first instance.
  EXPECT_EQ(DecideEntry(platform, std::string("RUNHIDE")), EntryOutcome::StartNormally);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"IsUserAdmin", "AnotherInstanceRunning"}));
}

TEST(Entry, RelaunchParametersKeepTheArgumentWhole) {
  // The expected strings follow command-line quoting. Bare words pass unchanged, while empty text
  // or text with blanks is quoted. Embedded quotes get a backslash, and a trailing backslash is
  // doubled before the closing quote.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, ""},
      {"runhide", "runhide"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\dir with blank\\", "\"C:\\dir with blank\\\\\""},
      {"C:\\plain\\path", "C:\\plain\\path"},
  };
  for (const auto& [argument, expected] : cases) {
    EXPECT_EQ(RelaunchParameters(argument), expected) << argument.value_or("<none>");
  }
}

}  // namespace
}  // namespace qlx::app
