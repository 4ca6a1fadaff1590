// Start with Windows: reading the start-up entry back into the dialog, and what Apply writes to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/autorun/startup_entry.h"
#include "settings_fixture.h"
#include "texts/shown_texts.h"

namespace qlx::testing {
namespace {

namespace keys = storage::settings;
using Call = FakeStartupList::Call;

// The helper wraps the whole executable path in double quotes, so a path with spaces stays one
// argument. It adds " runhide" after the closing quote only when the second argument asks for the
// hidden start.
TEST(StartupCommandLine, QuotedPathWithTheHiddenStartArgument) {
  EXPECT_EQ(settings::StartupCommandLine("C:\\Program Files\\Quillox\\Quillox.exe", false),
            "\"C:\\Program Files\\Quillox\\Quillox.exe\"");
  EXPECT_EQ(settings::StartupCommandLine("C:\\Q\\Quillox.exe", true), "\"C:\\Q\\Quillox.exe\" runhide");
}

using StartupEntryTest = SettingsDialogTest;

// Each case builds a fresh harness whose settings hold Hide=7 and seeds the start-up list before
// CreateWindows, which is where the entry is read back. Hide still reads 7 afterwards only where
// no entry was read: there was none, or the list could not be opened.
TEST_F(StartupEntryTest, TheEntryIsReadBackIntoTheDialog) {
  struct Case {
    const char* name;
    std::optional<std::string> data;  // none: no value
    // The fake start-up list refuses to open, so even the value seeded under the name is never
    // read.
    bool unavailable;
    // Whether the box loads ticked; the dialog must also count that state as already applied.
    bool chk5;
    int hide;  // what [AutoRun] Hide holds afterwards
  };
  // Worked cases: "hidden start" ends in "runhide", so the box is ticked and Hide becomes 1.
  // "capitals" ends in "RUNHIDE", which does not match, so Hide becomes 0. Even a value too short
  // to end in the argument still counts as an entry.
  const Case cases[] = {
      {"no entry", std::nullopt, false, false, 7},
      {"shown start", "\"C:\\Quillox\\Quillox.exe\"", false, true, 0},
      {"hidden start", "\"C:\\Quillox\\Quillox.exe\" runhide", false, true, 1},
      // Somebody else's entry of the same name counts as ours; only the last seven characters matter.
      {"another path", "\"D:\\old\\Quillox.exe\" runhide", false, true, 1},
      {"capitals", "\"C:\\Quillox\\Quillox.exe\" RUNHIDE", false, true, 0},
      {"shorter than the argument", "hide", false, true, 0},
      {"not text", "", false, true, 0},
      {"list cannot be opened", "\"C:\\Quillox.exe\"", true, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppHarnessOptions options;
    options.settingsText = "[AutoRun]\r\nHide=7\r\n";
    // The harness is made without StartUp, so the list can be seeded before the windows exist.
    MakeHarness(options);
    // A nullopt case puts nothing under the name, so the entry is absent rather than empty.
    if (c.data) h().startupList.values["Quillox"] = *c.data;
    h().startupList.unavailable = c.unavailable;
    h().CreateWindows();
    EXPECT_EQ(dialog().chk5.Checked(), c.chk5);
    // AutoRunApplied follows what was loaded, so a later Apply with no change has nothing to
    // write.
    EXPECT_EQ(dialog().AutoRunApplied(), c.chk5);
    EXPECT_EQ(Stored(keys::kHide), c.hide);
    // The radio buttons follow "Hide" and can be changed only while the box is ticked.
    EXPECT_EQ(dialog().rb2.Checked(), c.hide != 0);
    // NoMinimizeApplied holds exactly when the stored Hide is zero.
    EXPECT_EQ(dialog().NoMinimizeApplied(), c.hide == 0);
    EXPECT_EQ(dialog().rb1.Enabled(), c.chk5);
    EXPECT_EQ(dialog().rb2.Enabled(), c.chk5);
    // SettingsReadOnly maps a missing file to false, so this passes only if the settings file
    // exists and is marked read-only after the windows are made.
    EXPECT_TRUE(SettingsReadOnly());
  }
}

TEST_F(StartupEntryTest, ApplyWritesReplacesAndRemovesTheEntryOnlyWhenTheChoiceChanged) {
  Start();
  // Only calls made by the Apply clicks below should reach the comparison at the end.
  h().startupList.calls.clear();
  // The quoted executable path the harness runs from, in the form StartupCommandLine produces.
  const std::string shown = "\"/Quillox/Quillox.exe\"";
  const std::string hidden = shown + " runhide";

  // The loaded choice equals the applied one, so the start-up list is never touched.
  dialog().btnApply.Click();
  EXPECT_TRUE(h().startupList.calls.empty()) << "nothing changed, the list is not touched";

  dialog().chk5.Click();
  EXPECT_TRUE(dialog().rb1.Enabled());
  dialog().rb2.Click();
  dialog().btnApply.Click();
  // Ticking the box and picking rb2 gives a value ending in " runhide".
  EXPECT_EQ(h().startupList.values.at("Quillox"), hidden);

  dialog().rb1.Click();
  dialog().btnApply.Click();
  // Switching to rb1 overwrites the same name with a second Write; no Remove comes in between.
  EXPECT_EQ(h().startupList.values.at("Quillox"), shown);

  dialog().chk5.Click();
  EXPECT_FALSE(dialog().rb1.Enabled());
  // Unticking disables the radio buttons, and Apply removes the entry instead of writing it.
  dialog().btnApply.Click();
  EXPECT_EQ(h().startupList.values.count("Quillox"), 0u);
  // Exactly three calls, in this order, one for each Apply that changed the choice.
  EXPECT_EQ(h().startupList.calls, (std::vector<Call>{{Call::Kind::Write, "Quillox", hidden},
                                                      {Call::Kind::Write, "Quillox", shown},
                                                      {Call::Kind::Remove, "Quillox", ""}}));
  EXPECT_TRUE(h().ui.Balloons().empty());
}

TEST_F(StartupEntryTest, AnEntryThatCannotBeChangedIsReportedInABalloon) {
  struct Case {
    const char* name;
    bool entryBefore;
    bool failWrite, failRemove;
    std::string_view title;
  };
  const Case cases[] = {
      {"cannot add", false, true, false, ui::shown::autorun::kAddFailedTitle},
      {"cannot remove", true, false, true, ui::shown::autorun::kRemoveFailedTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With no entry, the box loads unticked and the click below ticks it, so Apply writes. With
    // the entry, the box loads ticked and the click unticks it, so Apply removes.
    MakeHarness();
    if (c.entryBefore) h().startupList.values["Quillox"] = "\"x\"";
    h().startupList.failWrite = c.failWrite;
    h().startupList.failRemove = c.failRemove;
    h().StartUp();
    dialog().chk5.Click();
    dialog().btnApply.Click();
    // One balloon per failure; its title names the failed step, and the text, icon kind 3 and the
    // 60000 ms timeout are shared.
    ASSERT_EQ(h().ui.Balloons().size(), 1u);
    EXPECT_EQ(h().ui.Balloons()[0].title, c.title);
    EXPECT_EQ(h().ui.Balloons()[0].text, ui::shown::autorun::kFailedText);
    EXPECT_EQ(h().ui.Balloons()[0].iconKind, 3);
    EXPECT_EQ(h().ui.Balloons()[0].timeoutMs, 60000);
    // The choice counts as applied: a second Apply does not try again.
    const size_t calls = h().startupList.calls.size();
    dialog().btnApply.Click();
    EXPECT_EQ(h().startupList.calls.size(), calls);
  }
}

// The folder's access rights are set only after StartUp, so reading the entry back is unaffected;
// the check happens at Apply.
TEST_F(StartupEntryTest, AProgramOthersMayChangeIsNeverStartedWithWindows) {
  struct Case {
    const char* name;
    const char* language;
    bool entryBefore;  // a value written earlier stays, and so does the ticked box
  };
  const Case cases[] = {
      {"English, no entry", "English", false},
      {"Russian, no entry", "Русский", false},
      {"English, an entry written earlier", "English", true},
  };
  const std::string earlier = "\"/Quillox/Quillox.exe\"";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The [Setting] language picks the balloon's title and text.
    MakeHarness(WithSettings(std::string("[Setting]\r\nLanguage=") + c.language + "\r\n[Profile]\r\nFStart=0\r\n"));
    if (c.entryBefore) h().startupList.values["Quillox"] = earlier;
    h().StartUp();
    // A portable copy unpacked where any user may add files.
    h().files.accessRights["/Quillox/"] =
        platform::AccessRights{"S-1-5-32-544", std::vector<platform::AccessEntry>{{"S-1-5-11", 0x1301bf}}, ""};
    h().startupList.calls.clear();

    // With no entry the box loads unticked and is ticked here; with an entry it is already ticked.
    if (!c.entryBefore) dialog().chk5.Click();
    dialog().rb2.Click();
    dialog().btnApply.Click();

    // The refusal comes before any write or remove.
    EXPECT_TRUE(h().startupList.calls.empty());
    // The box goes back to its state before the click, and the dialog keeps that state as applied.
    EXPECT_EQ(dialog().chk5.Checked(), c.entryBefore);
    EXPECT_EQ(dialog().rb2.Enabled(), c.entryBefore);
    EXPECT_EQ(dialog().AutoRunApplied(), c.entryBefore);
    const ui::Language language = std::string(c.language) == "English" ? ui::Language::English : ui::Language::Russian;
    ASSERT_EQ(h().ui.Balloons().size(), 1u);
    EXPECT_EQ(h().ui.Balloons()[0].title, ui::shown::autorun::kUnprotectedTitle.Pick(language));
    EXPECT_EQ(h().ui.Balloons()[0].text, ui::shown::autorun::kUnprotectedText.Pick(language));
    if (c.entryBefore) {
      EXPECT_EQ(h().startupList.values.at("Quillox"), earlier);
    }

    // Once the folder is the administrators' alone, the same choice is written.
    h().files.accessRights.clear();
    // The refusal reset the box, so the same clicks are repeated to make the same choice.
    if (!c.entryBefore) dialog().chk5.Click();
    dialog().rb2.Click();
    dialog().btnApply.Click();
    // The hidden start is written over any earlier value.
    EXPECT_EQ(h().startupList.values.at("Quillox"), earlier + " runhide");
    // The earlier balloon is still the only one: a successful Apply adds none.
    EXPECT_EQ(h().ui.Balloons().size(), 1u);
  }
}

}  // namespace
}  // namespace qlx::testing
