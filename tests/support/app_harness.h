#pragma once
// A whole program for native tests: an App over the headless window backend, an in-memory file system,
// the console simulator answering every command in-process, and fakes for the Internet check, the
// sounds and the host-name lookup. Tests change `host` (or run `runner.Control(...)`), create the
// windows, act as the user on them, and read the windows' properties and what the fakes recorded.
//
//   AppHarness h;                        // default simulator: Russian console, configured, stopped
//   h.host.started = true;
//   h.StartUp();                         // the nine windows and the start-up's console commands
//   h.Form1().btn4.Click();
//   EXPECT_EQ(h.Form1().btn4.Caption(), "Start");
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "host_state.h"
#include "platform/host_names.h"
#include "platform/internet_probe.h"
#ifdef _WIN32
#include "platform/win32/win32_key_digest.h"
#else
#include "platform/posix/openssl_key_digest.h"
#endif
#include "platform/sound_player.h"
#include "support/fake_internet_sharing.h"
#include "support/fake_tethering_service.h"
#include "support/fake_platform_services.h"
#include "support/hostsim_runner.h"
#include "support/recording_trace.h"
#include "support/storage_memory_file_system.h"
#include "support/widgets_headless_backend.h"

namespace qlx::testing {

// Answers from the simulator's Internet flag, as the test build of connect.dll does.
class HostInternetProbe final : public platform::InternetProbe {
 public:
  explicit HostInternetProbe(const hostsim::HostState& host) : host_(host) {}
  bool IsInternetReachable() override {
    ++calls;
    return host_.internet;
  }
  int calls = 0;

 private:
  const hostsim::HostState& host_;
};

class RecordingSoundPlayer final : public platform::SoundPlayer {
 public:
  void PlayAlias(std::string_view alias) override { played.emplace_back(alias); }
  std::vector<std::string> played;
};

class TableHostNames final : public platform::HostNameResolver {
 public:
  std::optional<std::string> LookupHostName(std::string_view ipv4) override {
    lookups.emplace_back(ipv4);
    auto it = names.find(std::string(ipv4));
    if (it == names.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string> names;
  std::vector<std::string> lookups;
};

struct AppHarnessOptions {
  hostsim::Language consoleLanguage = hostsim::Language::Russian;
  text::CodePage ansiCodePage = text::CodePage::Cp1251;
  std::optional<std::string> firstArgument;
  // Settings.ini content to start from (UTF-8 here, written in the ANSI code page); none: no file.
  std::optional<std::string> settingsText;
};

// Options that start from this settings file (none: no file) or with this first argument.
inline AppHarnessOptions WithSettings(std::optional<std::string> settingsText) {
  AppHarnessOptions options;
  options.settingsText = std::move(settingsText);
  return options;
}
inline AppHarnessOptions WithArgument(std::optional<std::string> firstArgument) {
  AppHarnessOptions options;
  options.firstArgument = std::move(firstArgument);
  return options;
}

class AppHarness {
 public:
  explicit AppHarness(AppHarnessOptions options = {});
  ~AppHarness();

  static constexpr const char* kExecutablePath = "/Quillox/Quillox.exe";
  static constexpr const char* kDataDirectory = "/Quillox/Data";
  static constexpr const char* kSettingsPath = "/Quillox/Data/Settings.ini";

  // The nine windows, creation handlers included: the main window at once; its side panel and tray
  // icon, then the other eight, from the loop's first two messages, which run here; the start-up's
  // console commands and what the first showing does are left to the message loop (posted to `ui`).
  void CreateWindows() {
    app->CreateWindows();
    ui.RunOldestPostedTask();
    ui.RunOldestPostedTask();
  }
  // The windows, then what the start-up left to the message loop, as the loop's first messages run
  // it: the program as the user first meets it.
  void StartUp() {
    CreateWindows();
    ui.RunPostedTasks();
  }
  // The system forgets the network's name and the program checks it again, as at a first start: the
  // program then sees a network it has never configured. The check runs one status command.
  void ForgetNetworkName();

  ui::TForm1& Form1() { return app->Form1(); }
  ui::TForm2& Form2() { return app->Form2(); }
  ui::TForm3& Form3() { return app->Form3(); }
  ui::TForm4& Form4() { return app->Form4(); }
  ui::TForm5& Form5() { return app->Form5(); }
  ui::TForm9& Form9() { return app->Form9(); }

  // The settings file as the program wrote it, decoded from the ANSI code page; empty when missing.
  std::string SettingsText() const;

  RecordingTrace trace;  // what the window layer reports of handlers that failed
  HeadlessBackend ui{trace};
  StorageMemoryFileSystem files;
  hostsim::HostState host;
  HostsimRunner runner;
  HostInternetProbe internet;
  RecordingSoundPlayer sounds;
  TableHostNames hostNames;
  FakeStartupList startupList;
  FakeWebClient web;
  RecordingDesktopShell shell;
  FakeInternetSharing sharing;
  FakeTetheringService tethering;
  // The system's own SHA-256: the one the program uses on each system.
#ifdef _WIN32
  platform::win32::Win32KeyDigest digest;
#else
  platform::OpenSslKeyDigest digest;
#endif
  std::optional<app::App> app;

 private:
  text::CodePage ansi_;
};

}  // namespace qlx::testing
