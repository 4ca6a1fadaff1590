#pragma once
// What the netsh stand-in answers: the system's success answers, as the console simulator prints them
// in English, so that the feature object takes every step a real success lets it take (the adapter
// restart switches the adapter on only after netsh said it went off).
#include <string>

namespace qlx::soak {

struct StandInAnswers {
  std::string configured;        // netsh wlan set hostednetwork mode=allow ssid=... key=... keyUsage=...
  std::string interfaceChanged;  // netsh interface set interface name=... admin=...
};

StandInAnswers SuccessAnswers();

}  // namespace qlx::soak
