// Window timers on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

// The handler records the virtual time of every tick. The form is realized in the constructor,
// after the handler is set. tmr1 has a period of 5500 ms and starts disabled.
class TimerTest : public testing::HeadlessWidgetsTest {
 protected:
  TimerTest() {
    tmr1.onTimer = [this] { ticks.push_back(ui.Clock().NowMs()); };
    form.Realize();
  }
  Form form{ui, "TForm1"};
  Timer tmr1{form, "tmr1", 5500};
  std::vector<std::uint64_t> ticks;
};

TEST_F(TimerTest, TicksComeEveryIntervalWhileEnabled) {
  struct Case {
    std::uint64_t advance;
    std::size_t ticks;
  };
  // Ticks come at 5500 and 11000. At 16499 the third tick, due at 16500, has not yet come.
  const Case cases[] = {{5499, 0}, {5500, 1}, {11000, 2}, {16499, 2}};
  for (auto c : cases) {
    TimerTest::ticks.clear();
    // Switching the timer off and on restarts the period from the current clock, so each case
    // counts from zero even though the clock keeps running.
    tmr1.SetEnabled(false);
    tmr1.SetEnabled(true);
    ui.Clock().Advance(c.advance);
    EXPECT_EQ(ticks.size(), c.ticks) << c.advance << " ms";
  }
}

TEST_F(TimerTest, ADisabledTimerNeverTicks) {
  ui.Clock().Advance(60000);
  EXPECT_TRUE(ticks.empty()) << "a timer starts disabled";
}

TEST_F(TimerTest, ReEnablingOrANewIntervalRestartsThePeriod) {
  tmr1.SetEnabled(true);
  // The period starts at 0. The restart at 5000 moves the next tick to 10500, so nothing fires by
  // 10000. SetInterval at 10000 restarts the period again, so the tick comes at 11000.
  ui.Clock().Advance(5000);
  tmr1.SetEnabled(false);
  tmr1.SetEnabled(true);
  ui.Clock().Advance(5000);
  EXPECT_TRUE(ticks.empty());
  tmr1.SetInterval(1000);
  ui.Clock().Advance(1000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{11000}));
}

TEST_F(TimerTest, AHandlerThatSwitchesItsTimerOffTicksOnce) {
  tmr1.onTimer = [this] {
    ticks.push_back(ui.Clock().NowMs());
    // Disabling from inside the handler stops every later tick after the first, at 5500.
    tmr1.SetEnabled(false);
  };
  tmr1.SetEnabled(true);
  ui.Clock().Advance(30000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{5500}));
}

TEST_F(TimerTest, TimersFireInTimeOrder) {
  Timer countdown(form, "countdown", 1000);
  // This timer is created after the fixture realized the form, so it is realized on its own.
  countdown.Realize();
  std::vector<std::string> order;
  tmr1.onTimer = [&] { order.push_back("monitor@" + std::to_string(ui.Clock().NowMs())); };
  countdown.onTimer = [&] { order.push_back("countdown@" + std::to_string(ui.Clock().NowMs())); };
  countdown.SetEnabled(true);
  ui.Clock().Advance(2000);
  tmr1.SetEnabled(true);
  ui.Clock().Advance(5500);
  // The countdown ticks seven times, at 1000 through 7000. tmr1, enabled at 2000, ticks once at
  // 7500. The countdown tick at 7000 comes before it.
  ASSERT_EQ(order.size(), 8u);
  EXPECT_EQ(order[0], "countdown@1000");
  EXPECT_EQ(order[6], "countdown@7000");
  EXPECT_EQ(order[7], "monitor@7500");
}

TEST_F(TimerTest, TicksMissedWhileTheThreadWasBusyComeOnce) {
  Timer countdown(form, "countdown", 1000);
  countdown.Realize();
  int countdownTicks = 0;
  countdown.onTimer = [&] { ++countdownTicks; };
  // A monitor tick that blocks for a long console command.
  tmr1.onTimer = [&] { ui.Clock().SleepMs(4500); };
  countdown.SetEnabled(true);
  tmr1.SetEnabled(true);
  ui.Clock().Advance(5500);
  // Countdown ticks at 1..5 s, the monitor at 5.5 s blocks until 10 s, then one merged countdown tick.
  EXPECT_EQ(countdownTicks, 6);
  // The sleep inside the handler pushed the clock past the 7500 that Advance was asked to reach.
  EXPECT_EQ(ui.Clock().NowMs(), 10000u);
}

TEST_F(TimerTest, PendingMessagesRunDueTimersButNeverTheTickInProgress) {
  int depth = 0;
  int maxDepth = 0;
  int count = 0;
  tmr1.onTimer = [&] {
    ++count;
    maxDepth = std::max(maxDepth, ++depth);
    ui.Clock().SleepMs(6000);
    ui.ProcessMessages();  // the timer is due again, but its handler is still running
    --depth;
  };
  tmr1.SetEnabled(true);
  ui.Clock().Advance(5500);
  // The handler never runs inside itself, and ProcessMessages inside the tick did not fire it a
  // second time.
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(count, 1);

  // Sleeping outside a tick makes tmr1 due again, and ProcessMessages then fires it.
  ui.Clock().SleepMs(6000);
  ui.ProcessMessages();
  EXPECT_EQ(count, 2) << "outside a tick, letting messages run fires the due timer";
}

TEST_F(TimerTest, AFreedTimerLeavesTheClock) {
  {
    Timer temporary(form, "temporary", 100);
    temporary.Realize();
    // If the clock still held this timer after it was destroyed, Advance would run this handler
    // and fail the test.
    temporary.onTimer = [] { FAIL() << "a freed timer ticked"; };
    temporary.SetEnabled(true);
  }
  ui.Clock().Advance(1000);
}

}  // namespace
}  // namespace qlx::widgets
