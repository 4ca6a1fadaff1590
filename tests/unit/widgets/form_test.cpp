// Forms: sizes, showing and hiding, closing, minimizing, and the modal script of the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

class FormTest : public testing::HeadlessWidgetsTest {
 protected:
  FormTest() {
    // Set before each test so the single-border frame sizes below apply.
    form.SetBorderStyle(BorderStyle::Single);
    // Each handler records visibility at the moment it runs, which is what the show and hide order
    // test reads.
    form.onShow = [this] { events.push_back(std::string("show, visible ") + (form.Visible() ? "yes" : "no")); };
    form.onHide = [this] { events.push_back(std::string("hide, visible ") + (form.Visible() ? "yes" : "no")); };
    form.onResize = [this] { events.push_back("resize " + std::to_string(form.ClientWidth())); };
  }
  Form form{ui, "TForm1"};
  std::vector<std::string> events;
};

TEST_F(FormTest, ClientSizeAndOuterSizeDifferByTheFrame) {
  // The headless frame of a single border: 3 pixels around, a 23-pixel caption.
  form.SetClientSize({333, 333});
  // 333 plus 3 pixels each side gives 339; 333 plus 2 * 3 and the 23-pixel caption gives 362.
  EXPECT_EQ(form.Width(), 339);
  EXPECT_EQ(form.Height(), 362);
  form.SetBounds({10, 20, 575, 362});
  // Outer bounds give the client back: 575 - 6 = 569 and 362 - 29 = 333.
  EXPECT_EQ(form.ClientSize(), (Size{569, 333}));
  form.SetBorderStyle(BorderStyle::None);
  EXPECT_EQ(form.ClientSize(), (Size{569, 333})) << "a new border keeps the client size";
  EXPECT_EQ(form.Width(), 569);
}

TEST_F(FormTest, ResizeFiresForEverySizeChange) {
  // The repeated width fires no second resize, so only two entries are expected.
  form.SetClientWidth(333);
  form.SetClientWidth(333);
  form.SetClientWidth(392);
  form.SetLeft(50);  // a move is no resize
  EXPECT_EQ(events, (std::vector<std::string>{"resize 333", "resize 392"}));
}

TEST_F(FormTest, ShowRunsBeforeTheFormIsVisibleAndHideAfter) {
  form.Show();
  // A second Show of a shown form fires no second onShow.
  form.Show();
  form.Hide();
  EXPECT_EQ(events, (std::vector<std::string>{"show, visible no", "hide, visible no"}));
}

TEST_F(FormTest, ScreenCentredFormIsCentredEveryTimeItShows) {
  ui.SetScreen(testing::HeadlessBackend::DesktopOf(1366, 768));
  form.SetPosition(FormPosition::ScreenCenter);
  form.SetClientSize({294, 150});  // outer 300 by 179
  form.Show();
  // Outer 300 by 179 gives (1366 - 300) / 2 = 533 and (768 - 179) / 2 = 294.5, which rounds to the
  // even 294.
  EXPECT_EQ(form.Left(), 533);
  EXPECT_EQ(form.Top(), 294);
  form.Hide();
  // Moving the hidden form has no lasting effect: showing it centres it again.
  form.SetLeft(0);
  form.Show();
  EXPECT_EQ(form.Left(), 533);
}

TEST_F(FormTest, CloseQueryCanRefuseAndCloseHidesTheForm) {
  bool allow = false;
  form.onCloseQuery = [&](bool& canClose) { canClose = allow; };
  form.Show();
  // The handler refuses, so the form stays shown.
  form.CloseBox();
  EXPECT_TRUE(form.Visible());

  allow = true;
  form.CloseBox();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(ui.Terminated()) << "closing a form that is not the main form ends nothing";
}

TEST_F(FormTest, ClosingTheMainFormEndsTheMessageLoop) {
  // Only the form set as main ends the message loop when closed.
  ui.SetMainForm(&form);
  form.Show();
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(ui.Terminated());
}

TEST_F(FormTest, CloseActionNoneKeepsTheForm) {
  // Setting the action to None in onClose keeps the form shown even though nothing refused the
  // close.
  form.onClose = [](CloseAction& action) { action = CloseAction::None; };
  form.Show();
  form.CloseBox();
  EXPECT_TRUE(form.Visible());
}

TEST_F(FormTest, MinimizeGoesToTheTrayWhenTheTrayIconTakesIt) {
  ui.SetMainForm(&form);
  TrayIcon tray(form, "cltrycn1");
  form.SetShowInTaskbar(true);
  form.Show();

  form.Minimize();
  EXPECT_EQ(form.GetWindowState(), WindowState::Minimized) << "without minimize-to-tray the form just minimizes";
  EXPECT_TRUE(form.Visible());
  // Restored so the tray part below starts from a normal, shown form.
  form.SetWindowState(WindowState::Normal);

  int trayHandler = 0;
  tray.onMinimizeToTray = [&] {
    ++trayHandler;
    EXPECT_TRUE(form.Visible()) << "the handler runs before the form is hidden";
  };
  tray.SetMinimizeToTray(true);
  form.Minimize();
  EXPECT_EQ(trayHandler, 1);
  EXPECT_FALSE(form.Visible());
  // Going to the tray also takes the form off the taskbar, shows the tray icon and leaves the
  // state Normal, not Minimized.
  EXPECT_FALSE(form.ShowInTaskbar());
  EXPECT_TRUE(tray.Visible());
  EXPECT_EQ(form.GetWindowState(), WindowState::Normal);
}

// The system minimizes a window without its minimize button (minimize all, another program); with a
// tray icon that takes it, the form ends up exactly as the button leaves it.
TEST_F(FormTest, MinimizedByTheSystemEndsAsTheMinimizeButtonDoes) {
  ui.SetMainForm(&form);
  TrayIcon tray(form, "cltrycn1");
  int trayHandler = 0;
  tray.onMinimizeToTray = [&] { ++trayHandler; };
  struct Case {
    const char* route;
    void (*minimize)(Form&);
  };
  const Case cases[] = {
      {"the minimize button", [](Form& f) { f.Minimize(); }},
      {"the system", [](Form& f) { f.NotifyMinimized(true); }},
  };
  // Each pass resets the tray, the state and the taskbar flag and shows the form, so every route
  // and target start alike.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    for (const bool toTray : {true, false}) {
      SCOPED_TRACE(toTray ? "to the tray" : "to the taskbar");
      trayHandler = 0;
      tray.SetMinimizeToTray(toTray);
      tray.SetVisible(false);
      form.SetWindowState(WindowState::Normal);
      form.SetShowInTaskbar(true);
      form.Show();

      c.minimize(form);
      EXPECT_EQ(trayHandler, toTray ? 1 : 0);
      EXPECT_EQ(form.Visible(), !toTray);
      EXPECT_EQ(form.ShowInTaskbar(), !toTray);
      EXPECT_EQ(tray.Visible(), toTray);
      EXPECT_EQ(form.GetWindowState(), toTray ? WindowState::Normal : WindowState::Minimized);
    }
  }
  // A form already in the tray stays there without a second visit of the handler.
  tray.SetMinimizeToTray(true);
  // The form is hidden as the tray leaves it, so a later minimize notice finds nothing to move.
  form.Hide();
  trayHandler = 0;
  form.NotifyMinimized(true);
  EXPECT_EQ(trayHandler, 0);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ShowModalTakesTheScriptedAnswer) {
  Form welcome(ui, "TForm4");
  Button go(welcome, "btn1");
  bool goPressed = false;
  go.onClick = [&] {
    goPressed = true;
    // Closing from inside the modal loop ends ShowModal; no modal result was set, so it returns
    // Cancel.
    welcome.Close();
  };
  // The answer is queued for the named window and its function runs while that window is shown
  // modally.
  ui.ExpectModal("TForm4", [&](Form& shown) {
    EXPECT_EQ(&shown, &welcome);
    EXPECT_TRUE(welcome.Visible());
    EXPECT_TRUE(welcome.IsModal());
    go.Click();
  });
  EXPECT_EQ(welcome.ShowModal(), ModalResult::Cancel);
  EXPECT_TRUE(goPressed);
  EXPECT_FALSE(welcome.Visible());
  EXPECT_FALSE(welcome.IsModal());

  // With no function the scripted window just closes, and ShowModal again returns Cancel.
  ui.ExpectModal("TForm4");  // the user closes it with its close box
  EXPECT_EQ(welcome.ShowModal(), ModalResult::Cancel);
  // Every modal show is logged by window name in the order it happened.
  EXPECT_EQ(ui.ModalLog(), (std::vector<std::string>{"TForm4", "TForm4"}));
}

TEST_F(FormTest, ModalWindowsShownFromAShowHandlerNest) {
  Form welcome(ui, "TForm4");
  Form settings(ui, "TForm3");
  // Each ShowModal takes the next queued answer in turn, so TForm4 must be queued before TForm3.
  form.onShow = [&] {
    welcome.ShowModal();
    settings.ShowModal();
  };
  ui.ExpectModal("TForm4");
  ui.ExpectModal("TForm3", [](Form& f) { f.SetModalResult(ModalResult::Ok); });
  form.Show();
  // Both modal windows have returned inside onShow before the form is checked as shown.
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(ui.ModalLog(), (std::vector<std::string>{"TForm4", "TForm3"}));
}

// Script faults are reported, not silently answered; these use a backend of their own so that the
// faults do not fail this test.
TEST(HeadlessScript, UnexpectedModalWindowsAndMessagesAreReported) {
  testing::RecordingTrace trace;
  // Faults here go to the reporter set below instead of failing the test.
  testing::HeadlessBackend ui(trace);
  std::vector<std::string> faults;
  ui.SetFailureReporter([&](const std::string& message) { faults.push_back(message); });
  Form warning(ui, "TForm2");
  Form other(ui, "TForm8");

  // No answer is queued, so this is reported and Cancel is returned.
  EXPECT_EQ(warning.ShowModal(), ModalResult::Cancel);
  ui.ExpectModal("TForm8");
  // The queued answer is for TForm8, so TForm2 is reported and the answer stays for the next call.
  warning.ShowModal();
  EXPECT_EQ(ui.PendingAnswers(), 1u) << "a wrong answer is not used up";
  // This call uses the answer left over from the mismatch.
  other.ShowModal();
  // No message answer is queued, so the box is reported and answered with Cancel.
  EXPECT_EQ(ui.ShowMessage({"Configured", "Quillox", MessageButtons::Ok, MessageIcon::Information}),
            ModalResult::Cancel);

  Form stubborn(ui, "TForm6");
  stubborn.onCloseQuery = [](bool& canClose) { canClose = false; };
  ui.ExpectModal("TForm6");
  // The window refuses to close; the script reports it and still hides the window.
  stubborn.ShowModal();
  EXPECT_FALSE(stubborn.Visible()) << "the script does not leave a window up";

  // The four faults arrive in the order of the calls above.
  ASSERT_EQ(faults.size(), 4u);
  EXPECT_NE(faults[0].find("\"TForm2\" was shown modally, but the test expected no modal window"), std::string::npos);
  EXPECT_NE(faults[1].find("expected \"TForm8\""), std::string::npos);
  EXPECT_NE(faults[2].find("message box \"Configured\""), std::string::npos);
  EXPECT_NE(faults[3].find("\"TForm6\" refused to close"), std::string::npos);
}

TEST_F(FormTest, MessageBoxesTakeScriptedAnswersAndAreRecorded) {
  // Queued message answers are used in order, one per ShowMessage.
  ui.ExpectMessage(ModalResult::Yes);
  ui.ExpectMessage(ModalResult::Ok);
  const MessageRequest question{"Restart?", "Quillox", MessageButtons::YesNo, MessageIcon::Question};
  const MessageRequest notice{"Done", "Quillox", MessageButtons::Ok, MessageIcon::Information};
  EXPECT_EQ(ui.ShowMessage(question), ModalResult::Yes);
  EXPECT_EQ(ui.ShowMessage(notice), ModalResult::Ok);
  // Each shown message keeps its request, so the text and icon can be read back.
  ASSERT_EQ(ui.Messages().size(), 2u);
  EXPECT_EQ(ui.Messages()[0].request.text, "Restart?");
  EXPECT_EQ(ui.Messages()[1].request.icon, MessageIcon::Information);
}

TEST_F(FormTest, ActivationAndWheelReachTheForm) {
  std::vector<std::string> seen;
  form.onActivate = [&] { seen.push_back("activate"); };
  form.onDeactivate = [&] { seen.push_back("deactivate"); };
  form.onMouseWheel = [&](int delta) { seen.push_back("wheel " + std::to_string(delta)); };
  // Events reach the handlers in call order, and the wheel passes its delta unchanged.
  form.Activate();
  form.TurnMouseWheel(-120);
  form.Deactivate();
  EXPECT_EQ(seen, (std::vector<std::string>{"activate", "wheel -120", "deactivate"}));
}

}  // namespace
}  // namespace qlx::widgets
