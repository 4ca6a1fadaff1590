#include "network_worker.h"

#include <windows.h>

#include <optional>
#include <stdexcept>

#include "platform/win32/wide_text.h"
#include "soak_data_folder.h"

namespace qlx::soak {

void PointStandInAtWorkerFiles() {
  if (!SetEnvironmentVariableW(testing::kDumpRecordVariable, platform::win32::Widen(kRecordFileName).c_str()) ||
      !SetEnvironmentVariableW(testing::kDumpAnswerVariable, platform::win32::Widen(kAnswerFileName).c_str())) {
    throw std::runtime_error("cannot name the stand-in's files in the environment");
  }
}

// The members are initialized in declaration order, and each one here relies on those before it:
// dataDirectory_ is made through files_ before the runner and console use it, so reordering the
// members in the header would hand them an empty path.
NetworkWorker::NetworkWorker(const std::string& root, const StandInAnswers& answers)
    : answers_(answers),
      dataDirectory_(MakeInstallDataFolder(files_, root)),
      runner_(dataDirectory_, terminating_),
      observedRunner_(runner_, files_, dataDirectory_),
      // Configure and RestartAdapter never ask for the Internet; the probe finds no connect.dll here.
      internet_(platform::win32::ConnectLibraryBesideProgram()),
      console_(observedRunner_, files_, consoleClock_, dataDirectory_),
      // As on a Russian system; the code pages only matter to the adapter list, which the soak never reads.
      network_(console_, internet_, featureClock_, text::CodePage::Cp866, text::CodePage::Cp1251) {}

void NetworkWorker::Prepare(const std::string& answer) {
  // A failed write throws, so a call never runs against the previous call's record or answer.
  if (!files_.WriteFile(files_.Join(dataDirectory_, kRecordFileName), "") ||
      !files_.WriteFile(files_.Join(dataDirectory_, kAnswerFileName), answer)) {
    throw std::runtime_error("cannot write the stand-in's files in " + dataDirectory_);
  }
}

std::vector<testing::DumpedArguments> NetworkWorker::Recorded() {
  const std::optional<std::string> record = files_.ReadFile(files_.Join(dataDirectory_, kRecordFileName));
  // An unreadable record gives no runs, which the report shows as nothing having reached netsh.
  return record ? testing::ReadDumpedRuns(*record) : std::vector<testing::DumpedArguments>{};
}

FeatureCall<network::ConfigureOutcome> NetworkWorker::Configure(std::string_view name, std::string_view key) {
  Prepare(answers_.configured);
  const network::ConfigureOutcome outcome = network_.Configure(name, key).outcome;
  return {outcome, Recorded(), observedRunner_.TakeCommands()};
}

FeatureCall<network::RestartOutcome> NetworkWorker::RestartAdapter(std::string_view adapterName) {
  Prepare(answers_.interfaceChanged);
  const network::RestartOutcome outcome = network_.RestartAdapter(adapterName);
  return {outcome, Recorded(), observedRunner_.TakeCommands()};
}

}  // namespace qlx::soak
