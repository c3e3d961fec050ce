// The URL opener's time-out runs on its own timer thread (this file is one
// of the threaded tests of tools/tsan.sh).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/RecordingUrlOpener.h"
#include "orbix/core/MessageBus.h"
#include "orbix/core/Messages.h"
#include "orbix/core/UrlOpener.h"
#include "support/PumpUntil.h"

using namespace Orbix::Core::Message;
using Orbix::Core::UrlAlreadyOpeningException;
using Orbix::Core::UrlOpener;
using Orbix::Core::MessageBus::MessageBus;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// Joins an opener to a local bus and to a recorder that takes the place of the real URL opener, so
// tests can read which URLs were opened. The tests play the other app by broadcasting on the bus
// and pump the main thread themselves, since a request's result arrives there.
class UrlOpenerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::MainThread::ResetForTests();
    Engine::Application::SetUrlOpener(recorder);
  }
  void TearDown() override {
    Engine::Application::SetUrlOpener(nullptr);
    Engine::MainThread::ResetForTests();
  }
  // Pumps the main thread until the moment (from start) has come.
  void PumpUntilMoment(Clock::time_point start, milliseconds moment) {
    // The moment counts from start and not from this call, so waits that share a start do not add
    // up. The short sleep keeps the loop from spinning.
    while (Clock::now() < start + moment) {
      Engine::MainThread::Pump();
      std::this_thread::sleep_for(milliseconds(1));
    }
    // Runs what was posted between the loop's last pump and the moment itself.
    Engine::MainThread::Pump();
  }

  std::shared_ptr<Engine::RecordingUrlOpener> recorder = std::make_shared<Engine::RecordingUrlOpener>();
  // Must stay above the opener, which is built with a reference to it: members are built in this
  // order and destroyed in reverse.
  MessageBus bus;
  UrlOpener opener{bus};
};

TEST_F(UrlOpenerTest, AnotherAppTakingTheFocusGivesTrue) {
  // Both rounds use the same opener, so the second also shows that a finished request leaves it
  // ready for another.
  for (bool byPause : {false, true}) {
    SCOPED_TRACE(byPause ? "paused" : "focus lost");
    const auto start = Clock::now();
    auto task = opener.TryOpenUrlAsync("qzt-quenby://join");
    PumpUntilMoment(start, milliseconds(100));
    // After 100 ms without a message the request must still be open; otherwise the true below
    // would prove nothing about the broadcast.
    EXPECT_FALSE(task.IsCompleted());
    if (byPause)
      bus.Broadcast(ApplicationPausedMessage());
    else
      bus.Broadcast(ApplicationLostFocusMessage());
    ASSERT_TRUE(Testing::PumpUntilDone(task));
    EXPECT_TRUE(task.Result());
    // Well below the 500 ms time-out, so the result came from the broadcast and not from the
    // timer.
    EXPECT_LT(Clock::now() - start, milliseconds(450));
    EXPECT_FALSE(opener.IsPending());
    // Its timer is still to come; let it pass before the next round.
    PumpUntilMoment(start, milliseconds(600));
  }
  EXPECT_EQ(recorder->Urls(), (std::vector<std::string>{"qzt-quenby://join", "qzt-quenby://join"}));
}

TEST_F(UrlOpenerTest, NothingGivesFalseAfterTheTimeOutAndALatePauseChangesNothing) {
  const auto start = Clock::now();
  auto task = opener.TryOpenUrlAsync("https://example.invalid/");
  ASSERT_TRUE(Testing::PumpUntilDone(task));
  // A lower bound only: the timer must not fire early, but a busy machine may deliver the result
  // late.
  EXPECT_GE(Clock::now() - start, milliseconds(500));
  EXPECT_FALSE(task.Result());
  PumpUntilMoment(start, milliseconds(600));
  bus.Broadcast(ApplicationPausedMessage());  // no request: nothing happens
  EXPECT_FALSE(task.Result());
  EXPECT_FALSE(opener.IsPending());
}

TEST_F(UrlOpenerTest, AnEarlierRequestsTimerNeverEndsALaterRequest) {
  const auto start = Clock::now();
  auto first = opener.TryOpenUrlAsync("qzt-a://");
  PumpUntilMoment(start, milliseconds(100));
  bus.Broadcast(ApplicationPausedMessage());
  ASSERT_TRUE(Testing::PumpUntilDone(first));
  EXPECT_TRUE(first.Result());
  const auto secondStart = Clock::now();
  // Starts at about 100 ms, so its own time-out falls due at about 600 ms. At 560 ms the first
  // request's timer has passed and this one's has not, so a completed task there could only have
  // been ended by the wrong timer.
  auto second = opener.TryOpenUrlAsync("qzt-b://");
  // The first request's time-out falls due at 0.5 s from the start.
  PumpUntilMoment(start, milliseconds(560));
  EXPECT_FALSE(second.IsCompleted()) << "ended by the earlier request's timer";
  ASSERT_TRUE(Testing::PumpUntilDone(second));
  EXPECT_FALSE(second.Result());
  EXPECT_GE(Clock::now() - secondStart, milliseconds(500));
}

TEST_F(UrlOpenerTest, ASecondRequestWhilePendingThrowsAndLeavesThePendingOneAlone) {
  auto task = opener.TryOpenUrlAsync("qzt-a://");
  // Catches by hand instead of using EXPECT_THROW, because the exception's text and URL are
  // checked as well. The URL is the refused one, not the pending one.
  try {
    opener.TryOpenUrlAsync("qzt-b://");
    FAIL() << "no exception";
  } catch (const UrlAlreadyOpeningException& e) {
    EXPECT_STREQ(e.what(), "Another URL is already opening");
    EXPECT_EQ(e.URL, "qzt-b://");
  }
  // The refused URL must never reach the system's opener, so only the first is recorded.
  EXPECT_EQ(recorder->Urls(), std::vector<std::string>{"qzt-a://"});
  bus.Broadcast(ApplicationLostFocusMessage());
  ASSERT_TRUE(Testing::PumpUntilDone(task));
  EXPECT_TRUE(task.Result());
}

TEST_F(UrlOpenerTest, DestroyingTheOpenerWithATimeOutStillQueuedIsSafe) {
  auto local = std::make_unique<UrlOpener>(bus, milliseconds(10));
  auto task = local->TryOpenUrlAsync("qzt-a://");
  std::this_thread::sleep_for(milliseconds(50));  // the time-out is posted, not yet run
  // Destroys the opener between the timer's post and the pump that runs it, so the queued work
  // runs without its opener.
  local.reset();
  Engine::MainThread::Pump();
  // The request was abandoned with its opener: it ends, never hangs.
  EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
