/*
 * Builds the whole program for tests: the simulated host from the chosen console language, the
 * runner and Internet probe over that host, an optional settings file encoded in the ANSI code
 * page, then the App from services that refer to the harness's own members. The settings text is
 * read back by decoding the file, and ForgetNetworkName drives the name check.
 */
#include "support/app_harness.h"

#include "network/hosted_network.h"

#include "text/code_page.h"
#include "ui/main_window/tform1.h"

namespace qlx::testing {

namespace {

hostsim::HostState InitialHost(const AppHarnessOptions& options) {
  return hostsim::DefaultState(options.consoleLanguage);
}

}  // namespace

// Members start in declaration order, so `files`, `ui` and `host` already exist when `runner` and
// `internet` take them.
AppHarness::AppHarness(AppHarnessOptions options)
    : host(InitialHost(options)),
      runner(files, kDataDirectory, host, ui.Clock()),
      internet(host),
      ansi_(options.ansiCodePage) {
  files.MakeDirectory("/Quillox");
  if (options.settingsText) {
    files.MakeDirectory(kDataDirectory);
    files.Put(kSettingsPath, text::EncodeFromUtf8(*options.settingsText, ansi_));
  }
  app::AppServices services{files, ui.Clock(), runner, internet, sounds, hostNames, startupList, web, shell, digest, sharing, tethering, ui,
                            kExecutablePath, ansi_,
                            options.consoleLanguage == hostsim::Language::Russian ? text::CodePage::Cp866
                                                                                  : text::CodePage::Cp437,
                            options.firstArgument};
  app.emplace(std::move(services));
}

// Destroys the App explicitly, before the fakes and file system it was given.
AppHarness::~AppHarness() { app.reset(); }

std::string AppHarness::SettingsText() const {
  const std::optional<std::string> bytes = files.Content(kSettingsPath);
  return bytes ? text::DecodeToUtf8(*bytes, ansi_) : std::string();
}

void AppHarness::ForgetNetworkName() {
  // With `configured` cleared, the start-up check sees a network never set up.
  host.configured = false;
  app->Network().StartUp(/*checkName=*/true);
}

}  // namespace qlx::testing
