// The built connect.dll, loaded by path and called the way the program calls it: from its window
// thread (COM in a single-threaded apartment), and from threads with no COM or a multithreaded one.
// Tests that need a first call load a copy of the library under a fresh name, so that no earlier
// test has started its thread.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "connect_library.h"
#include "is_internet_connected.h"

namespace qlx::connect {
namespace {

// Every call after the first returns the kept answer; this is far above what that costs, so that
// a loaded machine does not trip it, and far below the cost of asking the system.
constexpr double kLaterCallBoundMs = 25;
// The first call waits at most 40 ms for the library's thread and may then ask WinINet itself,
// which under Wine on a busy machine takes up to about 100 ms on its own.
constexpr double kFirstCallBoundMs = 250;

constexpr GUID kInitializeSpyInterface = {
    0x00000034, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kUnknownInterface = {0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

enum class CallerCom { kNone, kSingleThreaded, kMultiThreaded };

const char* Describe(CallerCom com) {
  switch (com) {
    case CallerCom::kNone: return "caller without COM";
    case CallerCom::kSingleThreaded: return "caller in a single-threaded apartment";
    case CallerCom::kMultiThreaded: return "caller in the multithreaded apartment";
  }
  return "?";
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool IsValidAnswer(std::int32_t answer) { return answer == kInternetReachable || answer == kInternetUnreachable; }

// Counts every CoInitialize(Ex) and CoUninitialize on the thread it is registered on. Lives on the
// caller's stack; the reference count only has to satisfy COM's bookkeeping.
class InitializeCounter final : public IInitializeSpy {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, kUnknownInterface) || IsEqualIID(iid, kInitializeSpyInterface)) {
      *object = static_cast<IInitializeSpy*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE PreInitialize(DWORD, DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE PostInitialize(HRESULT result, DWORD, DWORD) override {
    ++initializations;
    return result;
  }
  HRESULT STDMETHODCALLTYPE PreUninitialize(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE PostUninitialize(DWORD) override {
    ++uninitializations;
    return S_OK;
  }

  int initializations = 0;
  int uninitializations = 0;
};

// What one caller saw of its own COM while it called the library.
struct CallerRecord {
  HRESULT callerInit = E_FAIL;
  HRESULT spyRegistered = E_FAIL;
  int spyControlCalls = 0;  // what the spy counted of a pair made on purpose, to show it is awake
  int libraryInitializations = -1;
  int libraryUninitializations = -1;
  std::vector<std::int32_t> answers;
  HRESULT apartmentQuery = E_FAIL;
  APTTYPE apartmentAfterCalls = APTTYPE_CURRENT;
  HRESULT freshStartAfterwards = E_FAIL;
};

CallerRecord CallOnThread(IsInternetConnectedProc isInternetConnected, CallerCom com, int calls) {
  CallerRecord record;
  std::thread caller([&] {
    if (com == CallerCom::kSingleThreaded) record.callerInit = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (com == CallerCom::kMultiThreaded) record.callerInit = CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    InitializeCounter spy;
    ULARGE_INTEGER cookie{};
    record.spyRegistered = CoRegisterInitializeSpy(&spy, &cookie);
    if (SUCCEEDED(record.spyRegistered)) {
      // A balanced pair of our own, which leaves the thread as it was and proves the spy counts.
      const DWORD model = com == CallerCom::kSingleThreaded ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED;
      if (SUCCEEDED(CoInitializeEx(nullptr, model))) CoUninitialize();
      record.spyControlCalls = spy.initializations + spy.uninitializations;
      spy.initializations = 0;
      spy.uninitializations = 0;
    }
    for (int i = 0; i < calls; ++i) record.answers.push_back(isInternetConnected());
    if (SUCCEEDED(record.spyRegistered)) {
      record.libraryInitializations = spy.initializations;
      record.libraryUninitializations = spy.uninitializations;
      CoRevokeInitializeSpy(cookie);
    }

    if (com != CallerCom::kNone) {
      APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
      record.apartmentQuery = CoGetApartmentType(&record.apartmentAfterCalls, &qualifier);
      if (SUCCEEDED(record.callerInit)) CoUninitialize();
    }
    // Once the caller has given back its own reference the thread must be free of COM: a fresh
    // single-threaded start succeeds outright (S_FALSE would mean a reference was left behind,
    // RPC_E_CHANGED_MODE an apartment of the other kind).
    record.freshStartAfterwards = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(record.freshStartAfterwards)) CoUninitialize();
  });
  caller.join();
  return record;
}

// A library instance of its own, from a copy under a fresh name.
class FreshLibrary {
 public:
  FreshLibrary() : path_(CopyUnderFreshName(BesideProgram(L"connect.dll"))), library_(path_) {}
  const std::wstring& path() const { return path_; }
  IsInternetConnectedProc function() const { return library_.isInternetConnected(); }
  DWORD error() const { return library_.error(); }

 private:
  std::wstring path_;
  ConnectLibrary library_;
};

TEST(IsInternetConnected, IsExportedUnderItsExactName) {
  const ConnectLibrary library(BesideProgram(L"connect.dll"));
  ASSERT_NE(library.isInternetConnected(), nullptr)
      << "connect.dll beside the test program, or its export, not found; error " << library.error();
  const std::int32_t answer = library.isInternetConnected()();
  EXPECT_TRUE(IsValidAnswer(answer)) << answer;
}

TEST(IsInternetConnected, NeverTouchesTheCallersCom) {
  const CallerCom setups[] = {CallerCom::kNone, CallerCom::kSingleThreaded, CallerCom::kMultiThreaded};
  for (const CallerCom com : setups) {
    SCOPED_TRACE(Describe(com));
    // Fresh each time, so the first call, which may answer without the library's thread, is included.
    const FreshLibrary library;
    ASSERT_NE(library.function(), nullptr) << "error " << library.error();
    const CallerRecord record = CallOnThread(library.function(), com, 20);

    ASSERT_EQ(record.spyRegistered, S_OK);
    ASSERT_EQ(record.spyControlCalls, 2) << "the spy does not see this thread's COM calls";
    EXPECT_EQ(record.libraryInitializations, 0);
    EXPECT_EQ(record.libraryUninitializations, 0);
    ASSERT_EQ(record.answers.size(), 20u);
    for (const std::int32_t answer : record.answers) EXPECT_EQ(answer, record.answers.front());
    EXPECT_TRUE(IsValidAnswer(record.answers.front())) << record.answers.front();

    if (com != CallerCom::kNone) {
      ASSERT_EQ(record.callerInit, S_OK);
      ASSERT_EQ(record.apartmentQuery, S_OK) << "the caller's COM was torn down by the call";
      if (com == CallerCom::kSingleThreaded) {
        EXPECT_TRUE(record.apartmentAfterCalls == APTTYPE_STA || record.apartmentAfterCalls == APTTYPE_MAINSTA)
            << "apartment type " << record.apartmentAfterCalls;
      } else {
        EXPECT_EQ(record.apartmentAfterCalls, APTTYPE_MTA);
      }
    }
    EXPECT_EQ(record.freshStartAfterwards, S_OK);
  }
}

TEST(IsInternetConnected, AnswersWithinTheBound) {
  const FreshLibrary library;
  ASSERT_NE(library.function(), nullptr) << "error " << library.error();
  constexpr int kCalls = 200;
  double firstMs = 0;
  std::vector<double> laterMs;
  std::vector<std::int32_t> answers;
  // On a thread in a single-threaded apartment, like the program's window thread.
  std::thread caller([&] {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (int i = 0; i < kCalls; ++i) {
      const auto start = std::chrono::steady_clock::now();
      answers.push_back(library.function()());
      const double took = MillisecondsSince(start);
      if (i == 0) {
        firstMs = took;
      } else {
        laterMs.push_back(took);
      }
    }
    if (SUCCEEDED(com)) CoUninitialize();
  });
  caller.join();

  EXPECT_LT(firstMs, kFirstCallBoundMs);
  const double worstLater = *std::max_element(laterMs.begin(), laterMs.end());
  EXPECT_LT(worstLater, kLaterCallBoundMs) << "a call after the first waited; first took " << firstMs << " ms";
  for (const std::int32_t answer : answers) EXPECT_EQ(answer, answers.front());
}

TEST(IsInternetConnected, ManyThreadsCanMakeTheFirstCallAtOnce) {
  const FreshLibrary library;
  ASSERT_NE(library.function(), nullptr) << "error " << library.error();
  constexpr int kThreads = 8;
  constexpr int kCallsEach = 50;
  std::latch ready(kThreads);
  std::vector<std::vector<std::int32_t>> answers(kThreads);
  std::vector<double> worstLaterMs(kThreads, 0);
  std::vector<std::thread> callers;
  for (int t = 0; t < kThreads; ++t) {
    callers.emplace_back([&, t] {
      ready.arrive_and_wait();
      for (int i = 0; i < kCallsEach; ++i) {
        const auto start = std::chrono::steady_clock::now();
        answers[t].push_back(library.function()());
        if (i > 0) worstLaterMs[t] = std::max(worstLaterMs[t], MillisecondsSince(start));
      }
    });
  }
  for (std::thread& caller : callers) caller.join();

  const std::int32_t expected = answers[0].front();
  EXPECT_TRUE(IsValidAnswer(expected)) << expected;
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    for (const std::int32_t answer : answers[t]) EXPECT_EQ(answer, expected);
    EXPECT_LT(worstLaterMs[t], kLaterCallBoundMs);
  }
}

TEST(IsInternetConnected, SurvivesBeingFreedWhileItsThreadRuns) {
  const std::wstring path = CopyUnderFreshName(BesideProgram(L"connect.dll"));
  ASSERT_FALSE(path.empty());
  std::int32_t firstAnswer = -1;
  {
    const ConnectLibrary library(path);
    ASSERT_NE(library.isInternetConnected(), nullptr) << "error " << library.error();
    // Freed at once, while the thread it started is most likely still setting up.
    firstAnswer = library.isInternetConnected()();
  }
  // The thread's own reference keeps the code in place; without it the process would die below.
  EXPECT_NE(GetModuleHandleW(path.c_str()), nullptr) << "the library was unloaded under its running thread";
  // Past a refresh, so the thread has run its loop again after the program let go.
  Sleep(2500);

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const ConnectLibrary library(path);
    ASSERT_NE(library.isInternetConnected(), nullptr) << "error " << library.error();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(library.isInternetConnected()(), firstAnswer);
    // The instance that is still loaded answers from what its thread has kept.
    EXPECT_LT(MillisecondsSince(start), kLaterCallBoundMs);
  }
}

}  // namespace
}  // namespace qlx::connect
