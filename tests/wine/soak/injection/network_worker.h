#pragma once
// One hosted-network feature object as the program builds it: its console over the Win32 runner, run
// through Wine's cmd.exe in a data folder of its own (blanks and Cyrillic in its path, as an install
// under Program Files has). The netsh that cmd finds there is the stand-in that records its arguments
// in that folder, so workers side by side never mix their records.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dumped_arguments.h"
#include "hostednet/console.h"
#include "network/hosted_network.h"
#include "observed_runner.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_command_runner.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_internet_probe.h"
#include "stand_in_answers.h"
#include "support/widgets_virtual_clock.h"

namespace qlx::soak {

// The files the stand-in uses in its working directory; the environment names them to it.
inline constexpr char kRecordFileName[] = "netsh-args.record";
inline constexpr char kAnswerFileName[] = "netsh-answer";

// Names the two files to every stand-in this process starts.
void PointStandInAtWorkerFiles();

template <typename Outcome>
struct FeatureCall {
  Outcome outcome;
  std::vector<testing::DumpedArguments> recorded;  // every netsh run of the call, in order
  std::vector<ObservedCommand> commands;           // every command the call ran, in order
};

class NetworkWorker {
 public:
  // Works in `root`\Program Files\Квиллокс\Data, made here.
  NetworkWorker(const std::string& root, const StandInAnswers& answers);

  FeatureCall<network::ConfigureOutcome> Configure(std::string_view name, std::string_view key);
  FeatureCall<network::RestartOutcome> RestartAdapter(std::string_view adapterName);

 private:
  // Empties the record and sets what the stand-in answers for the next call.
  void Prepare(const std::string& answer);
  std::vector<testing::DumpedArguments> Recorded();

  const StandInAnswers& answers_;
  platform::win32::Win32FileSystem files_;
  std::string dataDirectory_;
  platform::TerminationFlag terminating_;
  platform::win32::Win32CommandRunner runner_;
  ObservedRunner observedRunner_;
  platform::win32::Win32Clock consoleClock_;
  // The restart's pause between off and on means nothing to a stand-in; this clock lets it pass at once.
  testing::VirtualClock featureClock_;
  platform::win32::Win32InternetProbe internet_;
  hostednet::Console console_;
  network::HostedNetwork network_;
};

}  // namespace qlx::soak
