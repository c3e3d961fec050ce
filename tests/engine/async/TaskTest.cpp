/*
 * Runs coroutine tasks, completion sources, combinators, cancellation and timers from the test's
 * own thread, which plays the main thread. Posted callbacks, coroutine resumptions and Then
 * callbacks wait in a queue until the test pumps it, so a test first causes a completion, then
 * pumps, then reads the outcome. WhenAll and WhenAny differ: they settle inside the call that
 * completes the deciding input. Timers follow a realtime clock that the test moves by hand, and
 * the pump after that acts on the ones that are due.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"
#include "support/TestSupport.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WorkerPool.h"

using namespace Engine;

namespace {

class TaskTest : public AsyncTesting::AsyncTest {};

TEST_F(TaskTest, PostedWorkRunsOnTheMainThreadInOrderAndOnlyWhenPumped) {
  std::vector<int> order;
  std::atomic<int> offMain{0};
  std::thread poster([&] {
    for (int i = 0; i < 100; ++i) MainThread::Post([&order, &offMain, i] {
      if (!MainThread::IsMainThread()) ++offMain;
      order.push_back(i);
    });
  });
  // Joining before the check means all 100 posts have been made, so an empty list shows that Post
  // queues the work, not that the poster was slow.
  poster.join();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(MainThread::Pump(), 100u);
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(offMain, 0);
}

TEST_F(TaskTest, PumpRunsOnlyWhatWasQueuedWhenItBeganAndSurvivesAThrowingCallback) {
  Testing::LogCapture capture;
  int runs = 0;
  // Captures itself by reference so that each run can queue the next one; a pump that kept going
  // until the queue was empty would not return.
  std::function<void()> again = [&] {
    ++runs;
    MainThread::Post(again);
  };
  MainThread::Post([] { throw std::runtime_error("callback broke"); });
  MainThread::Post(again);
  // The callback that throws is counted too, and the copy that `again` posts while running is left
  // for the next pump.
  EXPECT_EQ(MainThread::Pump(), 2u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(MainThread::Pump(), 1u);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "callback broke"));
  // The second run has queued one more callback that refers to this test's locals, so it must not
  // stay in the queue after they are gone.
  MainThread::ResetForTests();
}

// The pointers are copied into the coroutine frame but what they point to is not, so the latch and
// both ids must outlive the task.
Task<int> ReadOnWorker(std::latch* go, std::thread::id* workerId, std::thread::id* resumedOn) {
  int v = co_await RunOnWorker([go, workerId] {
    go->wait();  // the awaiter has certainly suspended by now
    *workerId = std::this_thread::get_id();
    return 20;
  });
  *resumedOn = std::this_thread::get_id();
  co_return v + 1;
}

// Carries the value through two awaits: the worker's 20 becomes 21 in ReadOnWorker and the text
// "42" here.
Task<std::string> Chain(std::latch* go, std::thread::id* workerId, std::thread::id* resumedOn) {
  int v = co_await ReadOnWorker(go, workerId, resumedOn);
  co_return std::to_string(v * 2);
}

TEST_F(TaskTest, CoroutinesResumeOnTheMainThreadAfterWorkerWork) {
  std::thread::id workerId, resumedOn;
  std::latch go(1);
  Task<std::string> t = Chain(&go, &workerId, &resumedOn);
  // The worker is still blocked on the latch, so the task is certain to be unfinished here,
  // whatever the thread timing.
  EXPECT_FALSE(t.IsCompleted());
  go.count_down();
  // The worker ends at an unknown moment, so a single pump could come too early. Result() throws
  // on a pending task, hence the ASSERT.
  ASSERT_TRUE(PumpUntil([&] { return t.IsCompleted(); }));
  EXPECT_EQ(t.Result(), "42");
  EXPECT_NE(workerId, std::this_thread::get_id());
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// Yielding first moves the throw into a later pump, when Catches is already suspended on this task
// and has to be resumed with the exception.
Task<void> Fails() {
  co_await Yield();
  throw std::invalid_argument("bad save name");
}

Task<std::string> Catches() {
  try {
    co_await Fails();
  } catch (const std::invalid_argument& e) {
    co_return std::string("caught ") + e.what();
  }
  co_return "not caught";
}

Task<int> GivesUp(CancellationToken token) {
  co_await Yield();
  // The exception thrown here ends the task as canceled, not as faulted. Yield gets no token, so a
  // cancel is noticed only on reaching this line.
  token.ThrowIfCancellationRequested();
  co_return 1;
}

TEST_F(TaskTest, ExceptionsAndCancellationTravelToTheAwaiter) {
  Task<void> failing = Fails();
  Task<std::string> catching = Catches();
  CancellationTokenSource cts;
  cts.Cancel();
  Task<int> givingUp = GivesUp(cts.Token());
  // A pump takes only what was queued when it began, so a chain of resumptions can need several.
  // Four leave room for Fails to end and Catches to resume after it.
  for (int i = 0; i < 4; ++i) MainThread::Pump();

  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), std::invalid_argument);
  EXPECT_EQ(catching.Result(), "caught bad save name");
  EXPECT_TRUE(givingUp.IsCanceled());
  EXPECT_THROW(givingUp.Result(), TaskCanceledException);
  EXPECT_THROW(Task<int>().Result(), std::logic_error);  // never assigned
}

TEST_F(TaskTest, CompletionSourceRulesAndResultWhilePending) {
  TaskCompletionSource<int> tcs;
  Task<int> t = tcs.GetTask();
  EXPECT_THROW(t.Result(), std::logic_error);
  // The first outcome is final: later Try calls return false, the plain setter throws, and the
  // task keeps 5.
  EXPECT_TRUE(tcs.TrySetResult(5));
  EXPECT_FALSE(tcs.TrySetResult(6));
  EXPECT_FALSE(tcs.TrySetCanceled());
  EXPECT_THROW(tcs.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
  EXPECT_EQ(t.Result(), 5);

  Task<void> abandoned;
  {
    TaskCompletionSource<void> dropped;
    abandoned = dropped.GetTask();
    // Copies of a source share one task. When the block ends, no copy is left that could complete
    // it, so the task ends canceled instead of pending for good.
    TaskCompletionSource<void> copy = dropped;
  }
  EXPECT_TRUE(abandoned.IsCanceled());
}

TEST_F(TaskTest, ThenRunsOnTheMainThreadWithTheOutcome) {
  TaskCompletionSource<int> tcs;
  std::vector<std::string> log;
  // The callback receives the finished task rather than its value, so reading Result() inside it
  // would rethrow a fault of the source.
  Task<int> doubled = tcs.GetTask().Then([&log](const Task<int>& t) {
    log.push_back(MainThread::IsMainThread() ? "main" : "other");
    return t.Result() * 2;
  });
  Task<void> rethrown = doubled.Then([](const Task<int>& t) {
    if (t.Result() == 14) throw std::runtime_error("fourteen");
  });
  // Completing from another thread only queues the callback. The log is still empty after the
  // join, and nothing touches it from two threads.
  std::thread([&] { tcs.SetResult(7); }).join();
  EXPECT_TRUE(log.empty());
  MainThread::Pump();
  EXPECT_EQ(doubled.Result(), 14);
  // Doubled completes during the previous pump, so a continuation queued at that point has to wait
  // for this one.
  MainThread::Pump();
  EXPECT_TRUE(rethrown.IsFaulted());
  EXPECT_EQ(DescribeException(rethrown.Exception()), "fourteen");
  EXPECT_EQ(log, std::vector<std::string>{"main"});
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndAggregatesTheFaults) {
  TaskCompletionSource<int> a, b, c;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
  // One fault does not end the combined task early; it waits for the last input so that every
  // fault can be collected.
  b.SetException(std::make_exception_ptr(std::runtime_error("b failed")));
  a.SetResult(1);
  EXPECT_FALSE(all.IsCompleted());  // c has not ended yet
  c.SetException(std::make_exception_ptr(std::runtime_error("c failed")));
  ASSERT_TRUE(all.IsFaulted());
  try {
    all.Result();
    FAIL();
  } catch (const AggregateException& e) {
    ASSERT_EQ(e.InnerExceptions().size(), 2u);
    EXPECT_EQ(DescribeException(e.InnerExceptions()[0]), "b failed");
    EXPECT_EQ(DescribeException(e.InnerExceptions()[1]), "c failed");
    EXPECT_STREQ(e.what(), "One or more errors occurred. (b failed) (c failed)");
  }

  Task<std::vector<int>> ok = WhenAll(std::vector<Task<int>>{Task<int>::FromResult(3), Task<int>::FromResult(4)});
  // The inner parentheses keep the comma between the braces from splitting the macro's arguments.
  // The results stand in input order.
  EXPECT_EQ(ok.Result(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
  TaskCompletionSource<void> canceled;
  canceled.SetCanceled();
  // This form takes tasks of different result types. With a canceled input and no fault, the whole
  // is canceled.
  EXPECT_TRUE(WhenAll(Task<int>::FromResult(1), canceled.GetTask()).IsCanceled());
}

TEST_F(TaskTest, WhenAnyCompletesWithTheFirstTask) {
  TaskCompletionSource<int> slow, fast;
  Task<Task<int>> any = WhenAny(std::vector<Task<int>>{slow.GetTask(), fast.GetTask()});
  EXPECT_FALSE(any.IsCompleted());
  fast.SetResult(2);
  slow.SetResult(1);
  // The outer result is the winning task itself, so its value takes a second Result(). The later
  // end of `slow` changes nothing.
  EXPECT_EQ(any.Result().Result(), 2);
  // With no tasks there can be no first one, so this faults, whereas WhenAll of an empty list
  // succeeds.
  EXPECT_TRUE(WhenAny(std::vector<Task<int>>{}).IsFaulted());
}

TEST_F(TaskTest, CancellationCallbacksLinksAndTimers) {
  CancellationTokenSource parent;
  CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
  CancellationTokenSource child2 = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
  std::vector<std::string> log;
  CancellationRegistration kept = linked.Token().Register([&] { log.push_back("linked"); });
  {
    // A registration lasts as long as its object. This one is destroyed at the end of the block,
    // so its callback is gone before the cancel.
    CancellationRegistration dropped = parent.Token().Register([&] { log.push_back("dropped"); });
  }
  CancellationRegistration first = parent.Token().Register([&] { log.push_back("parent"); });

  child2.Cancel();  // a child does not cancel its parent
  EXPECT_FALSE(parent.IsCancellationRequested());
  parent.Cancel();
  parent.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  // One entry each although Cancel was called twice. The link to the parent was made before
  // `first` registered, and "linked" comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"linked", "parent"}));
  CancellationRegistration late = parent.Token().Register([&] { log.push_back("late"); });
  EXPECT_EQ(log.back(), "late");  // already canceled: runs at once
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
  EXPECT_THROW(parent.Token().ThrowIfCancellationRequested(), OperationCanceledException);

  CancellationTokenSource timed(1.5);
  CancellationTokenSource forgotten;
  forgotten.CancelAfter(0.5);
  forgotten.CancelAfter(5);  // replaces the earlier timer
  // At 1.0 s the replaced 0.5 s timer would already have fired, while the 1.5 s one is not due
  // yet.
  Time::AdvanceRealtime(1.0);
  MainThread::Pump();
  EXPECT_FALSE(timed.IsCancellationRequested());
  EXPECT_FALSE(forgotten.IsCancellationRequested());
  Time::AdvanceRealtime(0.5);
  MainThread::Pump();
  EXPECT_TRUE(timed.IsCancellationRequested());
}

Task<std::string> WaitsThenReports(double seconds, CancellationToken token) {
  try {
    co_await Delay(seconds, token);
    co_return "waited";
  } catch (const TaskCanceledException&) {
    co_return "canceled";
  }
}

TEST_F(TaskTest, DelayFollowsRealtimeAndStopsOnCancel) {
  CancellationTokenSource cts;
  Task<std::string> waited = WaitsThenReports(1.0, {});
  Task<std::string> canceled = WaitsThenReports(1.0, cts.Token());
  // The source dies when the lambda returns. Delay has seen the canceled token during the call, so
  // its task is canceled without a pump.
  Task<void> preCanceled = [] {
    CancellationTokenSource done;
    done.Cancel();
    return Delay(1.0, done.Token());
  }();
  EXPECT_TRUE(preCanceled.IsCanceled());

  Time::AdvanceRealtime(0.5);
  MainThread::Pump();
  cts.Cancel();
  MainThread::Pump();
  EXPECT_EQ(canceled.Result(), "canceled");
  EXPECT_FALSE(waited.IsCompleted());
  Time::AdvanceRealtime(0.5);
  MainThread::Pump();  // the timer fires and its continuation runs in the same pump
  EXPECT_EQ(waited.Result(), "waited");
  EXPECT_EQ(TaskTimers::Count(), 0u);
}

TEST_F(TaskTest, RunOnWorkerCarriesErrorsAndHonoursAnEarlyCancel) {
  // The return type must be written out: a body that only throws would deduce void and give a
  // Task<void>.
  Task<int> failing = RunOnWorker([]() -> int { throw std::runtime_error("disk full"); });
  CancellationTokenSource cts;
  cts.Cancel();
  std::atomic<bool> ran{false};
  Task<void> skipped = RunOnWorker([&ran] { ran = true; }, cts.Token());
  std::unique_ptr<int> moveOnly = std::make_unique<int>(9);
  // The closure owns a unique_ptr and cannot be copied, so RunOnWorker has to move it all the way
  // to the worker.
  Task<int> fromMoveOnly = RunOnWorker([p = std::move(moveOnly)] { return *p; });
  // The three jobs may end in any order. Waiting for all of them also keeps `ran` alive for as
  // long as a worker could use it.
  ASSERT_TRUE(PumpUntil([&] { return failing.IsCompleted() && skipped.IsCompleted() && fromMoveOnly.IsCompleted(); }));
  EXPECT_EQ(DescribeException(failing.Exception()), "disk full");
  EXPECT_TRUE(skipped.IsCanceled());
  EXPECT_FALSE(ran);
  EXPECT_EQ(fromMoveOnly.Result(), 9);
}

}  // namespace
