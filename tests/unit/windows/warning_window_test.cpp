#include <string>
#include <vector>

#include "small_windows_fixture.h"
#include "ui/settings_dialog/tform3.h"
#include "ui/warning/tform2.h"

namespace qlx::testing {
namespace {

using widgets::Form;
using widgets::ModalResult;
using widgets::Point;
using widgets::Rect;
using widgets::Size;

constexpr const char* kAlreadyRunning = "It was run";
constexpr const char* kNeedsAdministrator = "Run as Administrator !";
constexpr const char* kAdapterOff = "Wi-Fi adapter no active";

// What the warning window looks like while it is up.
struct Shown {
  bool visible = false;
  Size client;
  Point corner;
  std::string line1, line2;
  Point place1, place2;
};

class WarningWindowTest : public SmallWindowsTest {
 protected:
  Shown ShowAndLook(const char* key) {
    Shown shown;
    h().ui.ExpectModal("TForm2", [&](Form& form) {
      ui::TForm2& warning = h().Form2();
      shown = {form.Visible(),
               warning.ClientSize(),
               {warning.Left(), warning.Top()},
               warning.lbl1.Caption(),
               warning.lbl2.Caption(),
               {warning.lbl1.Left(), warning.lbl1.Top()},
               {warning.lbl2.Left(), warning.lbl2.Top()}};
    });
    h().Form2().ShowWarning(key);
    return shown;
  }
};

// Headless text in Segoe UI 15 px is 8 px a character and 20 px a line, and the dialog frame adds
// 6 by 29; the window sizes are the worked ones for a 1366 x 768 desktop (W = T = 333).
TEST_F(WarningWindowTest, EachMessageIsSizedCentredAndPlacedOnTheDesktop) {
  struct Case {
    const char* key;
    const char* language;
    Size client;
    Point corner;
    const char* line1;
    Point place1;
    const char* line2;
    int line2Left;
    int line2Top;  // -1: a one-line message leaves the second label's top alone
  };
  // The two-line messages come first, so the one-line ones after them show that the second line is
  // emptied again.
  const Case cases[] = {
      // Lines centred on the first and second third: 67 / 3 - 10 = 12.3, 134 / 3 - 10 = 34.7.
      {kAdapterOff, "English", {370, 67}, {495, 336}, "Wi-Fi adapter no active.", {89, 12},
       "Switch on the Wi-Fi adapter and try again.", 17, 35},
      {kAdapterOff, "Русский", {370, 67}, {495, 336}, "Wi-Fi адаптер выключен.", {93, 12},
       "Включите Wi-Fi адаптер и попытайтесь снова.", 13, 35},
      // (51 - 20) / 2 = 15.5 goes to 16.
      {kAlreadyRunning, "English", {204, 51}, {578, 344}, "It was run", {62, 16}, "", 98, -1},
      {kAlreadyRunning, "Русский", {204, 51}, {578, 344}, "Уже работает", {54, 16}, "", 98, -1},
      // The Russian administrator line is longer and gets the wider window; (365 - 344) / 2 = 10.5
      // goes to 10, and the window's left (1366 - 371) / 2 = 497.5 to 498.
      {kNeedsAdministrator, "English", {230, 57}, {565, 341}, "Run as Administrator !", {27, 18}, "", 111, -1},
      {kNeedsAdministrator, "Русский", {365, 57}, {498, 341}, "Запустите программу от имени Администратора",
       {10, 18}, "", 178, -1},
      // Only "English" exactly is English.
      {kNeedsAdministrator, "english", {365, 57}, {498, 341}, "Запустите программу от имени Администратора",
       {10, 18}, "", 178, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.language);
    SetLanguage(c.language);
    const int line2TopBefore = h().Form2().lbl2.Top();
    const Shown shown = ShowAndLook(c.key);
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.client, c.client);
    EXPECT_EQ(shown.corner, c.corner);
    EXPECT_EQ(shown.line1, c.line1);
    EXPECT_EQ(shown.place1, c.place1);
    EXPECT_EQ(shown.line2, c.line2);
    EXPECT_EQ(shown.place2.x, c.line2Left);
    EXPECT_EQ(shown.place2.y, c.line2Top >= 0 ? c.line2Top : line2TopBefore);
  }
  EXPECT_EQ(h().ui.ModalLog(), std::vector<std::string>(std::size(cases), "TForm2"));
  EXPECT_EQ(h().Form2().Caption(), "Warning");
}

TEST_F(WarningWindowTest, KeepsTheLastMessageOnceClosed) {
  ShowAndLook(kAdapterOff);
  EXPECT_FALSE(h().Form2().Visible());
  EXPECT_EQ(h().Form2().ClientSize(), (Size{370, 67}));
  EXPECT_EQ(h().Form2().lbl2.Caption(), "Switch on the Wi-Fi adapter and try again.");
}

TEST_F(WarningWindowTest, AnyOtherKeyShowsNothing) {
  h().Form3().chk6.SetChecked(true);
  ShowAndLook(kAlreadyRunning);
  const Rect before = h().Form2().Bounds();
  const std::string lineBefore = h().Form2().lbl1.Caption();
  h().sounds.played.clear();

  // Keys are matched whole and case-sensitively; the English adapter line is not its key.
  for (const char* key : {"", "it was run", "IT WAS RUN", " It was run", "Run as administrator !",
                          "Run as Administrator!", "Wi-Fi adapter no active.", "Warning"}) {
    SCOPED_TRACE(key);
    h().Form2().ShowWarning(key);  // the fixture fails the test on any modal window here
    EXPECT_EQ(h().Form2().Bounds(), before);
    EXPECT_EQ(h().Form2().lbl1.Caption(), lineBefore);
  }
  EXPECT_EQ(h().ui.ModalLog().size(), 1u);
  EXPECT_TRUE(h().sounds.played.empty());
}

TEST_F(WarningWindowTest, PlaysTheStopSoundOnlyWithSoundNotificationOn) {
  for (const bool soundOn : {false, true}) {
    for (const char* key : {kAlreadyRunning, kNeedsAdministrator, kAdapterOff}) {
      SCOPED_TRACE(std::string(key) + (soundOn ? " / sound on" : " / sound off"));
      h().Form3().chk6.SetChecked(soundOn);
      h().sounds.played.clear();
      std::vector<std::string> playedWhileShown;
      h().ui.ExpectModal("TForm2", [&](Form&) { playedWhileShown = h().sounds.played; });
      h().Form2().ShowWarning(key);
      const std::vector<std::string> expected =
          soundOn ? std::vector<std::string>{"SystemHand"} : std::vector<std::string>{};
      // The sound comes as the window appears, not after it was closed.
      EXPECT_EQ(playedWhileShown, expected);
      EXPECT_EQ(h().sounds.played, expected);
    }
  }
}

TEST_F(WarningWindowTest, ClosesByClickEnterOrCloseButtonButNotByOtherKeys) {
  struct Case {
    const char* what;
    bool (*act)(ui::TForm2&);
    bool closes;
  };
  const Case cases[] = {
      {"click on the window", [](ui::TForm2& w) { return w.Click(); }, true},
      {"click on the first line", [](ui::TForm2& w) { return w.lbl1.Click(); }, true},
      {"click on the second line", [](ui::TForm2& w) { return w.lbl2.Click(); }, true},
      {"Enter", [](ui::TForm2& w) { return w.PressKey(widgets::keys::Return); }, true},
      {"close button", [](ui::TForm2& w) { w.CloseBox(); return true; }, true},
      {"Escape", [](ui::TForm2& w) { return w.PressKey(widgets::keys::Escape); }, false},
      {"Space", [](ui::TForm2& w) { return w.PressKey(widgets::keys::Space); }, false},
      {"a letter", [](ui::TForm2& w) { return w.PressKey('A', {}, U'a'); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool openAfter = true;
    h().ui.ExpectModal("TForm2", [&](Form& form) {
      EXPECT_TRUE(c.act(h().Form2()));
      openAfter = form.Visible() && form.GetModalResult() == ModalResult::None;
    });
    h().Form2().ShowWarning(kAdapterOff);
    EXPECT_EQ(openAfter, !c.closes);
    EXPECT_FALSE(h().Form2().Visible());
  }
}

}  // namespace
}  // namespace qlx::testing
