// The kill soak: a writer program applies settings write batches through the program's store over
// the Win32 file system, two known contents in turn, and is killed with TerminateProcess at a random
// moment, COUNT times. After each kill the file must hold exactly one of the two contents (bytes and
// parsed values), and the next batch must succeed and leave the file read-only. Prints how many kills
// left damage, and the details of each.
//
//   settings_kill_soak COUNT [--seed S]
//
// Exit code 0 when no kill left damage, 1 when one did, 2 when the soak could not run.
#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/win32/win32_file_system.h"
#include "settings_contents.h"
#include "settings_file_state.h"
#include "soak_data_folder.h"
#include "soak_console.h"
#include "support/temp_dir.h"
#include "support/win32/search_path.h"
#include "writer_killer.h"

namespace qlx::soak {
namespace {

// Kills land up to this long after the writer's first batch: many batches' worth under Wine, so that
// the moments spread over every step of a batch.
constexpr std::uint32_t kLatestKillUs = 50000;

struct KillTally {
  int damaged = 0;
  std::array<int, 2> content{};  // the file held content 0 or 1 after the kill
  int writable = 0;              // the kill came between the attribute's clearing and its setting again
  int leftovers = 0;             // files left beside the settings file
  int changedAfterKill = 0;      // a second look at once found the file otherwise
  std::vector<long> batches;     // per kill, the batches the writer finished before it
  double extraBatches = 0;       // batches finished after the first, over all kills
  double delayMs = 0;            // over all kills
};

// "fewest to most (median M)" of the batches per kill.
std::string BatchSpread(std::vector<long> batches) {
  if (batches.empty()) return "none";
  std::sort(batches.begin(), batches.end());
  return std::to_string(batches.front()) + " to " + std::to_string(batches.back()) + " (median " +
         std::to_string(batches[batches.size() / 2]) + ")";
}

class KillSoak {
 public:
  KillSoak(const std::string& folder, std::uint32_t seed)
      : path_(folder + "\\Settings.ini"),
        store_(files_, path_, kSettingsPage),
        killer_(testing::ProgramFolder() + L"\\settings_kill_writer.exe", path_),
        contents_{ContentBytes(0), ContentBytes(1)},
        random_(seed) {}

  // The starting file, then content 0 through a batch, as the program would have left it.
  bool Prepare() {
    if (!files_.WriteFile(path_, StartingSettingsBytes())) return false;
    return NextBatch(0, "the first batch: ");
  }

  void Kill(int number) {
    damagedNow_ = false;
    const std::uint32_t delayUs = std::uniform_int_distribution<std::uint32_t>(0, kLatestKillUs)(random_);
    // The writer's first batch changes the file: it starts from the content the file does not hold.
    const KillResult kill = killer_.RunAndKill(1 - held_, delayUs);
    const std::string label = "KILL " + std::to_string(number) + " (" + std::to_string(delayUs) + " us): ";
    if (kill.end == KillResult::End::Killed) {
      tally_.batches.push_back(kill.batches);
      tally_.extraBatches += static_cast<double>(kill.batches - 1);
      tally_.delayMs += delayUs / 1000.0;
    } else {
      Damage(label + (kill.end == KillResult::End::EndedByItself
                          ? "the writer ended by itself with exit code " + std::to_string(kill.exitCode)
                          : kill.failure));
    }
    const SettingsFileState state = InspectSettingsFile(files_, path_);
    const SettingsFileState again = InspectSettingsFile(files_, path_);
    if (!(again == state)) ++tally_.changedAfterKill;
    const ContentVerdict verdict = JudgeContent(state, contents_);
    const ContentVerdict second = JudgeContent(again, contents_);
    if (!verdict.content || !second.content) {
      Damage(label + "DAMAGED: " + (verdict.content ? second.damage : verdict.damage));
    } else {
      ++tally_.content[static_cast<size_t>(*verdict.content)];
    }
    if (state.readOnly == false) ++tally_.writable;
    if (!state.others.empty()) ++tally_.leftovers;
    // The next batch must work from whatever the kill left, and leave the file as the program wants it.
    const int next = second.content ? 1 - *second.content : 0;
    NextBatch(next, "KILL " + std::to_string(number) + ", the next batch: ");
    if (damagedNow_) ++tally_.damaged;
  }

  const KillTally& tally() const { return tally_; }

 private:
  bool NextBatch(int content, const std::string& label) {
    try {
      WriteContent(store_, content);
    } catch (const storage::SettingsError& failure) {
      return Damage(label + "failed: " + failure.what());
    }
    const SettingsFileState state = InspectSettingsFile(files_, path_);
    const ContentVerdict verdict = JudgeContent(state, contents_);
    if (verdict.content != content) {
      return Damage(label + "the file does not hold what it wrote: " +
                    (verdict.content ? "content " + std::to_string(*verdict.content) : verdict.damage));
    }
    if (state.readOnly != true) return Damage(label + "the file is left without its read-only attribute");
    if (!state.others.empty()) return Damage(label + "left " + Quoted(state.others.front()) + " beside the file");
    held_ = content;
    return true;
  }

  // Prints what is wrong; the kill counts as damaging once, however many things went wrong.
  bool Damage(const std::string& details) {
    damagedNow_ = true;
    PrintLine(details);
    return false;
  }

  platform::win32::Win32FileSystem files_;
  std::string path_;
  storage::SettingsStore store_;
  WriterKiller killer_;
  std::array<std::string, 2> contents_;
  std::mt19937 random_;
  int held_ = 0;
  bool damagedNow_ = false;
  KillTally tally_;
};

int Run(const SoakArguments& arguments) {
  const testing::TempDir root;
  platform::win32::Win32FileSystem files;
  KillSoak soak(MakeInstallDataFolder(files, root.path()), arguments.seed);
  if (!soak.Prepare()) {
    PrintError("settings kill soak: the starting file cannot be written");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= arguments.count; ++kill) soak.Kill(kill);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const KillTally& t = soak.tally();
  PrintLine("settings kill soak: " + std::to_string(arguments.count) + " kills of the writer (seed " +
            std::to_string(arguments.seed) + ", within " + std::to_string(kLatestKillUs) + " us of its first batch), " +
            std::to_string(static_cast<int>(elapsed.count() + 0.5)) + " s");
  PrintLine("damaged: " + std::to_string(t.damaged) + " of " + std::to_string(arguments.count));
  PrintLine("after the kill the file held content 0: " + std::to_string(t.content[0]) +
            ", content 1: " + std::to_string(t.content[1]));
  PrintLine("killed with the file writable (inside a batch): " + std::to_string(t.writable) +
            "; with a file left beside it: " + std::to_string(t.leftovers) +
            "; the next batch restored both every time unless listed above");
  PrintLine("changed between two looks right after the kill: " + std::to_string(t.changedAfterKill));
  const double pace = t.delayMs > 0 ? t.extraBatches / t.delayMs : 0;
  PrintLine("batches the writer finished before its kill: " + BatchSpread(t.batches) + ", about " +
            std::to_string(static_cast<int>(pace * 1000 + 0.5)) + " per second");
  return t.damaged == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qlx::soak

int wmain(int argc, wchar_t** argv) {
  return qlx::soak::RunSoakProgram(argc, argv, "settings kill soak", "settings_kill_soak COUNT [--seed S]",
                                   qlx::soak::Run);
}
