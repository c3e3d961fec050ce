/*
 * Checks that AsyncLock lets one holder at a time into a name, serves waiters in the order they
 * asked, and leaves different names independent. Ownership travels in a Releaser, which frees the
 * lock on Release or when it is destroyed. The tests drive the lock from tasks, which move on with
 * MainThread::Pump, and from routines, which move on with the fixture's frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "engine/async/AsyncLock.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Routine.h"

using namespace Engine;

namespace {

class AsyncLockTest : public AsyncTesting::AsyncTest {};

// Shared by all UseBundle tasks, which update it on the main thread between suspensions and so
// need no lock of their own. It must outlive the tasks, as they hold a pointer to it.
struct Ledger {
  std::map<std::string, int> holders;              // current holders per name
  std::map<std::string, std::vector<int>> served;  // order of entry per name
  int maxPerName = 0;
  int maxOverall = 0;
  int overall = 0;
  int finished = 0;
};

// Takes the name by value so that it lives in the coroutine's frame across the suspensions. The
// lock is freed when hold is destroyed at the end, after the ledger has been updated.
Task<void> UseBundle(Ledger* ledger, std::string name, int id) {
  auto hold = co_await AsyncLock::Acquire(name);
  int& here = ledger->holders[name];
  ++here;
  ++ledger->overall;
  ledger->maxPerName = std::max(ledger->maxPerName, here);
  ledger->maxOverall = std::max(ledger->maxOverall, ledger->overall);
  ledger->served[name].push_back(id);
  // Held across a few pumps, as a real load would be across frames.
  for (int i = 0; i < 3; ++i) co_await Yield();
  --ledger->holders[name];
  --ledger->overall;
  ++ledger->finished;
}

TEST_F(AsyncLockTest, FiftyAcquirersOnFiveNamesAreServedOneAtATimeInOrder) {
  Ledger ledger;
  const char* names[] = {"bundle:menus", "bundle:board", "bundle:cards", "bundle:audio", "bundle:fonts"};
  std::vector<Task<void>> tasks;
  for (int id = 0; id < 50; ++id) tasks.push_back(UseBundle(&ledger, names[id % 5], id));
  // A task runs at once up to its first wait. With 50 tasks on 5 names there are 10 per name: one
  // holds the lock and 9 are queued.
  for (const char* n : names) EXPECT_EQ(AsyncLock::WaitingCount(n), 9u);
  // The bound of 500 pumps ends the loop even if a waiter is never served.
  for (int i = 0; i < 500 && ledger.finished < 50; ++i) MainThread::Pump();

  EXPECT_EQ(ledger.finished, 50);
  EXPECT_EQ(ledger.maxPerName, 1);
  EXPECT_EQ(ledger.maxOverall, 5);  // names do not wait for each other
  for (int n = 0; n < 5; ++n) {
    std::vector<int> expected;
    // Name n is used by the ids n, n + 5 and so on up to n + 45.
    for (int id = n; id < 50; id += 5) expected.push_back(id);
    EXPECT_EQ(ledger.served[names[n]], expected) << names[n];
    EXPECT_FALSE(AsyncLock::IsHeld(names[n]));
  }
  for (const Task<void>& t : tasks) EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(AsyncLockTest, CanceledWaitersLeaveTheQueueAndStaleReleasesAreIgnored) {
  // Nobody holds the name, so the task is already complete and its result can be taken without
  // pumping.
  AsyncLock::Releaser holder = AsyncLock::Acquire("save").TakeResult();
  CancellationTokenSource cts;
  Task<AsyncLock::Releaser> canceled = AsyncLock::Acquire("save", cts.Token());
  Task<AsyncLock::Releaser> next = AsyncLock::Acquire("save");
  EXPECT_EQ(AsyncLock::WaitingCount("save"), 2u);
  // The canceled waiter leaves the queue at once, without a pump, and the one behind it moves up.
  cts.Cancel();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_EQ(AsyncLock::WaitingCount("save"), 1u);

  AsyncLock::Releaser moved = std::move(holder);
  holder.Release();  // moved-from: holds nothing
  EXPECT_FALSE(next.IsCompleted());
  moved.Release();
  ASSERT_TRUE(next.IsCompletedSuccessfully());
  moved.Release();  // a second release must not free the new holder's lock
  EXPECT_TRUE(AsyncLock::IsHeld("save"));
  {
    AsyncLock::Releaser second = next.TakeResult();
    EXPECT_TRUE(second.IsHeld());
  }
  EXPECT_FALSE(AsyncLock::IsHeld("save"));
}

// The first waiter's task is dropped while the lock is held. The release must still reach the
// waiter behind it, or the name would stay locked with nobody left to free it.
TEST_F(AsyncLockTest, AGrantNobodyTakesIsPassedOn) {
  AsyncLock::Releaser holder = AsyncLock::Acquire("bundle:x").TakeResult();
  { Task<AsyncLock::Releaser> abandoned = AsyncLock::Acquire("bundle:x"); }
  Task<AsyncLock::Releaser> next = AsyncLock::Acquire("bundle:x");
  holder.Release();
  EXPECT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_EQ(AsyncLock::WaitingCount("bundle:x"), 0u);
}

// Notes the frame in which it got the lock and keeps it for one frame more; leaving the routine
// destroys hold and frees the lock.
Routine LoadsInARoutine(std::vector<int>* frames) {
  auto hold = co_await AsyncLock::Acquire("scene");
  frames->push_back(AsyncLockTest::s_Frame);
  co_await NextFrame();
}

TEST_F(AsyncLockTest, RoutinesCanWaitForTheLock) {
  std::vector<int> frames;
  auto holder = AsyncLock::Acquire("scene").TakeResult();
  RoutineScheduler::Start(LoadsInARoutine(&frames));
  RoutineScheduler::Start(LoadsInARoutine(&frames));
  StepFrame();
  StepFrame();
  EXPECT_TRUE(frames.empty());
  // Released after frame 2, so the first routine enters in frame 3. It ends in frame 4, and the
  // second one enters within that same frame.
  holder.Release();
  for (int i = 0; i < 4; ++i) StepFrame();
  EXPECT_EQ(frames, (std::vector<int>{3, 4}));
  EXPECT_FALSE(AsyncLock::IsHeld("scene"));
}

}  // namespace
