// The analysis progress window left by every way there is while its calculation runs: the
// calculation is stopped (where it can be), nothing waits for ever, and what the calculation had
// not finished is not taken.
#include "QLZ_PrubehVypoctu.h"

#include "../../support/HangWatchdog.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using velt::test::HangWatchdog;

constexpr int kSteps = 200;

struct Case {
  const char* Name;
  bool Stoppable;
  bool Fails;         // the calculation raises at the third step
  bool BeforeStart;   // the window is left before the calculation has started
  std::function<void(TQLDlg_PrubehVypoctu&)> Leave;  // at the third step shown, on the main thread
  int Result;         // what the caller has after Run: 1 kept, kSteps the calculation's own
};

TEST(PrubehVypoctu, EveryWayOutOfTheWindowEndsTheCalculationWithoutWaitingForEver) {
  const auto reject = [](TQLDlg_PrubehVypoctu& W) { W.reject(); };
  const auto close = [](TQLDlg_PrubehVypoctu& W) { W.close(); };
  const auto escape = [](TQLDlg_PrubehVypoctu& W) { QTest::keyClick(&W, Qt::Key_Escape); };
  const auto hide = [](TQLDlg_PrubehVypoctu& W) { W.hide(); };
  const Case cases[] = {
      {"reject", true, false, false, reject, 1},
      {"close event", true, false, false, close, 1},
      {"Escape", true, false, false, escape, 1},
      {"hidden", true, false, false, hide, 1},
      {"rejected before the start", true, false, true, reject, 1},
      {"the calculation failing", true, true, false, nullptr, 1},
      // A calculation that cannot be stopped runs to its end, the window already gone.
      {"reject, not stoppable", false, false, false, reject, kSteps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const HangWatchdog watchdog(std::string("the progress window, ") + c.Name);
    TQLDlg_PrubehVypoctu window(nullptr, c.Stoppable);
    int shown = 0;
    window.OnStep = [&] {
      if (++shown == 3 && c.Leave && !c.BeforeStart) c.Leave(window);
    };
    if (c.BeforeStart) QTimer::singleShot(0, &window, [&] { c.Leave(window); });
    // The caller's result: the calculation's own only when it reached its end.
    int result = 1;
    bool failed = false;
    try {
      window.Run([&] {
        for (int i = 1; i <= kSteps; ++i) {
          if (c.Stoppable && window.StopRequested()) return;
          window.SetPosition(i);
          if (c.Fails && i == 3) throw std::runtime_error("výpočet selhal");
        }
        result = kSteps;
      });
    } catch (const std::runtime_error& e) {
      failed = true;
      EXPECT_STREQ(e.what(), "výpočet selhal");
    }
    EXPECT_EQ(failed, c.Fails);
    EXPECT_EQ(result, c.Result);
    EXPECT_FALSE(window.isVisible());
    if (c.Stoppable && !c.Fails) EXPECT_TRUE(window.StopRequested());
    // Nothing of the run is left to reach the window afterwards.
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
  }
}

// The window runs again after it was left: the next calculation goes to its end.
TEST(PrubehVypoctu, AWindowLeftOnceRunsTheNextCalculationToItsEnd) {
  const HangWatchdog watchdog("the progress window run a second time");
  TQLDlg_PrubehVypoctu window(nullptr, true);
  int shown = 0;
  window.OnStep = [&] {
    if (++shown == 3) window.reject();
  };
  const auto work = [&](int& Reached) {
    return [&] {
      window.SetRange(0, kSteps);
      for (int i = 1; i <= kSteps; ++i) {
        if (window.StopRequested()) return;
        window.SetPosition(i);
        Reached = i;
      }
    };
  };
  int first = 0, second = 0;
  window.Run(work(first));
  EXPECT_LT(first, kSteps);
  window.OnStep = nullptr;
  window.Run(work(second));
  EXPECT_EQ(second, kSteps);
  EXPECT_EQ(window.PB_Progress->value(), kSteps);
}

}  // namespace
