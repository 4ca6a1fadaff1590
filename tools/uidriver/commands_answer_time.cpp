// answer-time: how long a window takes to answer a message sent to it from this process, sampled
// again and again for a while. A thread that handles no messages shows as one long answer: Windows
// marks its windows "Not Responding" once that passes 5 s.
#include <algorithm>
#include <string>

#include "command.h"
#include "driver_error.h"
#include "window_target.h"

namespace qlx::uidriver {
namespace {

constexpr std::int64_t kDefaultSamplingMs = 5000;
constexpr std::int64_t kDefaultPauseMs = 50;
// A slow answer is what is measured, so it is waited for much longer than other commands wait.
constexpr UINT kDefaultAnswerLimitMs = 120000;

double MillisecondsSince(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

std::string Whole(double ms) { return std::to_string(static_cast<long long>(ms + 0.5)); }

void MeasureAnswerTime(const ParsedArgs& args, std::string& out) {
  const std::int64_t samplingMs = args.Number("--for", kDefaultSamplingMs);
  const std::int64_t pauseMs = args.Number("--every", kDefaultPauseMs);
  if (samplingMs < 1 || pauseMs < 0 || pauseMs > samplingMs) {
    throw UsageError("--for must be at least 1 ms and --every between 0 and --for");
  }
  const UINT limitMs = args.Has("--timeout") ? TimeoutOf(args) : kDefaultAnswerLimitMs;
  HWND window = ResolveTarget(ReadTarget(args), limitMs);

  LARGE_INTEGER frequency;
  LARGE_INTEGER began;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&began);
  int answers = 0;
  double worst = 0;
  double total = 0;
  do {
    LARGE_INTEGER sent;
    QueryPerformanceCounter(&sent);
    SendOrFail(window, WM_NULL, 0, 0, limitMs);
    const double took = MillisecondsSince(sent, frequency);
    ++answers;
    worst = std::max(worst, took);
    total += took;
    Sleep(static_cast<DWORD>(pauseMs));
  } while (MillisecondsSince(began, frequency) < static_cast<double>(samplingMs));

  out += "answers " + std::to_string(answers) + "\n";
  out += "worst " + Whole(worst) + "\n";
  out += "mean " + Whole(total / answers) + "\n";
}

}  // namespace

void AddAnswerTimeCommand(std::vector<Command>& commands) {
  commands.push_back({"answer-time",
                      "WINDOW [--for MS] [--every MS] [--timeout MS]",
                      "sends the window WM_NULL every MS (50) for MS (5000) and prints the number of answers and the "
                      "worst and mean answer time in ms; each answer is waited for up to --timeout (120000)",
                      false,
                      true,
                      0,
                      {{"--for", true}, {"--every", true}, {"--timeout", true}},
                      MeasureAnswerTime});
}

}  // namespace qlx::uidriver
