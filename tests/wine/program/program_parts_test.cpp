// The entry's own pieces under Wine: what it takes from the command line and the system, and how it
// asks connect.dll about the Internet.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/win32/command_line.h"
#include "app/win32/startup_failure_box.h"
#include "app/win32/system_code_pages.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_internet_probe.h"
#include "state_file.h"
#include "state_path.h"

namespace qlx::platform::win32 {
namespace {

TEST(FirstArgument, IsTheSecondWordAsTheSystemSplitsTheLine) {
  struct Case {
    const wchar_t* line;
    std::optional<std::string> first;
  };
  const Case cases[] = {
      {L"Quillox.exe", std::nullopt},
      {L"Quillox.exe   ", std::nullopt},
      {L"", std::nullopt},
      {L"Quillox.exe runhide", "runhide"},
      // Only the first argument counts; the others are not carried along.
      {L"Quillox.exe runhide second third", "runhide"},
      {L"Quillox.exe RUNHIDE", "RUNHIDE"},
      // Quotes around the argument and around a program path with blanks are removed.
      {L"\"C:\\Program Files\\Quillox\\Quillox.exe\" \"run hide\" x", "run hide"},
      {L"Quillox.exe \"\"", ""},
      {L"Quillox.exe \\\"quoted\\\"", "\"quoted\""},
      // Text beyond ASCII arrives as UTF-8.
      {L"Quillox.exe \x0441\x043A\x0440\x044B\x0442\x044C", "скрыть"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstArgumentOf(c.line), c.first) << Narrow(c.line);
  }
  EXPECT_EQ(FirstArgumentOf(nullptr), std::nullopt);
}

TEST(SystemCodePages, PagesWithoutATableFallBack) {
  struct Case {
    unsigned number;
    text::CodePage fallback;
    text::CodePage expected;
  };
  const Case cases[] = {
      {1251, text::CodePage::Cp1252, text::CodePage::Cp1251},
      {1252, text::CodePage::Cp1252, text::CodePage::Cp1252},
      {866, text::CodePage::Cp437, text::CodePage::Cp866},
      {437, text::CodePage::Cp437, text::CodePage::Cp437},
      {65001, text::CodePage::Cp1252, text::CodePage::Cp1252},  // UTF-8 as the ANSI page
      {850, text::CodePage::Cp437, text::CodePage::Cp437},      // Western European OEM
      {0, text::CodePage::Cp437, text::CodePage::Cp437},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePageOrFallback(c.number, c.fallback), c.expected) << c.number;
  }
  // Whatever this system reports, the program gets a page it has a table for.
  EXPECT_EQ(SystemAnsiCodePage(), CodePageOrFallback(GetACP(), text::CodePage::Cp1252));
  EXPECT_EQ(SystemOemCodePage(), CodePageOrFallback(GetOEMCP(), text::CodePage::Cp437));
}

TEST(StartupFailureLanguage, RussianOnlyForARussianInterface) {
  struct Case {
    LANGID language;
    app::MessageLanguage expected;
  };
  const Case cases[] = {
      {MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), app::MessageLanguage::Russian},
      {static_cast<LANGID>(0x0819), app::MessageLanguage::Russian},  // Russian as used in Moldova
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), app::MessageLanguage::English},
      {MAKELANGID(LANG_UKRAINIAN, SUBLANG_UKRAINIAN_UKRAINE), app::MessageLanguage::English},
      {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), app::MessageLanguage::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageLanguageForUiLanguage(c.language), c.expected) << std::hex << c.language;
  }
}

class InternetProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    statePath_ = Narrow(std::wstring(temp, length)) + "qlx-probe-" + std::to_string(GetCurrentProcessId()) + ".state";
    SetEnvironmentVariableW(L"HOSTSIM_STATE", Widen(statePath_).c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"HOSTSIM_STATE", nullptr);
    DeleteFileW(Widen(statePath_).c_str());
    DeleteFileW(Widen(statePath_ + ".lock").c_str());
  }
  void SetInternet(bool reachable) {
    std::string error;
    ASSERT_TRUE(hostsim::StateFile(statePath_).Update(
        [&](hostsim::HostState& state) {
          state.internet = reachable;
          return true;
        },
        &error, true))
        << error;
  }

  std::string statePath_;
};

TEST_F(InternetProbe, AnswersWhatTheLibrarySays) {
  Win32InternetProbe probe(Widen(hostsim::WindowsPathForUnixPath(QLX_TEST_CONNECT_SIM)));
  ASSERT_TRUE(probe.LibraryLoaded());
  SetInternet(true);
  EXPECT_TRUE(probe.IsInternetReachable());
  SetInternet(false);
  EXPECT_FALSE(probe.IsInternetReachable());
  SetInternet(true);
  EXPECT_TRUE(probe.IsInternetReachable());
}

TEST_F(InternetProbe, NoUsableLibraryMeansNotReachable) {
  SetInternet(true);
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  const std::wstring libraries[] = {
      L"C:\\no-such-folder\\connect.dll",
      // A library that loads but has no such function.
      std::wstring(system) + L"\\version.dll",
  };
  for (const std::wstring& library : libraries) {
    Win32InternetProbe probe(library);
    EXPECT_FALSE(probe.LibraryLoaded()) << Narrow(library);
    EXPECT_FALSE(probe.IsInternetReachable()) << Narrow(library);
  }
}

}  // namespace
}  // namespace qlx::platform::win32
