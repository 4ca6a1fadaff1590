// The small rules of the device list and the monitor, where a table says more than a scenario.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devices/address_mismatch.h"
#include "devices/count_change.h"
#include "platform/posix/posix_host_names.h"

namespace qlx::devices {
namespace {

// The actions of consecutive failing rows, for one and for three clients.
TEST(AddressMismatchTest, RefreshesAtTwiceAndFourTimesThenWarnsAtEightTimesTheClients) {
  using enum MismatchAction;
  struct Case {
    int clients;
    std::vector<MismatchAction> actions;
  };
  const Case cases[] = {
      {1, {None, RefreshPrefix, None, RefreshPrefix, None, None, None, WarnAdapterSettings, None, RefreshPrefix}},
      {3, {None, None, None, None, None, RefreshPrefix, None, None, None, None, None, RefreshPrefix}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clients);
    int count = 0;
    std::vector<MismatchAction> actions;
    for (std::size_t i = 0; i < c.actions.size(); ++i) actions.push_back(CountAddressMismatch(count, c.clients));
    EXPECT_EQ(actions, c.actions);
  }
}

TEST(AddressMismatchTest, WarningStartsTheCountAgain) {
  int count = 15;
  EXPECT_EQ(CountAddressMismatch(count, 2), MismatchAction::WarnAdapterSettings);
  EXPECT_EQ(count, 0);
}

TEST(CountChangeTest, SoundOnlyForAChangedCountInTheTrayWithSoundOn) {
  struct Case {
    std::optional<int> previous;
    int current;
    bool soundOn;
    bool minimized;
    std::optional<std::string_view> sound;
  };
  const Case cases[] = {
      {1, 2, true, true, "DeviceConnect"},   {2, 1, true, true, "DeviceDisconnect"},
      {0, 3, true, true, "DeviceConnect"},   {2, 2, true, true, std::nullopt},
      {1, 2, false, true, std::nullopt},     {1, 2, true, false, std::nullopt},
      // No count to compare with: the first poll after a start or restore is silent.
      {std::nullopt, 2, true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.previous ? std::to_string(*c.previous) : "none") + " -> " + std::to_string(c.current));
    EXPECT_EQ(CountChangeSound(c.previous, c.current, c.soundOn, c.minimized), c.sound);
  }
}

// The device dialog hands over trimmed texts; the waiting text or a damaged address is no address.
TEST(PosixHostNamesTest, TextThatIsNoIPv4AddressHasNoName) {
  platform::PosixHostNames names;
  for (std::string_view text : {"", "it is expected ...", "192.168.137", "192.168.137.300", "fe80::1"}) {
    EXPECT_EQ(names.LookupHostName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace qlx::devices
