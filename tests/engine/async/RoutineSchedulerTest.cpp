/*
 * Checks when routines resume, how nested ones behave, and how stopping, exceptions and awaited
 * tasks work out. Routines are started between or within frames that the fixture steps by hand, so
 * a resume can be tied to an exact frame and phase. They report through pointers to logs and
 * counters owned by the test, since their own locals vanish with the coroutine frame. Guard
 * objects tell when that destruction happens, which matters most for the stop tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"
#include "support/TestSupport.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskCompletionSource.h"

using namespace Engine;

namespace {

class RoutineTest : public AsyncTesting::AsyncTest {};

// Lives in the test, outside the routine, and takes down the fixture's frame and phase at the
// moment the routine goes on. A frame of -1 means it never did.
struct Resumed {
  bool done = false;
  int frame = -1;
  RoutineTest::Phase phase = RoutineTest::Phase::Between;
  void Mark() {
    done = true;
    frame = RoutineTest::s_Frame;
    phase = RoutineTest::s_Phase;
  }
};

// Counts destroyed frames: a local of each routine.
struct Guard {
  explicit Guard(int* c) : count(c) {}
  // A copy would count the same coroutine frame twice.
  Guard(const Guard&) = delete;
  ~Guard() { ++*count; }
  int* count;
};

using Phase = RoutineTest::Phase;

struct WaitCase {
  const char* name;
  float dt;
  float timeScale;
  // A plain function pointer, which the captureless lambdas of the table convert to. It only makes
  // the routine; the test starts it.
  Routine (*make)(Resumed*);
  int frame;  // started during frame 1, where components' Update runs
  Phase phase;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages, so it
// has to stay in the namespace of WaitCase.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Captureless lambdas: a coroutine's parameters live in its frame, captures would not.
const WaitCase kWaitCases[] = {
    {"NextFrame", 0.25f, 1, [](Resumed* r) -> Routine { co_await NextFrame(); r->Mark(); }, 2, Phase::Update},
    {"YieldNull", 0.25f, 1, [](Resumed* r) -> Routine { co_await std::suspend_always{}; r->Mark(); }, 2,
     Phase::Update},
    {"Seconds", 0.25f, 1, [](Resumed* r) -> Routine { co_await WaitForSeconds(1.0f); r->Mark(); }, 5, Phase::Update},
    {"SecondsThreeTenths", 0.1f, 1, [](Resumed* r) -> Routine { co_await WaitForSeconds(0.3f); r->Mark(); }, 4,
     Phase::Update},
    {"SecondsHalfScale", 0.25f, 0.5f, [](Resumed* r) -> Routine { co_await WaitForSeconds(0.5f); r->Mark(); }, 5,
     Phase::Update},
    {"SecondsZeroWaitsAFrame", 0.25f, 1, [](Resumed* r) -> Routine { co_await WaitForSeconds(0); r->Mark(); }, 2,
     Phase::Update},
    {"RealtimeIgnoresPause", 0.25f, 0,
     [](Resumed* r) -> Routine { co_await WaitForSecondsRealtime(0.5); r->Mark(); }, 3, Phase::Update},
    {"Until", 0.25f, 1,
     [](Resumed* r) -> Routine { co_await WaitUntil([] { return RoutineTest::s_Frame >= 4; }); r->Mark(); }, 4,
     Phase::Update},
    {"UntilAlreadyTrue", 0.25f, 1, [](Resumed* r) -> Routine { co_await WaitUntil([] { return true; }); r->Mark(); },
     1, Phase::Components},
    {"While", 0.25f, 1,
     [](Resumed* r) -> Routine { co_await WaitWhile([] { return RoutineTest::s_Frame < 3; }); r->Mark(); }, 3,
     Phase::Update},
    {"EndOfFrame", 0.25f, 1, [](Resumed* r) -> Routine { co_await WaitForEndOfFrame(); r->Mark(); }, 1,
     Phase::EndOfFrame},
    {"FixedUpdate", 0.25f, 1, [](Resumed* r) -> Routine { co_await WaitForFixedUpdate(); r->Mark(); }, 2,
     Phase::Fixed},
};

class RoutineWaitTest : public AsyncTesting::AsyncTest, public ::testing::WithParamInterface<WaitCase> {};

// The routine starts in frame 1 after the fixed step and before the Update phase. NextFrame must
// therefore skip that Update and resume in frame 2, and WaitForFixedUpdate gets the step of frame
// 2. A wait of 1 second at 0.25 per frame needs four more frames and ends in frame 5. At half
// scale a frame adds 0.125, so 0.5 seconds also end in frame 5, while realtime goes on at scale 0
// and reaches 0.5 in frame 3.
TEST_P(RoutineWaitTest, ResumesInTheExpectedFrameAndPhase) {
  const WaitCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  Resumed r;
  BeginFrame(c.dt, 1);
  RoutineHandle h = RoutineScheduler::Start(c.make(&r));
  FinishFrame();
  // The cap of 20 frames lets a wait that never ends fail at the check below instead of hanging.
  for (int i = 0; i < 20 && !r.done; ++i) StepFrame(c.dt, 1);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.frame, c.frame);
  EXPECT_EQ(static_cast<int>(r.phase), static_cast<int>(c.phase));
  EXPECT_FALSE(RoutineScheduler::IsRunning(h));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartRunsToTheFirstSuspensionAndAReusedWaitRestarts) {
  std::vector<int> log;
  auto body = [](std::vector<int>* log) -> Routine {
    log->push_back(0);
    // One wait object awaited twice has to count from each await anew: 0.2 seconds at 0.1 per
    // frame end in frame 2 and, begun again there, in frame 4.
    WaitForSeconds twoFrames(0.2f);
    co_await twoFrames;
    log->push_back(s_Frame);
    co_await twoFrames;
    log->push_back(s_Frame);
  };
  RoutineHandle h = RoutineScheduler::Start(body(&log));
  EXPECT_EQ(log, std::vector<int>{0});
  EXPECT_TRUE(RoutineScheduler::IsRunning(h));
  for (int i = 0; i < 6; ++i) StepFrame(0.1f);
  EXPECT_EQ(log, (std::vector<int>{0, 2, 4}));
}

// After NextFrame it waits for the end of that same frame, so a child begun in frame n ends in
// frame n + 1.
Routine Child(std::vector<std::string>* log, int* destroyed) {
  Guard g(destroyed);
  log->push_back("child start " + std::to_string(RoutineTest::s_Frame));
  co_await NextFrame();
  co_await WaitForEndOfFrame();
  log->push_back("child end " + std::to_string(RoutineTest::s_Frame));
}

Routine Parent(std::vector<std::string>* log, int* destroyed) {
  Guard g(destroyed);
  log->push_back("parent start");
  co_await Child(log, destroyed);
  log->push_back("parent after child " + std::to_string(RoutineTest::s_Frame));
  co_await Child(log, destroyed);
  log->push_back("parent end");
}

// The first child starts in frame 0 and ends at the end of frame 1. The parent goes on right
// there, without losing a frame, and its second child ends in frame 2. Three frames are destroyed:
// the parent's and those of its two children.
TEST_F(RoutineTest, NestedRoutineRunsToCompletionInTheSamePhases) {
  std::vector<std::string> log;
  int destroyed = 0;
  RoutineScheduler::Start(Parent(&log, &destroyed));
  EXPECT_EQ(RoutineScheduler::Count(), 1u);  // the nested routine is part of its parent
  for (int i = 0; i < 5; ++i) StepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start 0", "child end 1", "parent after child 1",
                                           "child start 1", "child end 2", "parent end"}));
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StopDestroysParentAndNestedFramesAndStopAllOnlyHitsTheOwner) {
  std::vector<std::string> log;
  int destroyed = 0;
  // Owners are told apart by address. Both values are 0, so a comparison by value would stop b as
  // well.
  int ownerA = 0, ownerB = 0;
  RoutineHandle a1 = RoutineScheduler::Start(Parent(&log, &destroyed), &ownerA);
  RoutineHandle a2 = RoutineScheduler::Start(Parent(&log, &destroyed), &ownerA);
  RoutineHandle b = RoutineScheduler::Start(Parent(&log, &destroyed), &ownerB);
  EXPECT_EQ(RoutineScheduler::Count(), 3u);

  RoutineScheduler::Stop(a1);
  EXPECT_EQ(destroyed, 2);  // parent and its child, at once
  EXPECT_FALSE(RoutineScheduler::IsRunning(a1));
  RoutineScheduler::Stop(a1);  // a stale handle is harmless

  RoutineScheduler::StopAll(&ownerA);
  EXPECT_EQ(destroyed, 4);
  EXPECT_FALSE(RoutineScheduler::IsRunning(a2));
  EXPECT_TRUE(RoutineScheduler::IsRunning(b));

  for (int i = 0; i < 5; ++i) StepFrame();
  // Routine b adds three to the four destroyed so far: its parent frame and two children, this
  // time by running to the end.
  EXPECT_EQ(destroyed, 7);
  EXPECT_EQ(std::count(log.begin(), log.end(), "parent end"), 1);
}

// The test fills in self after Start returns. That is early enough because the routine first reads
// it after its NextFrame.
struct SelfStop {
  RoutineHandle self;
  int afterStop = 0;
  int afterAwait = 0;
  int destroyed = 0;
};

Routine StopsItself(SelfStop* s) {
  Guard g(&s->destroyed);
  co_await NextFrame();
  RoutineScheduler::Stop(s->self);
  ++s->afterStop;  // runs on to the next suspension...
  co_await NextFrame();
  ++s->afterAwait;  // ...but never past it
}

// Here self is the handle of this outer routine, so the nested StopsItself stops the chain it is
// part of.
Routine NestedStopsItsRoot(SelfStop* s) {
  Guard g(&s->destroyed);
  co_await StopsItself(s);
  ++s->afterAwait;
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextAwait) {
  SelfStop plain, nested;
  plain.self = RoutineScheduler::Start(StopsItself(&plain));
  nested.self = RoutineScheduler::Start(NestedStopsItsRoot(&nested));
  StepFrame();
  for (SelfStop* s : {&plain, &nested}) {
    EXPECT_EQ(s->afterStop, 1);
    EXPECT_EQ(s->afterAwait, 0);
    EXPECT_FALSE(RoutineScheduler::IsRunning(s->self));
  }
  // Both are destroyed within the frame of the stop, the nested one together with its parent.
  EXPECT_EQ(plain.destroyed, 1);
  EXPECT_EQ(nested.destroyed, 2);
  StepFrame();
  EXPECT_EQ(plain.afterAwait + nested.afterAwait, 0);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

struct Pair {
  RoutineHandle outer, victim;
  std::vector<std::string> log;
  int destroyed = 0;
};

// Runs inside Outer's call to Start, up to its own first await, so Outer is in the middle of a
// resume when it is stopped.
Routine StopsOuterAtStart(Pair* p) {
  RoutineScheduler::Stop(p->outer);  // the outer routine is running: it started this one
  p->log.push_back("inner stopped outer");
  co_await NextFrame();
  p->log.push_back("inner resumed");
}

// Must be allowed to reach its next await after being stopped, as destroying it earlier would pull
// the running code's frame away.
Routine Outer(Pair* p) {
  Guard g(&p->destroyed);
  co_await NextFrame();
  RoutineScheduler::Start(StopsOuterAtStart(p));
  p->log.push_back("outer continues to its await");
  co_await NextFrame();
  p->log.push_back("outer resumed");
}

Routine StopsVictim(Pair* p) {
  co_await NextFrame();
  RoutineScheduler::Stop(p->victim);  // later in the same pass
  p->log.push_back("victim stopped");
}

Routine Victim(Pair* p) {
  Guard g(&p->destroyed);
  co_await NextFrame();
  p->log.push_back("victim resumed");
}

// All three resume in frame 1 in the order they were started, so StopsVictim has its turn before
// Victim does. Outer and Victim are gone after that frame. The inner routine belongs to nobody who
// was stopped and goes on in frame 2.
TEST_F(RoutineTest, StoppingAnotherRoutineWhileItRunsOrLaterInThePass) {
  Pair p;
  p.outer = RoutineScheduler::Start(Outer(&p));
  RoutineScheduler::Start(StopsVictim(&p));
  p.victim = RoutineScheduler::Start(Victim(&p));
  StepFrame();
  EXPECT_EQ(p.destroyed, 2);
  StepFrame();
  EXPECT_EQ(p.log, (std::vector<std::string>{"inner stopped outer", "outer continues to its await", "victim stopped",
                                             "inner resumed"}));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// Calls back into the scheduler from a destructor. Copies do the same, so each copy that still has
// a handle stops its routine.
struct StopsOnDestroy {
  RoutineHandle other;
  ~StopsOnDestroy() { RoutineScheduler::Stop(other); }
};

Routine Waits(int* destroyed) {
  Guard g(destroyed);
  co_await WaitForSeconds(100);
}

// The copy is made during Start, before the first suspension, and lives in the coroutine frame.
// Stopping this routine therefore triggers the stop of the other one.
Routine StopsAnotherFromADestructor(StopsOnDestroy* s) {
  StopsOnDestroy local = *s;
  co_await WaitForSeconds(100);
}

TEST_F(RoutineTest, DestructorsOfAStoppedRoutineMayStopOthers) {
  int destroyed = 0;
  StopsOnDestroy s{RoutineScheduler::Start(Waits(&destroyed))};
  int owner = 0;
  RoutineScheduler::Start(StopsAnotherFromADestructor(&s), &owner);
  s.other = {};  // only the copy inside the routine stops anything
  // Destroying the owned routine's frame calls Stop while StopAll is still at work. The other
  // routine has no owner, so only that inner call can have destroyed it.
  RoutineScheduler::StopAll(&owner);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// With 0 it throws inside Start itself; with n it throws when resumed for the nth time.
Routine Throws(int framesFirst) {
  for (int i = 0; i < framesFirst; ++i) co_await NextFrame();
  throw std::runtime_error("board not ready");
}

// The three routines throw inside Start, in frame 2 and in frame 1. All are logged, which gives 3
// errors, but only the first two have a callback.
TEST_F(RoutineTest, EscapingExceptionsAreLoggedAndReachTheErrorCallback) {
  Testing::LogCapture capture;
  std::vector<std::string> seen;
  auto onError = [&seen](std::exception_ptr e) { seen.push_back(DescribeException(e)); };
  RoutineHandle atStart = RoutineScheduler::Start(Throws(0), nullptr, onError);
  EXPECT_FALSE(RoutineScheduler::IsRunning(atStart));
  RoutineHandle later = RoutineScheduler::Start(Throws(2), nullptr, onError);
  RoutineScheduler::Start(Throws(1));  // no callback: logged only
  for (int i = 0; i < 3; ++i) StepFrame();
  EXPECT_FALSE(RoutineScheduler::IsRunning(later));
  EXPECT_EQ(seen, (std::vector<std::string>{"board not ready", "board not ready"}));
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "board not ready"));
}

Routine CatchesFromChildAndPredicate(std::vector<std::string>* log) {
  try {
    co_await Throws(1);
  } catch (const std::exception& e) {
    log->push_back(std::string("child: ") + e.what());
  }
  int calls = 0;
  try {
    // The first check returns false, so the wait really begins, and a later check throws. The
    // counter may be captured by reference because it lives in this routine's frame, which
    // outlasts the wait.
    co_await WaitUntil([&calls]() -> bool {
      if (++calls == 2) throw std::runtime_error("predicate broke");
      return false;
    });
  } catch (const std::exception& e) {
    log->push_back(std::string("predicate: ") + e.what());
  }
}

// Both exceptions are caught inside the routine, so nothing escapes to the scheduler and nothing
// is logged.
TEST_F(RoutineTest, NestedAndPredicateExceptionsReachTheAwaiter) {
  Testing::LogCapture capture;
  std::vector<std::string> log;
  RoutineScheduler::Start(CatchesFromChildAndPredicate(&log));
  for (int i = 0; i < 4; ++i) StepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"child: board not ready", "predicate: predicate broke"}));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// The tasks are taken by value and so live as long as the routine that awaits them.
Routine AwaitsTasks(Task<int> value, Task<void> failing, std::vector<std::string>* log) {
  int v = co_await value;
  log->push_back("value " + std::to_string(v) + " frame " + std::to_string(RoutineTest::s_Frame) +
                 (MainThread::IsMainThread() ? " main" : " other"));
  try {
    co_await failing;
  } catch (const std::exception& e) {
    log->push_back(std::string("failed: ") + e.what());
  }
  co_await Task<int>::FromResult(3);  // already complete: no wait
  log->push_back("end frame " + std::to_string(RoutineTest::s_Frame));
}

TEST_F(RoutineTest, AwaitingATaskResumesOnTheMainThreadAfterItCompletes) {
  TaskCompletionSource<int> value;
  TaskCompletionSource<void> failing;
  std::vector<std::string> log;
  RoutineScheduler::Start(AwaitsTasks(value.GetTask(), failing.GetTask(), &log));
  StepFrame();
  // The result is set on another thread between frames 1 and 2, and join makes sure it is there
  // before frame 2. The routine must not go on inside SetResult, and its log entry shows frame 2
  // and the main thread.
  std::thread worker([&] { value.SetResult(42); });
  worker.join();
  StepFrame();
  // Set after frame 2, so it is seen in frame 3. The completed task awaited next costs no frame,
  // and the end also falls in frame 3.
  failing.SetException(std::make_exception_ptr(std::runtime_error("download failed")));
  StepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"value 42 frame 2 main", "failed: download failed", "end frame 3"}));
}

// Offers nothing but isDone(), with no way to announce completion, so the waiting side has to keep
// asking.
struct LoadOperation {
  bool done = false;
  bool isDone() const { return done; }
};

// Holding the shared pointer by value keeps the operation alive while it is awaited.
Routine AwaitsOperation(std::shared_ptr<LoadOperation> op, int* resumedFrame) {
  co_await op;
  *resumedFrame = RoutineTest::s_Frame;
}

TEST_F(RoutineTest, AwaitingAnOperationGoesOnOnceItIsDone) {
  auto op = std::make_shared<LoadOperation>();
  int resumedFrame = -1;
  RoutineScheduler::Start(AwaitsOperation(op, &resumedFrame));
  StepFrame();
  // Done after frame 1, so the next frame the scheduler steps, frame 2, lets the routine go on.
  op->done = true;
  StepFrame();
  EXPECT_EQ(resumedFrame, 2);
}

TEST_F(RoutineTest, OnlyTheMainThreadMayStartOrStep) {
  Testing::LogCapture capture;
  Resumed r;
  RoutineHandle h{};
  std::thread other([&] {
    // Making the routine on this thread is fine; starting it is what gets refused, with an empty
    // handle and one logged error. RunPhase logs the second.
    h = RoutineScheduler::Start(kWaitCases[0].make(&r));
    RoutineScheduler::RunPhase(RoutinePhase::Update);
  });
  // The join must come before h is read, as the other thread writes it.
  other.join();
  EXPECT_FALSE(h);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
