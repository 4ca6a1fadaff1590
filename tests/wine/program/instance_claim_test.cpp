// The instance mutex under Wine: while one claim holds it the others are not first, and of many claims
// made at the same moment exactly one is.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/win32/instance_claim.h"

namespace qlx::platform::win32 {
namespace {

// A name of this test's own, so that a Quillox running beside it plays no part.
std::wstring TestMutexName() { return L"QuilloxInstanceClaimTest-" + std::to_wstring(GetCurrentProcessId()); }

TEST(InstanceClaim, FirstWhileNobodyHoldsTheMutex) {
  const std::wstring name = TestMutexName();
  InstanceClaim first = ClaimInstance(name);
  EXPECT_TRUE(first.first);
  EXPECT_TRUE(first.mutex);
  InstanceClaim second = ClaimInstance(name);
  EXPECT_FALSE(second.first);
  EXPECT_TRUE(second.mutex) << "a later start holds the mutex too, so that the first may end before it";
  // Once every holder has let go, the next claim is first again.
  first.mutex.Reset();
  second.mutex.Reset();
  EXPECT_TRUE(ClaimInstance(name).first);
}

// Starts in the same moment (a double click that repeats, a start-up list and a user) must not both
// become the running instance. A look for the mutex followed by its creation lets several claimants
// through in most rounds; all ten passing by luck is below one chance in a million.
TEST(InstanceClaim, OfClaimsMadeAtTheSameMomentExactlyOneIsFirst) {
  constexpr int kClaimants = 16;
  constexpr int kRounds = 10;
  const std::wstring name = TestMutexName();
  for (int round = 0; round < kRounds; ++round) {
    const ScopedHandle go(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(go);
    std::vector<InstanceClaim> claims(kClaimants);
    std::vector<std::thread> claimants;
    for (InstanceClaim& claim : claims) {
      claimants.emplace_back([&go, &claim, &name] {
        WaitForSingleObject(go.get(), INFINITE);
        claim = ClaimInstance(name);
      });
    }
    SetEvent(go.get());
    for (std::thread& claimant : claimants) claimant.join();
    const auto firsts = std::count_if(claims.begin(), claims.end(), [](const InstanceClaim& c) { return c.first; });
    ASSERT_EQ(firsts, 1) << "in round " << round;
  }
}

}  // namespace
}  // namespace qlx::platform::win32
