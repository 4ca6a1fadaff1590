// A handler that throws, as the headless backend stops and reports it: what the window procedure of
// the real backend reports, and the program goes on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

// What a failing handler throws, and the text its report must carry.
struct Thrown {
  const char* what;
  std::function<void()> raise;
  std::string reported;
};

const std::vector<Thrown>& ThrownCases() {
  static const std::vector<Thrown> cases = {
      {"a standard exception", [] { throw std::runtime_error("the settings file cannot be written"); },
       "the settings file cannot be written"},
      {"something else", [] { throw 7; }, "an exception of another type than std::exception"},
  };
  return cases;
}

class HandlerFailureTest : public testing::HeadlessWidgetsTest {
 protected:
  HandlerFailureTest() { form.Realize(); }

  Form form{ui, "TForm1"};
  Button btn1{form, "btn1"};
  Timer tmr1{form, "tmr1", 1000};
  Timer tmr2{form, "tmr2", 1000};
};

TEST_F(HandlerFailureTest, AFailedTickIsReportedAndTheTimersGoOn) {
  for (const Thrown& thrown : ThrownCases()) {
    SCOPED_TRACE(thrown.what);
    int failing = 0;
    int other = 0;
    tmr1.onTimer = [&] {
      ++failing;
      thrown.raise();
    };
    tmr2.onTimer = [&] { ++other; };
    tmr1.SetEnabled(true);
    tmr2.SetEnabled(true);

    ui.Clock().Advance(2000);

    EXPECT_EQ(failing, 2) << "a tick that failed stopped its timer";
    EXPECT_EQ(other, 2) << "a tick that failed held up another timer";
    const testing::RecordingTrace::Entry report{"handler of tmr1 for onTimer", thrown.reported};
    EXPECT_EQ(trace.Entries(), (std::vector<testing::RecordingTrace::Entry>{report, report}));
    trace.Clear();
    tmr1.SetEnabled(false);
    tmr2.SetEnabled(false);
  }
}

TEST_F(HandlerFailureTest, AFailedClickIsReportedWithItsControlAndGoesNoFurther) {
  for (const Thrown& thrown : ThrownCases()) {
    SCOPED_TRACE(thrown.what);
    btn1.onClick = [&] { thrown.raise(); };
    EXPECT_FALSE(ui.Deliver(btn1, "onClick", [&] { return btn1.Click(); }));
    EXPECT_EQ(trace.Entries(),
              (std::vector<testing::RecordingTrace::Entry>{{"handler of btn1 for onClick", thrown.reported}}));
    trace.Clear();
  }

  // A handler that does not fail is answered as the action answers, and reports nothing.
  int clicks = 0;
  btn1.onClick = [&] { ++clicks; };
  EXPECT_TRUE(ui.Deliver(btn1, "onClick", [&] { return btn1.Click(); }));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(trace.Entries().empty());
}

}  // namespace
}  // namespace qlx::widgets
