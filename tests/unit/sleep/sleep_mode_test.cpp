// Sleep mode's decisions and texts, apart from any window.
#include "sleep/mode/sleep_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>


namespace qlx::sleep {
namespace {

using ui::Language;

TEST(SleepTexts, RussianCountdownWordsOverTheWholeMinute) {
  for (int seconds = 0; seconds <= 59; ++seconds) {
    const int last = seconds % 10;
    const bool teen = seconds >= 11 && seconds <= 14;
    const char* word = teen ? " секунд." : last == 1 ? " секунда." : (last >= 2 && last <= 4) ? " секунды." : " секунд.";
    EXPECT_EQ(CountdownTickText(SleepAction::Hibernate, Language::Russian, seconds),
              "До гибернации Windows\rосталось " + std::to_string(seconds) + word)
        << seconds;
  }
}

TEST(SleepTexts, FirstAndTickTextsNameTheAction) {
  struct Case {
    SleepAction action;
    Language language;
    int seconds;  // -1: the first text
    const char* expected;
  };
  const Case cases[] = {
      {SleepAction::Hibernate, Language::English, -1, "Before hibernate Windows \r1 minute left."},
      {SleepAction::Shutdown, Language::English, -1, "Before shutdown Windows \r1 minute left."},
      {SleepAction::Shutdown, Language::Russian, -1, "До завершения работы Windows\rосталась 1 минута."},
      {SleepAction::Shutdown, Language::English, 59, "Before shutdown Windows \r59 seconds left."},
      {SleepAction::Shutdown, Language::Russian, 21, "До завершения работы Windows\rосталось 21 секунда."},
      {SleepAction::Hibernate, Language::English, 0, "Before hibernate Windows \r0 seconds left."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.seconds < 0 ? CountdownFirstText(c.action, c.language)
                            : CountdownTickText(c.action, c.language, c.seconds),
              c.expected);
  }
  EXPECT_EQ(SleepTrayHint("Hibernate", 2, Language::English),
            "    Sleep mode - On\r    Action - Hibernate\r    Connected device - 2");
  EXPECT_EQ(SleepTrayHint("Гибернация", 0, Language::Russian),
            "    Спящий режим - Вкл\r    Действие - Гибернация\r    Подключено - 0");
}

TEST(SleepTexts, OnlyTheFirstItemShutsDown) {
  EXPECT_EQ(ActionCommand(SleepActionOf(0)), "shutdown /p");
  for (int index : {1, -1, 2, 7}) EXPECT_EQ(ActionCommand(SleepActionOf(index)), "shutdown /h") << index;
}

TEST(SleepPoll, WhatOnePollDecides) {
  SleepMode mode;
  auto poll = [&](bool started, int clients, bool sound = true, bool countdownShown = false) {
    SleepPollInput input;
    input.configured = true;
    input.running = started;
    input.clients = clients;
    input.soundOn = sound;
    input.countdownShown = countdownShown;
    return mode.Poll(input);
  };
  using Kind = SleepPollResult::Kind;

  // The first count of the run makes no sound: there is nothing to compare it with.
  SleepPollResult r = poll(true, 2);
  EXPECT_EQ(r.kind, Kind::Counted);
  EXPECT_EQ(r.clients, 2);
  EXPECT_FALSE(r.countSound);
  EXPECT_FALSE(r.showCountdown);
  EXPECT_FALSE(r.closeCountdown);

  r = poll(true, 1);
  EXPECT_EQ(r.countSound, "DeviceDisconnect");

  r = poll(true, 0);
  EXPECT_EQ(r.countSound, "DeviceDisconnect");
  EXPECT_TRUE(r.showCountdown);
  EXPECT_TRUE(r.asteriskFirst);

  // While the countdown is open, it is only brought to the front, without the asterisk.
  r = poll(true, 0, true, true);
  EXPECT_TRUE(r.showCountdown);
  EXPECT_FALSE(r.asteriskFirst);
  EXPECT_FALSE(r.countSound);

  r = poll(true, 1, true, true);
  EXPECT_EQ(r.countSound, "DeviceConnect");
  EXPECT_TRUE(r.closeCountdown);
  r = poll(true, 1);
  EXPECT_FALSE(r.closeCountdown) << "only a countdown the poll opened is closed, once";

  // Without sound the count is followed silently, and the countdown opens without the asterisk.
  r = poll(true, 3, false);
  EXPECT_FALSE(r.countSound);
  r = poll(true, 3);
  EXPECT_FALSE(r.countSound);
  r = poll(true, 0, false);
  EXPECT_EQ(r.kind, Kind::Counted);
  EXPECT_EQ(r.clients, 0);
  EXPECT_FALSE(r.countSound);
  EXPECT_TRUE(r.showCountdown);
  EXPECT_FALSE(r.asteriskFirst);
  // The silent poll still took the count: the device that comes back is compared with 0.
  r = poll(true, 1);
  EXPECT_EQ(r.countSound, "DeviceConnect");
  EXPECT_TRUE(r.closeCountdown);

  EXPECT_EQ(poll(false, 3).kind, Kind::NetworkGone);
}

TEST(SleepPoll, WaitingReleasingAndUnreadableCounts) {
  SleepMode mode;
  SleepPollInput input;
  input.running = true;
  input.clients = std::nullopt;  // a garbled answer
  input.infoWindowShown = true;
  EXPECT_EQ(mode.Poll(input).kind, SleepPollResult::Kind::Wait);
  input.infoWindowShown = false;
  EXPECT_EQ(mode.Poll(input).kind, SleepPollResult::Kind::Release) << "setup unfinished";
  input.configured = true;
  // A count that cannot be read is no reason to shut the PC down.
  EXPECT_EQ(mode.Poll(input).kind, SleepPollResult::Kind::Wait);
  // Nor is a status command that could not start or was stopped a reason to end sleep mode.
  input.running = false;
  input.answered = false;
  EXPECT_EQ(mode.Poll(input).kind, SleepPollResult::Kind::Wait);
  input.answered = true;
  EXPECT_EQ(mode.Poll(input).kind, SleepPollResult::Kind::NetworkGone);
}

TEST(SleepCountdown, TheMinuteIsMeasuredByTheClockWhenTheTicksComeLate) {
  // Ticks as they reach the countdown, in ms after it opened (at 1'000'000 on the program's clock), and
  // the seconds shown after each; the last tick of each case is the one that runs the action.
  struct Case {
    const char* name;
    std::vector<std::uint64_t> ticksMs;
    std::vector<int> secondsShown;
  };
  std::vector<std::uint64_t> everySecond;
  std::vector<int> countedDown;
  for (int second = 1; second <= 60; ++second) {
    everySecond.push_back(static_cast<std::uint64_t>(second) * 1000);
    countedDown.push_back(60 - second);
  }
  const Case cases[] = {
      {"a tick every second", everySecond, countedDown},
      // A slow console command holds the ticks back; the minute still ends at the sixtieth second.
      {"ticks held back", {1000, 3400, 4000, 31700, 59000, 60000}, {59, 57, 56, 28, 1, 0}},
      {"the last tick late", {1000, 58000, 59999 - kCountdownEarlyTickMs, 62500}, {59, 2, 1, 0}},
      {"a tick a little early", {999, 59990}, {59, 0}},
      {"nothing between the first and the last", {61000}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    constexpr std::uint64_t kOpenedAt = 1'000'000;
    SleepMode mode;
    mode.MarkCountdownClosedByProgram();
    mode.StartCountdown(kOpenedAt);
    EXPECT_FALSE(mode.CountdownClosedByProgram());
    EXPECT_EQ(mode.CountdownSeconds(), 60);
    for (std::size_t i = 0; i < c.ticksMs.size(); ++i) {
      const bool due = mode.CountdownTick(kOpenedAt + c.ticksMs[i]);
      EXPECT_EQ(due, i + 1 == c.ticksMs.size()) << "tick at " << c.ticksMs[i] << " ms";
      EXPECT_EQ(mode.CountdownSeconds(), c.secondsShown[i]) << "tick at " << c.ticksMs[i] << " ms";
    }
  }
}

}  // namespace
}  // namespace qlx::sleep
