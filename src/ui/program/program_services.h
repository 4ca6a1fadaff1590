#pragma once
// The operating-system services the program works through. The Windows entry hands in the real ones;
// a test builds the program over fakes and the headless window backend.
#include <optional>
#include <string>

#include "text/code_page.h"

namespace qlx::platform {
class Clock;
class CommandRunner;
class DesktopShell;
class FileSystem;
class HostNameResolver;
class InternetProbe;
class InternetSharingService;
class KeyDigest;
class SoundPlayer;
class StartupList;
class TetheringService;
class WebClient;
}  // namespace qlx::platform

namespace qlx::widgets {
class Backend;
}

namespace qlx::ui {

struct ProgramServices {
  platform::FileSystem& files;
  platform::Clock& clock;
  platform::CommandRunner& commands;
  platform::InternetProbe& internet;
  platform::SoundPlayer& sounds;
  platform::HostNameResolver& hostNames;
  // The machine-wide start-up list, the web client of the version check, the browser and keyboard
  // layout, and the digest of the network key.
  platform::StartupList& startupList;
  platform::WebClient& web;
  platform::DesktopShell& shell;
  platform::KeyDigest& digest;
  // The system's Internet connection sharing.
  platform::InternetSharingService& sharing;
  // Windows' Mobile hotspot.
  platform::TetheringService& tethering;
  widgets::Backend& ui;
  // Full path of the running executable; the data folder lies beside it.
  std::string executablePath;
  // The system's ANSI code page: the settings file is written in it.
  text::CodePage ansiCodePage = text::CodePage::Cp1252;
  // The system's OEM code page: console output is written in it (866 on a Russian system).
  text::CodePage oemCodePage = text::CodePage::Cp437;
  // The first command-line argument, as the runtime parsed it; nothing when there is none.
  std::optional<std::string> firstArgument;
  // The Windows folder (GetWindowsDirectory); the system icon library lies under it. Empty when
  // unknown, and then the program's own pictures stand in.
  std::string windowsFolder = {};
};

}  // namespace qlx::ui
