// The settings dialog's "Check new version" against a home page served on this machine: the
// download window names the version the page announces; the browser's "navigation cancelled" page and
// an answer that comes too late show nothing and leave the button up; a refused connection and an
// Internet reported unreachable each get their balloon, and the latter sends no request at all.
// Libraries planted beside the program under the names of system libraries it uses (winmm, wininet,
// bcrypt) are never loaded: not at the start, not by the clips, not by the check.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/build_paths.h"
#include "e2e/support/local_web_server.h"
#include "e2e/support/screenshot_file.h"
#include "e2e/support/settings_dialog_scenario.h"
#include "hostednet/cmd_quote.h"
#include "platform/win32/wide_text.h"
#include "settings/version/version_check.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using ui::Language;

constexpr const char* kName = "Office";
constexpr const char* kKey = "Office2024";
constexpr const char* kKeyDigest = "074a159c33cd037f0193b30a7d30673d288bb36c7ab034b3f6f8c09b665da206";

std::string PageOf(const std::vector<std::string>& lines) {
  std::string page;
  for (const std::string& line : lines) page += line + "\r\n";
  return page;
}

// The release notes announce 3.4 first; older notes further down must not win.
const std::string kReleasePage = PageOf({
    "<!DOCTYPE html>",
    "<html lang=\"ru\">",
    "<head>",
    "<meta charset=\"utf-8\">",
    "<title>Quillox</title>",
    "</head>",
    "<body>",
    "<h1>Quillox</h1>",
    "<p>Новая версия программы.</p>",
    "<p>Особенности версии 3.4:</p>",
    "<ul><li>Быстрее</li></ul>",
    "<p>Особенности версии 3.3:</p>",
    "</body>",
    "</html>",
});

// What the browser component shows when it cancelled a navigation: line 10 is its title. It carries a
// version line too, so that only the title keeps the window shut.
const std::string kCancelledPage = PageOf({
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
    "<html>",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
    "<style>",
    "body { font-family: Tahoma; }",
    "</style>",
    "<script>",
    "</script>",
    "        <title>Переходы отменены</title>",
    "</head>",
    "<body>",
    "<p>Особенности версии 9.9:</p>",
    "</body>",
    "</html>",
});

// How long the dialog's answers are timed during a check that lasts until its deadline.
constexpr unsigned kAnswerWatchMs = 7000;
static_assert(kAnswerWatchMs < static_cast<unsigned>(settings::kVersionCheckDeadlineMs));

// One answer later than the check waits.
constexpr unsigned kLateAnswerMs = 3000;
static_assert(kLateAnswerMs > static_cast<unsigned>(settings::kVersionCheckTimeoutMs));

class VersionCheck : public SettingsDialogScenario {
 protected:
  // The program points its check at the server, configured, with the monitor off; returns the settings
  // dialog opened from the main window.
  std::string LaunchAndOpenSettings() {
    host->Control({"reset", "--lang", "en"});
    host->Control({"configure", "--ssid", std::string(hostednet::kNetworkNamePrefix) + kName, "--key", kKey});
    program->WriteSettings(std::string("[Setting]\r\nLanguage=English\r\nDevices=1\r\nAuto-update=0\r\nHomePage=") +
                           server_.Address() + "\r\n[Profile]\r\nFStart=0\r\nEdit=1\r\nSSID=" + kName +
                           "\r\nPas=" + kKeyDigest + "\r\n");
    PlantLibraries();
    quillox_ = &Launch();
    const std::string window = WaitForMainWindow(*quillox_);
    if (window.empty()) return {};
    Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--hwnd", window});
    return OpenSettings(*quillox_, window, Language::English, true);
  }

  // A library of each name beside the program. Wine loads its own copy of a system library whatever
  // lies beside a program; this scenario's entry names these three "native, then built-in" for Wine
  // (tests/e2e/CMakeLists.txt), so that Wine searches as Windows does and a program that looked beside
  // itself would load the planted one (and, finding none of its functions there, show no window).
  void PlantLibraries() {
    for (const char* name : kPlantedNames) {
      std::error_code error;
      std::filesystem::copy_file(platform::win32::Widen(PlantedLibrary()),
                                 platform::win32::Widen(program->Folder() + "\\" + name + ".dll"), error);
      ASSERT_FALSE(error) << "cannot plant " << name;
    }
  }
  // The planted libraries that were loaded.
  std::vector<std::string> PlantedLibrariesLoaded() const {
    std::vector<std::string> loaded;
    for (const char* name : kPlantedNames) {
      std::error_code error;
      if (std::filesystem::exists(platform::win32::Widen(program->Folder() + "\\" + name + ".dll.loaded"), error)) {
        loaded.push_back(name);
      }
    }
    return loaded;
  }
  static constexpr const char* kPlantedNames[] = {"winmm", "wininet", "bcrypt"};

  // The colour in the check button's face, near its top left corner, away from its caption: the
  // button fills its face with the light 3-D colour only while it is down.
  COLORREF ButtonFace(const std::string& button) {
    const std::string file = program->Folder() + "\\button.bmp";
    Ask({"screenshot", "--hwnd", button, "--client", "--file", file});
    const std::optional<Screenshot> shot = Screenshot::Read(file);
    EXPECT_TRUE(shot.has_value()) << "cannot read " << file;
    return shot ? shot->At(3, 3) : CLR_INVALID;
  }

  // Whether the button's face shows `colour` within a moment: the button is repainted after its
  // state changes, when the dialog next has time.
  bool ButtonFaceBecomes(const std::string& button, COLORREF colour) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      if (ButtonFace(button) == colour) return true;
      Sleep(100);
    }
    return false;
  }

  // Waits until the check has finished with the request it was expected to send: the button is up
  // again once the check is over.
  void WaitForCheckToEnd(const std::string& button, COLORREF faceUp, int requests) {
    EXPECT_TRUE(server_.WaitForRequests(requests, 20000)) << "the request did not arrive";
    EXPECT_TRUE(ButtonFaceBecomes(button, faceUp)) << "the check did not end";
  }

  // A balloon's record as the driver lists it, from its title on.
  static std::string Balloon(const ui::LanguageText& title, const ui::LanguageText& text) {
    std::string record(1, '\t');
    record.append(title.english);
    record.push_back('\t');
    record.append(text.english);
    return record;
  }

  LocalWebServer server_;
  RunningProgram* quillox_ = nullptr;
};

TEST_F(VersionCheck, ShowsTheAnnouncedVersionOrNothingOrABalloon) {
  ASSERT_TRUE(server_.Listening());
  server_.Serve(kReleasePage);
  const std::string dialog = LaunchAndOpenSettings();
  ASSERT_FALSE(dialog.empty());
  const std::string button = ControlByCaption(dialog, ui::WindowName::TForm3, "btn1", Language::English, "QuilloxPanel");
  const COLORREF faceUp = ButtonFace(button);
  ASSERT_NE(faceUp, GetSysColor(COLOR_3DLIGHT)) << "the button's up and down faces look alike";

  // No Internet: a balloon says so and nothing is asked of the server.
  host->Control({"set", "internet=no"});
  ClickFlatButton(button);
  Ask({"wait", "--timeout", "20000", "--contains",
       Balloon(ui::shown::update::kNoInternetTitle, ui::shown::update::kNoInternetText), "balloons"});
  EXPECT_EQ(server_.Requests(), 0);
  host->Control({"set", "internet=yes"});

  // The download window names the version the release notes announce.
  const std::string downloadCaption = CaptionOf(ui::WindowName::TForm8, std::string(ui::kWindowItself), Language::English);
  ClickFlatButton(button);
  Ask({"wait", "--timeout", "20000", "--equals", "1", "visible", "--pid", quillox_->PidText(), "--caption",
       downloadCaption});
  const std::string download = Ask({"find", "--pid", quillox_->PidText(), "--caption", downloadCaption});
  EXPECT_EQ(Driver({"find", "--hwnd", download, "--child-text", std::string(ui::kDownloadTitlePrefix) + "3.4"}).exitCode, 0)
      << "the download window reads: " << Ask({"children", "--hwnd", download});
  EXPECT_EQ(server_.Requests(), 1);
  // The check still runs while the window is open: the button shows down.
  EXPECT_TRUE(ButtonFaceBecomes(button, GetSysColor(COLOR_3DLIGHT))) << "the button is not down during the check";
  Ask({"close", "--hwnd", download, "--post"});
  Ask({"wait", "--timeout", "10000", "--equals", "0", "visible", "--hwnd", download});
  EXPECT_TRUE(ButtonFaceBecomes(button, faceUp)) << "the button stays down after the download window";

  // The cancelled-navigation page shows nothing.
  server_.Serve(kCancelledPage);
  ClickFlatButton(button);
  WaitForCheckToEnd(button, faceUp, 2);
  EXPECT_EQ(Ask({"visible", "--hwnd", download}), "0");
  EXPECT_TRUE(ButtonFaceBecomes(button, faceUp));

  // An answer later than the check waits shows nothing either, and the button comes up.
  server_.Serve(kReleasePage, kLateAnswerMs);
  ClickFlatButton(button);
  WaitForCheckToEnd(button, faceUp, 3);
  // Still nothing once the late answer is out: a check that waited for it would show it by now.
  EXPECT_TRUE(server_.WaitForAnswers(3, kLateAnswerMs + 5000));
  Ask({"text", "--hwnd", button});
  EXPECT_EQ(Ask({"visible", "--hwnd", download}), "0");
  EXPECT_TRUE(ButtonFaceBecomes(button, faceUp)) << "the button stays down after the time-out";

  // Nobody listening: the connection error's balloon.
  server_.Stop();
  ClickFlatButton(button);
  Ask({"wait", "--timeout", "20000", "--contains",
       Balloon(ui::shown::update::kConnectionErrorTitle, ui::shown::update::kConnectionErrorText), "balloons"});
  EXPECT_EQ(Ask({"visible", "--hwnd", download}), "0");
  EXPECT_TRUE(ButtonFaceBecomes(button, faceUp));

  EXPECT_EQ(PlantedLibrariesLoaded(), std::vector<std::string>{});
}

TEST_F(VersionCheck, APageThatDripsInIsGivenUpAtTheDeadlineWhileTheWindowAnswers) {
  ASSERT_TRUE(server_.Listening());
  // One byte a second: the receive time-out never runs out, the page would take minutes.
  server_.ServeDripping(kReleasePage, 1000);
  const std::string dialog = LaunchAndOpenSettings();
  ASSERT_FALSE(dialog.empty());
  const std::string button = ControlByCaption(dialog, ui::WindowName::TForm3, "btn1", Language::English, "QuilloxPanel");
  const COLORREF faceUp = ButtonFace(button);

  ClickFlatButton(button);
  ASSERT_TRUE(server_.WaitForRequests(1, 20000)) << "the request did not arrive";
  const ULONGLONG asked = GetTickCount64();
  // Other programs' messages are answered while the page drips in.
  ExpectAnswersWithinASecond(dialog, kAnswerWatchMs, "of the settings dialog during the check");

  Ask({"wait", "--timeout", "20000", "--contains",
       Balloon(ui::shown::update::kConnectionErrorTitle, ui::shown::update::kConnectionErrorText), "balloons"});
  const ULONGLONG ended = GetTickCount64() - asked;
  std::cout << "the check ended " << ended << " ms after the request arrived\n";
  // Not before the deadline, since bytes kept coming, and not long after it (Wine's tray shows a balloon
  // two seconds after it was asked for).
  EXPECT_GE(ended, static_cast<ULONGLONG>(settings::kVersionCheckDeadlineMs) - 1500);
  EXPECT_LT(ended, static_cast<ULONGLONG>(settings::kVersionCheckDeadlineMs) + 6000);
  EXPECT_TRUE(ButtonFaceBecomes(button, faceUp)) << "the button stays down after the deadline";
}

}  // namespace
}  // namespace qlx::e2e
