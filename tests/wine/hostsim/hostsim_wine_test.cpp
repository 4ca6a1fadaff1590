// The simulator's Windows programs under Wine's own cmd.exe, found through PATH and redirected into a
// file as the program runs them, and the stand-in connect.dll answering from the same state.
#include "console_command.h"
#include "hostsim_wine_fixture.h"
#include "text/console_text.h"

namespace qlx::hostsim::testing {
namespace {

using platform::win32::ScopedModule;

// Each language starts from its own reset with one client, so the expected lines are fixed. Every
// output cmd redirects into a file must match, byte for byte, what RunConsoleCommand produces from
// the state read back afterwards.
TEST_F(HostsimUnderWine, CmdRedirectsTheExactBytesInBothLanguages) {
  struct Case {
    const char* lang;
    Language language;
    const char* statusWord;
    std::string countLabel;
  };
  const Case cases[] = {
      {"ru", Language::Russian, "Запущено", "    Число клиентов      : "},
      {"en", Language::English, "Started", "    Number of clients      : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ASSERT_EQ(Cmd(std::string("hostsim reset --lang ") + c.lang), 0u);
    ASSERT_EQ(Cmd("hostsim client add 00:1a:2b:3c:4d:5e 192.168.137.45 --name phone"), 0u);
    // Only the first line of the start message is compared. InPage turns the expected text into
    // the language's console code page, which is how the simulator's netsh writes it.
    const std::string started = Output("netsh wlan start hostednetwork");
    EXPECT_EQ(Lines(started).at(0),
              text::InPage(c.language == Language::Russian ? "Размещенная сеть запущена. " : "The hosted network started. ",
                           ConsolePage(c.language)));

    const std::string shown = Output("netsh wlan show hostednetwork");
    // The state is read after the show command, so the comparison below uses the same state the
    // command answered from.
    HostState state = State();
    EXPECT_EQ(shown, RunConsoleCommand(state, {"netsh", "wlan", "show", "hostednetwork"}, 0).output);
    const auto lines = Lines(shown);
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(text::FromColumn(lines[11], 30), text::InPage(c.statusWord, ConsolePage(c.language)));
    // The count label's padding differs between the languages. The "1" is the one client added
    // above.
    EXPECT_EQ(text::FromColumn(lines[15], 1), text::InPage(c.countLabel + "1", ConsolePage(c.language)));
    // The client's hardware address appears in its own columns on the line after the count, in the
    // colon form it was added with.
    EXPECT_EQ(text::Columns(lines[16], 9, 17), "00:1a:2b:3c:4d:5e");

    const std::string security = Output("netsh wlan show hostednetwork setting=security");
    EXPECT_EQ(security, RunConsoleCommand(state, {"netsh", "wlan", "show", "hostednetwork", "security"}, 0).output);
    EXPECT_EQ(Output("ipconfig"), RunConsoleCommand(state, {"ipconfig"}, 0).output);
    const std::string arp = Output("arp -a");
    // The arp output depends on time, so the expected text is built for a clock one minute after
    // the start time the state records.
    EXPECT_EQ(arp, RunConsoleCommand(state, {"arp", "-a"}, state.startedAtMs + 60000).output);
    // arp shows the same client with dashes in its hardware address, although it was added with
    // colons.
    EXPECT_NE(arp.find("  192.168.137.45        00-1a-2b-3c-4d-5e     "), std::string::npos);
  }
}

// The key is written as a^&b^>c12345 because cmd's caret escapes & and >. The state holding
// a&b>c12345 proves netsh received the unescaped characters.
TEST_F(HostsimUnderWine, ChangesThroughCmdReachTheState) {
  Cmd("hostsim reset");
  EXPECT_EQ(Lines(Output("netsh wlan set hostednetwork mode=allow \"ssid=QLX-My Net\" key=a^&b^>c12345 keyUsage=persistent"))
                .size(),
            4u);
  HostState state = State();
  EXPECT_EQ(state.ssid, "QLX-My Net");
  EXPECT_EQ(state.key, "a&b>c12345");

  // Switching off the wireless interface, named here in Russian, prints only an empty line. The
  // change shows in the state as wireless being off.
  EXPECT_EQ(Output("netsh interface set interface name=\"Беспроводное сетевое соединение\" admin=DISABLED"), "\r\n");
  EXPECT_FALSE(WirelessOn(State()));
  Cmd("shutdown /p");
  Cmd("control.exe /name Microsoft.NetworkAndSharingCenter");
  // The log holds exactly two entries here. The second is control.exe's call, recorded with its
  // arguments but without the program name.
  ASSERT_EQ(State().log.size(), 2u);
  EXPECT_EQ(State().log[1].args, (std::vector<std::string>{"/name", "Microsoft.NetworkAndSharingCenter"}));
}

// HOSTSIM_STATE is given a Unix path, and the test reads the file back through
// WindowsPathForUnixPath. The state file and its .lock lie outside the fixture's folder, so the
// test deletes both itself.
TEST_F(HostsimUnderWine, UnixStatePathIsReachedThroughDriveZ) {
  const std::string unixPath = "/tmp/qlx-hostsim-wine-" + std::to_string(GetCurrentProcessId()) + ".state";
  SetEnvironmentVariableW(L"HOSTSIM_STATE", Widen(unixPath).c_str());
  ASSERT_EQ(Cmd("hostsim set internet=no"), 0u);
  HostState state;
  const std::string windowsPath = WindowsPathForUnixPath(unixPath);
  ASSERT_TRUE(StateFile(windowsPath).Read(&state, nullptr));
  EXPECT_FALSE(state.internet);
  DeleteFileW(Widen(windowsPath).c_str());
  DeleteFileW(Widen(windowsPath + ".lock").c_str());
}

// Eight hostsim processes run at once, started directly rather than through cmd. Each adds a
// hardware address ending in its own digit, 0 to 7. All eight must exit with 0, and all eight
// clients must be in the state, so no concurrent write may be lost.
TEST_F(HostsimUnderWine, ProgramsStartedTogetherKeepEveryChange) {
  std::vector<ScopedHandle> running;
  const std::wstring hostsim = L"\"" + Widen(BinFolder()) + L"\\hostsim.exe\" client add 02:00:00:00:00:0";
  for (int i = 0; i < 8; ++i) running.push_back(Start(hostsim + std::to_wstring(i)));
  for (const ScopedHandle& process : running) EXPECT_EQ(Wait(process), 0u);
  EXPECT_EQ(State().clients.size(), 8u);
}

// The hang fault applies to one netsh run. While that netsh hangs, a hostsim write still succeeds,
// so the hung command must not hold the state. Once it is terminated, the next netsh answers
// normally because the fault is used up.
TEST_F(HostsimUnderWine, HungCommandNeverEndsButLeavesTheStateFree) {
  Cmd("hostsim fault hang netsh --runs 1");
  ScopedHandle hung = Start(L"\"" + Widen(BinFolder()) + L"\\netsh.exe\" wlan show hostednetwork");
  ASSERT_TRUE(hung);
  EXPECT_EQ(WaitForSingleObject(hung.get(), 1500), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(Cmd("hostsim set internet=no"), 0u);
  EXPECT_FALSE(State().internet);
  TerminateProcess(hung.get(), 1);
  WaitForSingleObject(hung.get(), 5000);
  EXPECT_FALSE(Output("netsh wlan show hostednetwork").empty());
}

// IsInternetConnected answers 0 while the state has the Internet and 1 while it does not. It
// follows each change without reloading the DLL.
TEST_F(HostsimUnderWine, ConnectSimAnswersFromTheInternetSetting) {
  const ScopedModule library(LoadLibraryW(Widen(ConnectSimPath()).c_str()));
  ASSERT_TRUE(library) << ConnectSimPath();
  using IsInternetConnected = int (*)();
  // Through void(*)(), the one pointer type every function pointer converts to without a warning.
  auto ask = reinterpret_cast<IsInternetConnected>(
      reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "IsInternetConnected")));
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask(), 0);  // no state file yet: the default state has the Internet
  Cmd("hostsim set internet=no");
  EXPECT_EQ(ask(), 1);
  Cmd("hostsim set internet=yes");
  EXPECT_EQ(ask(), 0);
}

}  // namespace
}  // namespace qlx::hostsim::testing
