#pragma once
// The system's Internet sharing for native tests: answers each call with what the test set and keeps
// the pair that is shared, as the system would.
#include <optional>
#include <string>
#include <vector>

#include "platform/internet_sharing.h"

namespace qlx::testing {

class FakeInternetSharing final : public platform::InternetSharingService {
 public:
  struct SharedPair {
    std::string publicConnection;
    std::string privateConnection;
    bool operator==(const SharedPair&) const = default;
  };

  platform::SharingResult Share(std::string_view publicConnection, std::string_view privateConnection) override;
  platform::SharingResult StopSharing() override;
  std::optional<std::string> SharedConnection() override {
    return shared ? std::optional<std::string>(shared->publicConnection) : std::nullopt;
  }

  // What Share and StopSharing answer; anything but Done leaves `shared` as it was.
  platform::SharingResult shareAnswer = platform::SharingResult::Done;
  platform::SharingResult stopAnswer = platform::SharingResult::Done;
  // The pair the system shares now.
  std::optional<SharedPair> shared;
  // Every Share call's pair, and the number of StopSharing calls.
  std::vector<SharedPair> shareCalls;
  int stopCalls = 0;
};

}  // namespace qlx::testing
