// The tethering worker: calls run on its one thread, in the multithreaded apartment; a call past its
// bound is given up by the caller while the worker finishes it, and the next call still runs; the
// owner's end never waits for a call the system does not answer.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/win32/tethering/tethering_worker.h"

namespace qlx::platform::win32::tethering {
namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(TetheringWorker, RunsEveryCallOnOneThreadOfTheMultithreadedApartment) {
  TetheringWorker worker(nullptr);
  const auto apartmentOf = [](const WinRtRuntime&) {
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? static_cast<int>(type) : -1;
  };
  const auto threadOf = [](const WinRtRuntime&) { return GetCurrentThreadId(); };
  EXPECT_EQ(worker.Run<int>(apartmentOf, 5000), std::optional<int>(APTTYPE_MTA));
  const std::optional<DWORD> first = worker.Run<DWORD>(threadOf, 5000);
  ASSERT_TRUE(first);
  EXPECT_NE(*first, GetCurrentThreadId());
  EXPECT_EQ(worker.Run<DWORD>(threadOf, 5000), first) << "one thread for every call";
}

TEST(TetheringWorker, ACallPastItsBoundIsGivenUpAndTheNextOneStillRuns) {
  TetheringWorker worker(nullptr);
  const auto started = Clock::now();
  EXPECT_EQ(worker.Run<int>([](const WinRtRuntime&) { Sleep(1500); return 1; }, 300), std::nullopt);
  EXPECT_LT(MsSince(started), 1200) << "the caller stops waiting at its bound";
  // Queued behind the late call, which the worker finishes first.
  EXPECT_EQ(worker.Run<int>([](const WinRtRuntime&) { return 2; }, 5000), std::optional<int>(2));
}

TEST(TetheringWorker, ItsEndWaitsAMomentAtMostForACallTheSystemNeverAnswers) {
  auto release = std::make_shared<std::atomic<bool>>(false);
  const auto started = Clock::now();
  {
    TetheringWorker worker(nullptr);
    EXPECT_EQ(worker.Run<int>(
                  [release](const WinRtRuntime&) {
                    while (!release->load()) Sleep(20);
                    return 1;
                  },
                  100),
              std::nullopt);
  }
  EXPECT_LT(MsSince(started), 5000) << "the owner left the hung call behind";
  // The call ends later and finds what it shares with the worker still there.
  release->store(true);
  Sleep(200);
}

}  // namespace
}  // namespace qlx::platform::win32::tethering
