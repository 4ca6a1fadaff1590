// Wall time of one normal monitor tick (status, device list, notices) next to the time its console
// commands (and, on the Mobile hotspot, its tethering calls) took. The program runs whole, with real (hidden) windows and the real
// command runner, against the simulated console with a few connected clients; what the tick adds to
// its commands is the work the program itself does (reading output, rebuilding the list, settings).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "app/app.h"
#include "network/engine_switch.h"
#include "ui/program/program.h"
#include "bench_timing.h"
#include "platform/command_runner.h"
#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/widgets/win32_backend.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_command_runner.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_host_names.h"
#include "platform/win32/win32_desktop_shell.h"
#include "platform/win32/win32_internet_probe.h"
#include "platform/win32/win32_internet_sharing.h"
#include "platform/win32/win32_key_digest.h"
#include "platform/win32/win32_startup_list.h"
#include "platform/win32/win32_trace.h"
#include "platform/win32/win32_web_client.h"
#include "platform/win32/tethering/win32_tethering_service.h"
#include "platform/sound_player.h"
#include "state_path.h"
#include "ui/main_window/tform1.h"

namespace {

using qlx::platform::win32::Narrow;
using qlx::platform::win32::Widen;

constexpr int kDefaultTicks = 20;
constexpr int kDefaultClients = 3;
constexpr int kWarmUpTicks = 2;

using qlx::bench::Median;
using qlx::bench::NowMs;

// The real runner, timed: every command's time inside RunCommand is added up.
class TimedRunner final : public qlx::platform::CommandRunner {
 public:
  explicit TimedRunner(qlx::platform::CommandRunner& inner) : inner_(inner) {}
  qlx::platform::CommandOutcome RunCommand(std::string_view commandLine, std::string_view outputName,
                                           int showCommand) override {
    const double start = NowMs();
    const qlx::platform::CommandOutcome outcome = inner_.RunCommand(commandLine, outputName, showCommand);
    commandMs += NowMs() - start;
    ++commands;
    return outcome;
  }
  double commandMs = 0;
  int commands = 0;

 private:
  qlx::platform::CommandRunner& inner_;
};

// The real tethering service, timed the same way: every call's time on the window's side (its wait
// for the worker included) is added up.
class TimedTethering final : public qlx::platform::TetheringService {
 public:
  explicit TimedTethering(qlx::platform::TetheringService& inner) : inner_(inner) {}
  bool Available() override { return Timed([&] { return inner_.Available(); }); }
  qlx::platform::TetheringReading Read() override { return Timed([&] { return inner_.Read(); }); }
  qlx::platform::HotspotSettingsReading ReadSettings() override { return Timed([&] { return inner_.ReadSettings(); }); }
  qlx::platform::TetheringOperation Configure(const qlx::platform::HotspotSettings& settings) override {
    return Timed([&] { return inner_.Configure(settings); });
  }
  qlx::platform::TetheringOperation Start() override { return Timed([&] { return inner_.Start(); }); }
  qlx::platform::TetheringOperation Stop() override { return Timed([&] { return inner_.Stop(); }); }
  std::optional<bool> NoClientsTimeoutEnabled() override {
    return Timed([&] { return inner_.NoClientsTimeoutEnabled(); });
  }
  bool SetNoClientsTimeout(bool enabled) override { return Timed([&] { return inner_.SetNoClientsTimeout(enabled); }); }

  double callMs = 0;
  int calls = 0;

 private:
  template <typename Call>
  std::invoke_result_t<Call> Timed(Call call) {
    const double start = NowMs();
    std::invoke_result_t<Call> answer = call();
    callMs += NowMs() - start;
    ++calls;
    return answer;
  }
  qlx::platform::TetheringService& inner_;
};

// Nothing to hear in a measurement.
class SilentSounds final : public qlx::platform::SoundPlayer {
 public:
  void PlayAlias(std::string_view) override {}
};

// Runs the program's posted start-up steps (the other windows, the first console answers, the engine
// choice and the first poll) as its message loop would, until the first poll is done.
bool RunStartupSteps(qlx::ui::TForm1& form) {
  const double start = NowMs();
  constexpr double kBoundMs = 60000;
  while (!form.MonitorRanOnce()) {
    if (NowMs() - start > kBoundMs) return false;
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

bool WriteTextFile(const std::wstring& path, const std::string& bytes) {
  const qlx::platform::win32::ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return ok && written == bytes.size();
}

}  // namespace

// Optional arguments: measured ticks (20), connected clients (3), and the engine: "hosted" (the
// hosted network, through the console) or "hotspot" (Windows' Mobile hotspot on a PC whose driver has
// no hosted network, through the tethering API; the simulator's tethering library must be registered,
// as a Wine session of scripts/lib/wine-session.sh does).
int wmain(int argc, wchar_t** argv) {
  const int ticks = argc > 1 && _wtoi(argv[1]) > 0 ? _wtoi(argv[1]) : kDefaultTicks;
  const int clients = argc > 2 && _wtoi(argv[2]) >= 0 ? _wtoi(argv[2]) : kDefaultClients;
  const bool hotspot = argc > 3 && std::wstring(argv[3]) == L"hotspot";

  // A program folder of its own, with the simulator first on the path and its state beside it.
  wchar_t temp[MAX_PATH];
  const std::wstring folder = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + L"qlx-monitor-bench";
  const std::wstring data = folder + L"\\Data";
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW(data.c_str(), nullptr);
  DeleteFileW((data + L"\\Settings.ini").c_str());
  SetEnvironmentVariableW(L"HOSTSIM_STATE", (folder + L"\\hostsim.state").c_str());
  wchar_t oldPath[32767];
  const DWORD oldLength = GetEnvironmentVariableW(L"PATH", oldPath, 32767);
  const std::wstring binFolder = Widen(qlx::hostsim::WindowsPathForUnixPath(QLX_HOSTSIM_BIN_DIR));
  SetEnvironmentVariableW(L"PATH", (binFolder + L";" + std::wstring(oldPath, oldLength)).c_str());

  // The device list shown, English texts, configured: every tick runs the whole normal poll.
  if (!WriteTextFile(data + L"\\Settings.ini",
                     "[Setting]\r\nLanguage=English\r\nDevices=1\r\nAuto-update=1\r\nSound=1\r\n"
                     "[Profile]\r\nFStart=0\r\n")) {
    std::printf("cannot write the settings file\n");
    return 1;
  }

  qlx::platform::TerminationFlag terminating;
  qlx::platform::win32::Win32CommandRunner realRunner(Narrow(data), terminating);
  const std::vector<std::string> scene = [&] {
    std::vector<std::string> lines = {"hostsim reset --lang ru"};
    if (hotspot) {
      lines.insert(lines.end(), {"hostsim set supported=no", "hostsim hotspot state on"});
    } else {
      lines.emplace_back("hostsim set started=yes");
    }
    for (int i = 0; i < clients; ++i) {
      char line[96];
      std::snprintf(line, sizeof line, "hostsim client add 00:1a:2b:3c:4d:%02x 192.168.137.%d", i + 16, i + 20);
      lines.emplace_back(line);
    }
    return lines;
  }();
  for (const std::string& line : scene) {
    if (realRunner.RunCommand(line, "", 0) != qlx::platform::CommandOutcome::Completed) {
      std::printf("setting up the simulator failed at: %s\n", line.c_str());
      return 1;
    }
  }

  qlx::platform::win32::Win32FileSystem files;
  qlx::platform::win32::Win32Clock clock;
  TimedRunner runner(realRunner);
  qlx::platform::win32::Win32InternetProbe internet(
      Widen(qlx::hostsim::WindowsPathForUnixPath(QLX_HOSTSIM_CONNECT_SIM)));
  SilentSounds sounds;
  qlx::platform::win32::Win32HostNames hostNames;
  qlx::platform::win32::Win32StartupList startupList;
  qlx::platform::win32::Win32WebClient web;
  qlx::platform::win32::Win32DesktopShell shell;
  qlx::platform::win32::Win32KeyDigest digest;
  qlx::platform::win32::Win32InternetSharing sharing;
  qlx::platform::win32::tethering::Win32TetheringService realTethering(nullptr);
  TimedTethering tethering(realTethering);
  qlx::platform::win32::Win32Trace trace;
  qlx::widgets::win32::Win32Backend ui(trace);
  {
    // A hidden start: no window comes up, and the monitor's timer never fires on its own.
    qlx::app::App app(qlx::app::AppServices{files, clock, runner, internet, sounds, hostNames, startupList, web, shell, digest, sharing, tethering, ui,
                                            Narrow(folder + L"\\Quillox.exe"), qlx::text::CodePage::Cp1251,
                                            qlx::text::CodePage::Cp866, std::string("runhide")});
    app.CreateWindows();
    qlx::ui::TForm1& form = app.Form1();
    if (!RunStartupSteps(form)) {
      std::printf("the start-up did not reach its first poll within a minute\n");
      return 1;
    }
    form.tmr1.SetEnabled(false);
    if (hotspot != (form.Owner().Network().Kind() == qlx::network::Engine::MobileHotspot)) {
      std::printf("the program chose the other engine: is the tethering library registered?\n");
      return 1;
    }

    std::vector<double> tickMs;
    std::vector<double> commandMs;
    int commandsPerTick = 0;
    int tetheringCallsPerTick = 0;
    for (int tick = -kWarmUpTicks; tick < ticks; ++tick) {
      runner.commandMs = 0;
      runner.commands = 0;
      tethering.callMs = 0;
      tethering.calls = 0;
      const double start = NowMs();
      form.tmr1Timer();
      const double elapsed = NowMs() - start;
      if (tick < 0) continue;
      tickMs.push_back(elapsed);
      commandMs.push_back(runner.commandMs + tethering.callMs);
      commandsPerTick = runner.commands;
      tetheringCallsPerTick = tethering.calls;
    }
    if (form.lv1.RowCount() != clients) {
      std::printf("the device list has %d rows, %d expected\n", form.lv1.RowCount(), clients);
      return 1;
    }

    double tickSum = 0;
    double commandSum = 0;
    for (int i = 0; i < ticks; ++i) {
      tickSum += tickMs[static_cast<size_t>(i)];
      commandSum += commandMs[static_cast<size_t>(i)];
    }
    std::printf("engine: %s\n", hotspot ? "Mobile hotspot" : "hosted network");
    std::printf("ticks: %d measured after %d warm-up, %d clients, %d commands and %d tethering calls a tick\n",
                ticks, kWarmUpTicks, clients, commandsPerTick, tetheringCallsPerTick);
    std::printf("tick wall time median:        %8.2f ms (min %.2f, max %.2f)\n", Median(tickMs),
                *std::min_element(tickMs.begin(), tickMs.end()), *std::max_element(tickMs.begin(), tickMs.end()));
    std::printf("commands and calls median:    %8.2f ms\n", Median(commandMs));
    std::printf("ratio over all ticks: %.3f (target <= 1.05)\n", tickSum / commandSum);
  }
  realRunner.RunCommand("hostsim reset", "", 0);
  return 0;
}
