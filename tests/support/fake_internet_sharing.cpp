/*
 * Logs each share and stop call and answers with the test's chosen result; `shared` changes only
 * when that answer is Done, so a refused call leaves the shared pair as it was.
 */
#include "support/fake_internet_sharing.h"

namespace qlx::testing {

platform::SharingResult FakeInternetSharing::Share(std::string_view publicConnection,
                                                   std::string_view privateConnection) {
  SharedPair pair{std::string(publicConnection), std::string(privateConnection)};
  shareCalls.push_back(pair);
  if (shareAnswer == platform::SharingResult::Done) shared = std::move(pair);
  return shareAnswer;
}

platform::SharingResult FakeInternetSharing::StopSharing() {
  ++stopCalls;
  if (stopAnswer == platform::SharingResult::Done) shared.reset();
  return stopAnswer;
}

}  // namespace qlx::testing
