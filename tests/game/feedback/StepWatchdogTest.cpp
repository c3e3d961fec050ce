#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackProbe.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/StepWatchdog.h"
#include "support/TestSupport.h"

using namespace Vesko::Feedback;
using Testing::Probe;
using Testing::Trace;

namespace {

constexpr const char* kQueue = "the test queue";

// The watchdog's limit for one test, off again after it.
class StepWatchdogTest : public ::testing::Test {
protected:
  void SetUp() override { StepWatchdog::SetLimit(60.0); }
  void TearDown() override { StepWatchdog::SetLimit(0.0); }

  // Frames of the queue, each a second of match time from `from`, the
  // watchdog told after each.
  void Frames(FeedbackController& queue, StepWatchdog& watchdog, double from, int seconds) {
    for (int i = 0; i <= seconds; ++i) {
      queue.OnUpdate();
      watchdog.Watch(queue.CurrentEntry(), from + i);
    }
  }

  int Reports(const Testing::LogCapture& log) const {
    int n = 0;
    for (const auto& line : log.Lines())
      if (line.text.find("[StepWatchdog]") != std::string::npos) ++n;
    return n;
  }

  Trace trace;
};

}  // namespace

// A step that never ends is reported once, after the limit, with the queue
// and the chain of steps down to the one it waits on.
TEST_F(StepWatchdogTest, AStepRunningPastTheLimitIsReportedOnceWithTheChainItWaitsOn) {
  FeedbackController queue;
  StepWatchdog watchdog(kQueue);
  auto inner = std::make_shared<ParallelFeedback>();
  inner->Add(Probe(trace, "done", 1));
  inner->Add(Probe(trace, "stuck", -1));
  queue.Add(std::make_shared<SequentialFeedback>(std::initializer_list<FeedbackPtr>{Probe(trace, "first", 1), inner}));
  Testing::LogCapture log;
  Frames(queue, watchdog, 100.0, 59);
  EXPECT_EQ(Reports(log), 0) << "59 s is within the minute";
  Frames(queue, watchdog, 160.0, 90);
  ASSERT_EQ(Reports(log), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "A step of the test queue has run for 60.0 s of match time: "
                           "Vesko::Feedback::SequentialFeedback > Vesko::Feedback::ParallelFeedback > "
                           "Testing::FeedbackProbe"))
      << (log.Lines().empty() ? "" : log.Lines().back().text);
}

// The clock starts again with each new top-level step, so a queue of steps
// that each end in time is never reported however long it plays; an idle
// queue and a limit of zero report nothing.
TEST_F(StepWatchdogTest, EachStepHasItsOwnMinuteAndAnIdleQueueOrAnOffLimitReportsNothing) {
  FeedbackController queue;
  StepWatchdog watchdog(kQueue);
  for (int i = 0; i < 4; ++i) queue.Add(Probe(trace, "step" + std::to_string(i), 50));
  Testing::LogCapture log;
  Frames(queue, watchdog, 0.0, 230);
  EXPECT_TRUE(queue.IsFinished());
  Frames(queue, watchdog, 231.0, 200);
  EXPECT_EQ(Reports(log), 0);

  queue.Add(Probe(trace, "stuck", -1));
  for (double limit : {0.0, -5.0, std::numeric_limits<double>::infinity()}) {
    StepWatchdog::SetLimit(limit);
    EXPECT_EQ(StepWatchdog::Limit(), 0.0) << limit;
  }
  Frames(queue, watchdog, 500.0, 200);
  EXPECT_EQ(Reports(log), 0) << "off";
}
