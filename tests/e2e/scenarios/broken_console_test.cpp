// Console tools that answer badly, slowly or not at all, met by the main window's poll: ipconfig and
// arp missing from the system, netsh printing garbage, netsh stopping in the middle of its client
// list, netsh answering late. Nothing crashes, nothing is shown that the answers did not say, and the
// next good answer brings the display back to what the host says.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/support/console_program.h"
#include "e2e/support/monitored_network_scenario.h"
#include "platform/win32/wide_text.h"
#include "texts/shown_texts.h"

namespace qlx::e2e {
namespace {

using platform::win32::Narrow;
using platform::win32::Widen;

constexpr const char* kPhoneMac = "00:1a:2b:3c:4d:5e";
constexpr const char* kPhoneAddress = "192.168.137.45";
constexpr const char* kLaptopMac = "a4:5e:60:11:22:33";
constexpr const char* kLaptopAddress = "192.168.137.46";
constexpr const char* kLaptopName = "Laptop";

class BrokenConsole : public MonitoredNetworkScenario {
 protected:
  // The program runs each tool from the system folder, where the Wine session put the simulator's
  // copies; a tool taken from there is missing from the system (Wine's own never stands in for it).
  void SetUp() override {
    MonitoredNetworkScenario::SetUp();
    wchar_t folder[MAX_PATH + 1];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
    ASSERT_GT(length, 0u);
    tools_ = std::filesystem::path(std::wstring(folder, length));
  }
  // The session's other scenarios need every tool back.
  void TearDown() override {
    for (const std::string& tool : away_) {
      std::error_code error;
      std::filesystem::rename(tools_ / Widen(tool + ".away"), tools_ / Widen(tool + ".exe"), error);
    }
    MonitoredNetworkScenario::TearDown();
  }

  void TakeAway(const std::string& tool) {
    std::error_code error;
    std::filesystem::rename(tools_ / Widen(tool + ".exe"), tools_ / Widen(tool + ".away"), error);
    ASSERT_FALSE(error) << "cannot take " << tool << " away";
    away_.push_back(tool);
    const ConsoleRun run = RunConsoleProgram("cmd.exe", {"/d", "/c", Narrow((tools_ / Widen(tool + ".exe")).wstring())});
    ASSERT_NE(run.exitCode, 0) << tool << " is still found: " << run.output;
  }
  void PutBack(const std::string& tool) {
    std::error_code error;
    std::filesystem::rename(tools_ / Widen(tool + ".away"), tools_ / Widen(tool + ".exe"), error);
    ASSERT_FALSE(error) << "cannot put " << tool << " back";
    std::erase(away_, tool);
  }

  // Returns once a whole poll of the main window that began after this call has ended. A poll runs
  // netsh twice, so of any four netsh runs counted from now the middle two belong to such a poll.
  void WaitForAWholePoll() {
    ASSERT_TRUE(host->WaitForRuns("netsh", host->Runs("netsh") + 4)) << "the program stopped polling the host";
  }

  std::filesystem::path tools_;
  std::vector<std::string> away_;
};

TEST_F(BrokenConsole, ShowsOnlyWhatTheAnswersSaidAndRecoversWithTheNextGoodOne) {
  const Row phone{ArpField(kPhoneAddress), kPhoneMac};
  const Row phoneWaiting{WaitingText(), kPhoneMac};
  const Row laptop{ArpField(kLaptopAddress), kLaptopName};

  // Without ipconfig the hosted subnet is unknown, so the phone's address cannot be told from a stray
  // one: the row waits for an address rather than show one.
  TakeAway("ipconfig");
  const std::string window =
      LaunchMonitoring({{kPhoneMac, kPhoneAddress}}, std::string(kLaptopMac) + "=" + kLaptopName + "\r\n");
  ASSERT_FALSE(window.empty());
  const std::string list = DeviceList(window);
  const std::string button = Ask({"find", "--hwnd", window, "--child-class", "TButton", "--child-text", "Stop"});
  Ask({"wait", "--timeout", "20000", "--equals", "1", "lv-count", "--hwnd", list});
  EXPECT_EQ(Rows(list), std::vector<Row>{phoneWaiting});

  // With the subnet known again the row shows the address; without arp no address is known at all,
  // and the row goes back to waiting for one.
  PutBack("ipconfig");
  WaitForRows(list, {phone});
  TakeAway("arp");
  WaitForAWholePoll();
  EXPECT_EQ(Rows(list), std::vector<Row>{phoneWaiting});
  PutBack("arp");
  WaitForRows(list, {phone});

  // Garbage from netsh says nothing about the network: the rows go, and the status reads as the one
  // of an access point that does not run, as every unreadable status answer does.
  host->Control({"fault", "garbage", "netsh", "--runs", "2"});
  Ask({"wait", "--timeout", "30000", "--equals", std::string(ui::shown::status::kStart), "text", "--hwnd", button});
  Ask({"wait", "--timeout", "30000", "--equals", "0", "lv-count", "--hwnd", list});
  Ask({"wait", "--timeout", "30000", "--equals", std::string(ui::shown::status::kStop), "text", "--hwnd", button});
  WaitForRows(list, {phone});

  // The laptop joins while netsh stops after the first client of two: the list never shows a row for
  // a client the answer did not name, and the laptop comes with the next whole answer, announced by
  // its name.
  host->Control({"fault", "stop-after-line", "netsh", "17", "--runs", "2"});
  host->Control({"client", "add", kLaptopMac, kLaptopAddress});
  const ULONGLONG deadline = GetTickCount64() + 40000;
  std::vector<Row> rows = Rows(list);
  while (rows != std::vector<Row>{phone, laptop} && GetTickCount64() < deadline) {
    for (const Row& row : rows) ASSERT_NE(row.at(1), "") << "a row for a client the answer did not name";
    Sleep(150);
    rows = Rows(list);
  }
  EXPECT_EQ(rows, (std::vector<Row>{phone, laptop}));
  EXPECT_TRUE(host->State().faults.empty()) << "the cut answers were never asked for";
  const std::string announced = kLaptopName + std::string(ui::shown::devices::kNewDeviceTitleSuffix.english);
  Ask({"wait", "--timeout", "10000", "--contains", "\t" + announced + "\t", "balloons"});

  // A slow netsh is waited for: the laptop leaves, and the next answer, late as it is, says so.
  host->Control({"client", "remove", kLaptopMac});
  host->Control({"fault", "slow", "netsh", "1000", "--runs", "4"});
  WaitForAWholePoll();
  EXPECT_EQ(Rows(list), std::vector<Row>{phone});
  EXPECT_EQ(Ask({"text", "--hwnd", button}), ui::shown::status::kStop);
  EXPECT_FALSE(Quillox().WaitForExit(0).has_value()) << "the program ended";
}

}  // namespace
}  // namespace qlx::e2e
