// Which engine runs the access point, for each driver answer, with or without the Mobile hotspot's
// classes, and for each stored choice.
#include <gtest/gtest.h>

#include <optional>

#include "network/engine_choice.h"

namespace qlx::network {
namespace {

TEST(EngineChoice, DriverAnswerHotspotClassesAndStoredChoice) {
  using enum hostednet::HostedNetworkSupport;
  using Pref = EnginePreference;
  constexpr std::optional<Engine> kHosted = Engine::HostedNetwork;
  constexpr std::optional<Engine> kHotspot = Engine::MobileHotspot;
  constexpr std::optional<Engine> kNeither = std::nullopt;
  struct Case {
    HostedNetworkSupport driver;
    bool hotspot;
    EnginePreference preference;
    std::optional<Engine> engine;
    bool choosable;
  };
  const Case cases[] = {
      // Both work: the hosted network unless the user chose the hotspot.
      {Supported, true, Pref::Automatic, kHosted, true},
      {Supported, true, Pref::HostedNetwork, kHosted, true},
      {Supported, true, Pref::MobileHotspot, kHotspot, true},
      // The hosted network alone: a stored hotspot choice cannot be followed.
      {Supported, false, Pref::Automatic, kHosted, false},
      {Supported, false, Pref::MobileHotspot, kHosted, false},
      // No hosted network in the driver: the hotspot, whatever was stored.
      {NotSupported, true, Pref::Automatic, kHotspot, false},
      {NotSupported, true, Pref::HostedNetwork, kHotspot, false},
      // Neither: the driver warning.
      {NotSupported, false, Pref::Automatic, kNeither, false},
      {NotSupported, false, Pref::MobileHotspot, kNeither, false},
      // An unreadable driver answer: the hosted network is tried, as before; a stored hotspot choice
      // is followed where the hotspot works.
      {Unknown, false, Pref::Automatic, kHosted, false},
      {Unknown, true, Pref::Automatic, kHosted, false},
      {Unknown, true, Pref::MobileHotspot, kHotspot, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "driver " << static_cast<int>(c.driver) << ", hotspot " << c.hotspot
                                      << ", preference " << static_cast<int>(c.preference));
    const EngineAvailability availability{c.driver, c.hotspot};
    EXPECT_EQ(ChooseEngine(availability, c.preference), c.engine);
    EXPECT_EQ(UserMayChooseEngine(availability), c.choosable);
  }
}

}  // namespace
}  // namespace qlx::network
