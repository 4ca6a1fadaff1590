// The "Check new version" button in the whole program: the Internet probe first, then one request,
// and what each answer shows.
#include <gtest/gtest.h>

#include <string>

#include "settings/home_page.h"
#include "ui/about/tform8.h"
#include "settings_fixture.h"
#include "texts/shown_texts.h"

namespace qlx::testing {
namespace {

using Outcome = platform::WebPage::Outcome;

// The line the check looks for. The text after "версии " up to the colon is what the download
// window shows after " v", for example "3.4".
const std::string kVersionLine = "<p>Особенности версии 3.4:</p>";

// Nine filler lines and then the title line. The case using this page expects neither a window nor
// a balloon.
std::string CancelledPage() {
  std::string page;
  for (int line = 1; line <= 9; ++line) page += "<x>\r\n";
  return page + "        <title>Переходы отменены</title>\r\n";
}

class VersionCheckTest : public SettingsDialogTest {
 protected:
  // The window shown when the page names a version.
  ui::TForm8& download() { return h().app->Form8(); }
};

TEST_F(VersionCheckTest, EachAnswerShowsWhatItShould) {
  struct Case {
    const char* name;
    bool internet;
    // What the fake web returns for the single request.
    platform::WebPage answer;
    // Requests expected: none when the Internet probe fails first.
    size_t requests;
    const char* balloonTitle;  // nullptr: none
    const char* downloadCaption;  // nullptr: the window is not shown
    bool pageUnreadable = false;  // the saved page cannot be opened for reading
  };
  // Worked cases: "1234567890.12345" has 16 characters and is shown, while one more digit (17) is
  // not. Spaces with words, or a link, are rejected too. Received, OtherError and AnswerTimedOut
  // stay silent; CouldNotConnect and DeadlinePassed give the connection-error balloon.
  const Case cases[] = {
      {"a page announcing 3.4", true, {Outcome::Received, "<html>\r\n" + kVersionLine + "\r\n"}, 1, nullptr,
       "Quillox v3.4"},
      {"a page without a version line", true, {Outcome::Received, "<html></html>"}, 1, nullptr, nullptr},
      // What the page puts where the version goes reaches the window only when it is a version.
      {"sixteen characters", true, {Outcome::Received, "<p>Особенности версии 1234567890.12345:</p>"}, 1, nullptr,
       "Quillox v1234567890.12345"},
      {"seventeen characters", true, {Outcome::Received, "<p>Особенности версии 1234567890.123456:</p>"}, 1,
       nullptr, nullptr},
      {"words", true, {Outcome::Received, "<p>Особенности версии 3.4 beta:</p>"}, 1, nullptr, nullptr},
      {"a link", true, {Outcome::Received, "<p>Особенности версии file://x/y.exe:</p>"}, 1, nullptr, nullptr},
      {"the cancelled-navigation page", true, {Outcome::Received, CancelledPage()}, 1, nullptr, nullptr},
      {"an error status", true, {Outcome::OtherError, ""}, 1, nullptr, nullptr},
      {"the server answers too slowly", true, {Outcome::AnswerTimedOut, ""}, 1, nullptr, nullptr},
      {"no connection came about", true, {Outcome::CouldNotConnect, ""}, 1, "Error connecting to the Internet",
       nullptr},
      {"the page had not come by the deadline", true, {Outcome::DeadlinePassed, ""}, 1,
       "Error connecting to the Internet", nullptr},
      {"the saved page cannot be read back", true, {Outcome::Received, kVersionLine}, 1,
       "Error connecting to the Internet", nullptr, true},
      {"no Internet", false, {Outcome::Received, kVersionLine}, 0, "No connection to the Internet", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // English, so the balloon titles below can be compared as plain text.
    Start("[Setting]\r\nLanguage=English\r\n[Profile]\r\nFStart=0\r\n");
    h().host.internet = c.internet;
    h().web.answer = c.answer;
    // The page is saved to a file and read back; this makes reading it fail.
    h().files.faults.lockedForReading = c.pageUnreadable;
    // The modal check is registered only when a window is expected; its body runs while the window
    // is shown.
    if (c.downloadCaption) {
      h().ui.ExpectModal("TForm8", [&](widgets::Form&) {
        EXPECT_EQ(download().lbl1.Caption(), c.downloadCaption);
        EXPECT_TRUE(dialog().btn1.Down()) << "the button stays down while the check runs";
      });
    }
    dialog().btn1.Click();
    EXPECT_EQ(h().web.requests.size(), c.requests);
    // ASSERT, so the balloon at index 0 is read only when it exists.
    ASSERT_EQ(h().ui.Balloons().size(), c.balloonTitle ? 1u : 0u);
    if (c.balloonTitle) {
      EXPECT_EQ(h().ui.Balloons()[0].title, c.balloonTitle);
    }
    EXPECT_EQ(h().ui.ModalLog().size(), c.downloadCaption ? 1u : 0u);
    EXPECT_FALSE(dialog().btn1.Down());
    // The saved page lives at Data/QLX2 and must be empty after every check. A missing file also
    // passes through value_or.
    EXPECT_EQ(h().files.Content("/Quillox/Data/QLX2").value_or(""), "") << "the saved page is emptied";
    // No expected modal answer may be left unused.
    EXPECT_EQ(h().ui.PendingAnswers(), 0u);
  }
}

TEST_F(VersionCheckTest, TheRequestGoesToTheConfiguredAddressWithItsBounds) {
  Start("[Setting]\r\nHomePage=https://127.0.0.1:8443/news\r\n[Profile]\r\nFStart=0\r\n");
  h().web.answer = {Outcome::OtherError, ""};
  dialog().btn1.Click();
  ASSERT_EQ(h().web.requests.size(), 1u);
  EXPECT_EQ(h().web.requests[0].url, "https://127.0.0.1:8443/news");
  // The bounds: a 2000 ms receive timeout, a body capped at 1u << 20 = 1,048,576 bytes, a 5000 ms
  // connect timeout and a 10000 ms overall deadline.
  EXPECT_EQ(h().web.requests[0].receiveTimeoutMs, 2000);
  EXPECT_EQ(h().web.requests[0].maxBodyBytes, 1u << 20);
  EXPECT_EQ(h().web.requests[0].connectTimeoutMs, 5000);
  EXPECT_EQ(h().web.requests[0].deadlineMs, 10000);
  // The label shows the address the check used.
  EXPECT_EQ(dialog().lbl21.Caption(), "https://127.0.0.1:8443/news");
}

TEST_F(VersionCheckTest, BalloonsSpeakTheProgramsLanguage) {
  Start("[Setting]\r\nLanguage=Русский\r\n[Profile]\r\nFStart=0\r\n");
  h().host.internet = false;
  // The first click fails at the Internet probe; the second connects and gets CouldNotConnect.
  dialog().btn1.Click();
  h().host.internet = true;
  h().web.answer = {Outcome::CouldNotConnect, ""};
  dialog().btn1.Click();
  ASSERT_EQ(h().ui.Balloons().size(), 2u);
  EXPECT_EQ(h().ui.Balloons()[0].title, ui::shown::update::kNoInternetTitle.Pick(ui::Language::Russian));
  EXPECT_EQ(h().ui.Balloons()[0].text, ui::shown::update::kNoInternetText.Pick(ui::Language::Russian));
  // The two balloons differ in icon: kind 1 for no Internet, kind 3 for a failed connection with a
  // 50000 ms timeout.
  EXPECT_EQ(h().ui.Balloons()[0].iconKind, 1);
  EXPECT_EQ(h().ui.Balloons()[1].title, ui::shown::update::kConnectionErrorTitle.Pick(ui::Language::Russian));
  EXPECT_EQ(h().ui.Balloons()[1].iconKind, 3);
  EXPECT_EQ(h().ui.Balloons()[1].timeoutMs, 50000);
}

// The settings file's address goes to the shell, which would start a program or open a share as
// readily as a web page: only a web address is used, anything else gives the built-in one.
TEST_F(VersionCheckTest, OnlyAWebAddressFromTheSettingsIsUsed) {
  struct Case {
    const char* stored;
    std::string used;
  };
  // ui::kHomePageUrl is used in place of any stored address that is rejected.
  const std::string builtIn(ui::kHomePageUrl);
  const Case cases[] = {
      {"http://127.0.0.1:9/", "http://127.0.0.1:9/"},
      {"HTTPS://Example.org/news?x=1", "HTTPS://Example.org/news?x=1"},
      {"C:\\Windows\\System32\\calc.exe", builtIn},
      {"\\\\server\\share\\setup.exe", builtIn},
      {"file:///C:/Windows/System32/calc.exe", builtIn},
      {"ftp://example.org/", builtIn},
      {"http://", builtIn},
      {"http:///etc", builtIn},
      {"http://example.org/ calc.exe", builtIn},
      {"http://example.org/\tx", builtIn},
      {"", builtIn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Start(std::string("[Setting]\r\nHomePage=") + c.stored + "\r\n[Profile]\r\nFStart=0\r\n");
    h().web.answer = {Outcome::OtherError, ""};
    // The label click sends the address to the shell, which should open exactly one address.
    dialog().lbl21.Click();
    dialog().btn1.Click();
    EXPECT_EQ(h().shell.openedAddresses, std::vector<std::string>{c.used});
    ASSERT_EQ(h().web.requests.size(), 1u);
    // The request and the label use the same checked address the shell got.
    EXPECT_EQ(h().web.requests[0].url, c.used);
    EXPECT_EQ(dialog().lbl21.Caption(), c.used);
  }
}

// The address is opened twice: once by the dialog's label, once by the download window's link.
TEST_F(VersionCheckTest, TheLinksOpenTheHomePage) {
  Start("[Setting]\r\nHomePage=http://127.0.0.1:9/\r\n[Profile]\r\nFStart=0\r\n");
  dialog().lbl21.Click();
  h().web.answer = {Outcome::Received, kVersionLine};
  h().ui.ExpectModal("TForm8", [&](widgets::Form&) {
    download().lbl2.Click();
    // The link also sets a modal result, so the window closes.
    EXPECT_NE(download().GetModalResult(), widgets::ModalResult::None) << "the link closes the window";
  });
  dialog().btn1.Click();
  EXPECT_EQ(h().shell.openedAddresses, (std::vector<std::string>{"http://127.0.0.1:9/", "http://127.0.0.1:9/"}));
}

}  // namespace
}  // namespace qlx::testing
