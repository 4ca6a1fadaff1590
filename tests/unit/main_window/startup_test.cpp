// The start-up in two parts: the window made and drawn with no console command run, then, from the
// message loop, the start-up's commands and the first showing; and what comes in between.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "texts/neutral_texts.h"
#include "texts/shown_texts.h"
#include "ui/main_window/list_colors.h"
#include "ui/main_window/startup_progress.h"
#include "ui/settings_dialog/tform3.h"

namespace qlx::testing {
namespace {

constexpr const char* kStatusCommand = "netsh wlan show hostednetwork";
constexpr const char* kStartCommand = "netsh wlan start hostednetwork";

TEST(StartupProgress, KeepsEachRequestOnceInItsOrderUntilTheAnswersAreIn) {
  using ui::StartupRequest;
  ui::StartupProgress progress;
  EXPECT_TRUE(progress.Pending());
  for (StartupRequest request : {StartupRequest::Exit, StartupRequest::HandOver, StartupRequest::Exit,
                                 StartupRequest::Restore, StartupRequest::HandOver}) {
    EXPECT_TRUE(progress.Hold(request));
  }
  EXPECT_EQ(progress.Finish(),
            (std::vector<StartupRequest>{StartupRequest::Exit, StartupRequest::HandOver, StartupRequest::Restore}));
  EXPECT_FALSE(progress.Pending());
  // Once the answers are in, requests run at once, and nothing is handed out a second time.
  EXPECT_FALSE(progress.Hold(StartupRequest::Close));
  EXPECT_TRUE(progress.Finish().empty());
}

class StartupTest : public MainWindowTest {
 protected:
  // The windows made, the start-up steps not yet run.
  ui::TForm1& Create(AppHarnessOptions options) {
    Make(std::move(options));
    h().CreateWindows();
    return form();
  }
};

TEST_F(StartupTest, WindowIsDrawnWaitingForTheAnswersBeforeAnyCommandRuns) {
  struct Case {
    const char* name;
    std::optional<std::string> argument;
    std::string settings;
    bool hidden;
    bool deviceList;
    std::string adapterEntry;
  };
  const Case cases[] = {
      {"shown, English, device list", std::nullopt, "Language=English\r\nDevices=1\r\n", false, true,
       "Select adapter ..."},
      {"shown, Russian, no device list", std::nullopt, "Language=Русский\r\nDevices=0\r\n", false, false,
       "Выберите адаптер ..."},
      {"hidden in the tray", "runhide", "Language=English\r\nDevices=1\r\n", true, true, "Select adapter ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppHarnessOptions options = WithArgument(c.argument);
    options.settingsText = "[Setting]\r\n" + c.settings + "[Profile]\r\nFStart=0\r\n";
    ui::TForm1& f = Create(options);

    EXPECT_TRUE(Commands().empty()) << "a console command ran before the window was drawn";
    EXPECT_EQ(f.Visible(), !c.hidden);
    EXPECT_EQ(f.HiddenInTray(), c.hidden);
    EXPECT_TRUE(f.cltrycn1.Visible());
    EXPECT_EQ(f.btn4.Caption(), ui::shown::status::kStart);
    EXPECT_FALSE(f.btn4.Enabled());
    EXPECT_FALSE(f.btnchk.Visible());
    EXPECT_FALSE(f.lv1.Enabled());
    EXPECT_EQ(f.lv1.GetColor(), ui::kStoppedListColor);
    EXPECT_EQ(f.lv1.Visible(), c.deviceList);
    EXPECT_EQ(f.txt2.Visible(), c.deviceList);
    EXPECT_EQ(f.txt2.Caption(), ui::kLoadingOverlay);
    EXPECT_EQ(f.cbbAdapter.Items(), std::vector<std::string>{c.adapterEntry});
    EXPECT_EQ(f.cbbAdapter.ItemIndex(), 0);
    EXPECT_EQ(h().ui.PostedTaskCount(), 1u);

    h().ui.RunPostedTasks();
    ASSERT_FALSE(Commands().empty());
    EXPECT_EQ(Commands().front(), kStatusCommand);
    EXPECT_TRUE(f.btn4.Enabled());
    EXPECT_EQ(f.btn4.Caption(), ui::shown::status::kStop);
    EXPECT_TRUE(f.btnchk.Visible());
    EXPECT_TRUE(f.lv1.Enabled());
    EXPECT_GT(f.cbbAdapter.Items().size(), 1u);
    EXPECT_EQ(f.cbbAdapter.Items().front(), c.adapterEntry);
  }
}

// Only the main window is made before the first paint, without its side panel's controls (out of
// sight) and without the tray icon; the loop's first message makes those, the second the other eight
// windows, each speaking the stored language, and still no console command runs.
TEST_F(StartupTest, OtherWindowsAreMadeFromTheLoopAfterTheMainWindowIsDrawn) {
  struct Case {
    const char* language;
    const char* hibernate;
  };
  for (const Case& c : {Case{"English", "Hibernate"}, Case{"Русский", "Гибернация"}}) {
    SCOPED_TRACE(c.language);
    Make(WithSettings(std::string("[Setting]\r\nLanguage=") + c.language + "\r\nAction=1\r\n"));
    h().app->CreateWindows();
    EXPECT_TRUE(form().Visible());
    EXPECT_FALSE(h().app->HasForm3());
    EXPECT_FALSE(h().app->HasForm5());
    EXPECT_FALSE(h().app->HasForm9());
    EXPECT_TRUE(form().btn4.IsRealized());
    EXPECT_FALSE(form().grp1.IsRealized() || form().cbbAdapter.IsRealized() || form().cbbSharing.IsRealized());
    EXPECT_FALSE(form().cltrycn1.Visible());
    EXPECT_EQ(h().ui.PostedTaskCount(), 2u);

    ASSERT_TRUE(h().ui.RunOldestPostedTask());
    EXPECT_TRUE(form().grp1.IsRealized() && form().cbbAdapter.IsRealized() && form().lblSharing.IsRealized() &&
                form().cbbSharing.IsRealized());
    EXPECT_TRUE(form().cltrycn1.Visible());
    EXPECT_FALSE(h().app->HasForm3());
    ASSERT_TRUE(h().ui.RunOldestPostedTask());
    ASSERT_TRUE(h().app->HasForm3() && h().app->HasForm5() && h().app->HasForm6() && h().app->HasForm9());
    const std::vector<std::string>& actions = h().Form3().cbb2.Items();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1], c.hibernate);
    EXPECT_EQ(h().Form3().cbb2.ItemIndex(), 1);
    EXPECT_TRUE(Commands().empty());
    // What is left is the start-up's commands and the first showing.
    EXPECT_EQ(h().ui.PostedTaskCount(), 1u);
  }
}

// The steps of the first showing wait for the start-up answers and then run once, however the loop
// goes on afterwards.
TEST_F(StartupTest, ShowingStepsRunOnceAfterTheStartupAnswers) {
  struct Case {
    const char* name;
    std::optional<std::string> argument;
    std::string settings;
    bool configured;
    const char* welcome;  // the modal window the showing opens, if any
    std::function<int()> count;
  };
  const Case cases[] = {
      {"welcome window", std::nullopt, "", false, "TForm4",
       [this] { return static_cast<int>(h().ui.ModalLog().size()); }},
      {"automatic start", std::nullopt, "[Setting]\r\nAtStartup=1\r\n[Profile]\r\nFStart=0\r\n", true, nullptr,
       [this] { return static_cast<int>(CountOf(kStartCommand)); }},
      {"first monitor tick of a hidden start", "runhide", "[Profile]\r\nFStart=0\r\n", true, nullptr,
       [this] { return form().MonitorRanOnce() ? 1 : 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppHarnessOptions options = WithArgument(c.argument);
    options.settingsText = c.settings;
    Make(options);
    h().host.started = false;
    h().host.configured = c.configured;
    h().CreateWindows();
    EXPECT_EQ(c.count(), 0);

    if (c.welcome) h().ui.ExpectModal(c.welcome);
    h().ui.RunPostedTasks();
    EXPECT_EQ(c.count(), 1);
    form().StartDisplay();
    h().ui.RunPostedTasks();
    h().ui.ProcessMessages();
    EXPECT_EQ(c.count(), 1);
  }
}

// A second start, the tray icon, the close box and an exit request coming before the start-up answers
// do nothing then (no command, no showing); each runs once afterwards, as it would have then.
TEST_F(StartupTest, RequestsBeforeTheAnswersRunOnceAfterThem) {
  struct Case {
    const char* name;
    std::optional<std::string> argument;
    std::function<void(ui::TForm1&)> request;
    std::function<void()> expectAfter;
  };
  const auto restored = [this] {
    EXPECT_TRUE(form().Visible());
    EXPECT_FALSE(form().HiddenInTray());
    EXPECT_FALSE(form().Show1.Enabled());
  };
  const auto exited = [this] {
    EXPECT_TRUE(form().ExitRequested());
    EXPECT_TRUE(h().ui.Terminated());
  };
  const Case cases[] = {
      {"hand-over to a hidden start", "runhide", [](ui::TForm1& f) { f.btnRun2.Click(); }, restored},
      {"two hand-overs", "runhide",
       [](ui::TForm1& f) {
         f.btnRun2.Click();
         f.btnRun2.Click();
       },
       restored},
      {"tray double-click on a hidden start", "runhide", [](ui::TForm1& f) { f.cltrycn1.DoubleClick(); }, restored},
      {"another program's exit request", std::nullopt, [](ui::TForm1& f) { f.NotifyExitRequested(); }, exited},
      {"the tray menu's Exit", std::nullopt, [](ui::TForm1& f) { f.mniExit1.Click(); }, exited},
      {"the close box", std::nullopt, [](ui::TForm1& f) { f.CloseBox(); },
       [this] {
         EXPECT_FALSE(form().Visible());
         EXPECT_TRUE(form().HiddenInTray());
         EXPECT_FALSE(h().ui.Terminated());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same request right after the start-up, for what it costs in status commands.
    Create(WithArgument(c.argument));
    h().ui.RunPostedTasks();
    c.request(form());
    h().ui.RunPostedTasks();
    const std::size_t statusCommands = CountOf(kStatusCommand);

    ui::TForm1& f = Create(WithArgument(c.argument));
    const bool shownBefore = f.Visible();
    c.request(f);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(f.Visible(), shownBefore);
    EXPECT_FALSE(h().ui.Terminated());

    h().ui.RunPostedTasks();
    c.expectAfter();
    EXPECT_EQ(CountOf(kStatusCommand), statusCommands);
  }
}

}  // namespace
}  // namespace qlx::testing
