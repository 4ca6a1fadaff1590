// Prints how long IsInternetConnected takes, as the window thread calls it at every status check,
// against the 50 ms the window thread can afford: the first call of a library instance, and the
// calls after it, for callers with and without COM.
#include <windows.h>
#include <objbase.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <thread>
#include <vector>

#include "connect_library.h"
#include "network_list.h"

namespace {

// Each caller counts as within bound only if both its first call and its slowest later call stay
// below this value, and the exit code at the end depends on every caller doing so.
constexpr double kBoundMs = 50.0;

enum class CallerCom { kNone, kSingleThreaded, kMultiThreaded };

// laterMs is sorted by Measure once the calls are done, so Percentile and back() can read it as it
// is; answer holds the first call's result, and answersAgree turns false when any later call
// returns something else.
struct Timings {
  double firstMs = 0;
  std::vector<double> laterMs;  // sorted
  int answer = 0;
  bool answersAgree = true;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Makes calls + 1 calls on a fresh thread that enters the chosen apartment first: call 0 alone
// goes to firstMs and answer, the rest to laterMs, so 1000 calls leave 1000 later timings. Sorting
// happens only after join, once the thread has stopped writing.
Timings Measure(qlx::connect::IsInternetConnectedProc isInternetConnected, CallerCom com, int calls) {
  Timings timings;
  std::thread caller([&] {
    if (com == CallerCom::kSingleThreaded) CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (com == CallerCom::kMultiThreaded) CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    for (int i = 0; i <= calls; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const int answer = isInternetConnected();
      const double took = MillisecondsSince(start);
      if (i == 0) {
        timings.firstMs = took;
        timings.answer = answer;
      } else {
        timings.laterMs.push_back(took);
        if (answer != timings.answer) timings.answersAgree = false;
      }
    }
    // Pairs with the CoInitializeEx above; a kNone caller entered no apartment, so it has nothing
    // to leave.
    if (com != CallerCom::kNone) CoUninitialize();
  });
  caller.join();
  std::sort(timings.laterMs.begin(), timings.laterMs.end());
  return timings;
}

// Times one part of the work on a thread in the multithreaded apartment, as the library's thread
// does it, to show what the calls no longer pay for.
std::vector<double> TimePart(const std::function<void()>& part, int calls) {
  std::vector<double> times;
  std::thread worker([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    for (int i = 0; i < calls; ++i) {
      const auto start = std::chrono::steady_clock::now();
      part();
      times.push_back(MillisecondsSince(start));
    }
    CoUninitialize();
  });
  worker.join();
  std::sort(times.begin(), times.end());
  return times;
}

// Rounds fraction * (n - 1) to the nearest index, so for 1000 values the median is element 500
// (499.5 + 0.5) and p95 is element 949 (949.05 + 0.5); the min clamps the index to the last
// element, and an empty vector gives 0.
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

// Reads sorted.back(), so the vector must not be empty: TimePart results hold partCalls (at least
// 1) entries, and main checks askKept before calling this.
void PrintPart(const char* name, const std::vector<double>& sorted) {
  std::printf("    %-44s | median %8.3f ms | p95 %8.3f ms | worst %8.3f ms\n", name, Percentile(sorted, 0.5),
              Percentile(sorted, 0.95), sorted.back());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // At least 1, so laterMs is never empty and back() below has an element; text that is not a
  // number parses as 0 and becomes 1.
  const int calls = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 1000;
  const std::wstring original = qlx::connect::BesideProgram(L"connect.dll");

  struct Setup {
    const char* name;
    CallerCom com;
  };
  const Setup setups[] = {
      {"caller thread in an STA (the window thread)", CallerCom::kSingleThreaded},
      {"caller thread without COM", CallerCom::kNone},
      {"caller thread in the MTA", CallerCom::kMultiThreaded},
  };
  std::printf("IsInternetConnected: a first call and %d later calls per caller, each caller with a library\n"
              "instance of its own; bound %.0f ms\n",
              calls, kBoundMs);
  bool allWithin = true;
  for (const Setup& setup : setups) {
    // A copy under a fresh name is a new instance, so its first call really is the first.
    const qlx::connect::ConnectLibrary library(qlx::connect::CopyUnderFreshName(original));
    // A null procedure means the copy could not be made or loaded; the program then exits with 2,
    // apart from the 1 it uses for a caller over bound.
    if (library.isInternetConnected() == nullptr) {
      std::printf("connect.dll beside the program could not be copied and loaded (error %lu)\n",
                  static_cast<unsigned long>(library.error()));
      return 2;
    }
    const Timings t = Measure(library.isInternetConnected(), setup.com, calls);
    // laterMs is sorted, so its last element is the slowest later call.
    const double worst = t.laterMs.back();
    const bool within = worst < kBoundMs && t.firstMs < kBoundMs;
    allWithin = allWithin && within;
    std::printf("%-45s answer %d%s\n", setup.name, t.answer, t.answersAgree ? "" : " (answers differed)");
    std::printf("    first %.3f ms | later: median %.4f ms | p95 %.4f ms | worst %.4f ms | %s\n", t.firstMs,
                Percentile(t.laterMs, 0.5), Percentile(t.laterMs, 0.95), worst,
                within ? "within bound" : "OVER BOUND");
  }

  // The part timings repeat at most 50 times however many calls were asked for.
  const int partCalls = std::min(calls, 50);
  const std::vector<double> openAndAsk = TimePart(
      [] {
        const auto list = qlx::connect::NetworkList::Open();
        if (list != nullptr) static_cast<void>(list->Connectivity());
      },
      partCalls);
  // One list opened once and asked again each time, against openAndAsk, which opens a new list for
  // every question.
  std::vector<double> askKept;
  std::thread keeper([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
      const auto list = qlx::connect::NetworkList::Open();
      // If Open gives null, the loop never runs, and askKept stays empty so its line is left out
      // below.
      for (int i = 0; list != nullptr && i < partCalls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        static_cast<void>(list->Connectivity());
        askKept.push_back(MillisecondsSince(start));
      }
    }
    CoUninitialize();
  });
  keeper.join();
  std::sort(askKept.begin(), askKept.end());
  const std::vector<double> connectedState = TimePart(
      [] {
        DWORD flags = 0;
        static_cast<void>(InternetGetConnectedState(&flags, 0));
      },
      partCalls);
  std::printf("the work the library's thread does, %d times each, in the MTA:\n", partCalls);
  PrintPart("Network List Manager created and asked", openAndAsk);
  if (!askKept.empty()) PrintPart("kept Network List Manager asked again", askKept);
  PrintPart("InternetGetConnectedState (first-call fallback)", connectedState);
  // 0 only when every caller stayed within bound, otherwise 1.
  return allWithin ? 0 : 1;
}
