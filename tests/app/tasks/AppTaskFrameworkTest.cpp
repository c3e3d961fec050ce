// The task runner frame by frame, and the queue, list and terminatable task
// as the runner and the presentation steps drive them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tasks/AppTaskController.h"
#include "app/tasks/AppTaskList.h"
#include "app/tasks/AppTaskQueue.h"
#include "app/tasks/FeedbackTerminateTask.h"
#include "app/tasks/TerminatableAppTask.h"
#include "engine/runtime/Time.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko;

// Every call of every probe, as "<frame> <name> <call>".
struct Journal {
  // Runner::Frames raises this before each update, so the first frame is 1. Calls made without
  // going through Frames are noted under the current number, which is 0 at the start.
  int frame = 0;
  std::vector<std::string> lines;
  void Note(const std::string& name, const std::string& call) {
    lines.push_back(std::to_string(frame) + " " + name + " " + call);
  }
};

// A task that finishes at once, or after `updates` updates, or never
// (updates < 0); `throwIn` names the call that throws.
class Probe : public IAppTask {
public:
  // The journal is held by reference and must outlive the probe, including any copies of the
  // shared pointer kept by a controller, queue or history.
  Probe(Journal& journal, std::string name, int updates = 0, std::string throwIn = "")
      : m_Journal(journal), m_Name(std::move(name)), m_Updates(updates), m_ThrowIn(std::move(throwIn)) {}
  void OnStart() override { _Call("start"); }
  void OnUpdate(float dt) override {
    _Call("update");
    // This and the countdown come after _Call, so an update that throws leaves the probe
    // unfinished with its old values.
    lastDt = dt;
    // The guard keeps the three modes apart: a negative count stays negative and never finishes,
    // and a finished probe stays at 0 instead of dropping to -1 and becoming endless.
    if (m_Updates > 0) --m_Updates;
  }
  void OnEnd() override { _Call("end"); }
  void Cancel() override { _Call("cancel"); }
  bool IsFinished() override { return m_Updates == 0; }
  std::string ToString() const override { return "Probe " + m_Name; }
  std::function<void()> onStart;
  float lastDt = -1.0f;

private:
  // The call is noted before the hook runs and before anything is thrown, so even a failing call
  // leaves its line in the journal.
  void _Call(const std::string& call) {
    m_Journal.Note(m_Name, call);
    if (call == "start" && onStart) onStart();
    if (call == m_ThrowIn) throw std::runtime_error(m_Name + " broke");
  }
  Journal& m_Journal;
  std::string m_Name;
  int m_Updates;
  std::string m_ThrowIn;
};

using Lines = std::vector<std::string>;

// Member order matters: the journal is declared first and therefore destroyed last, after the
// history and the controller, whose tasks hold references to it.
struct Runner {
  Journal journal;
  std::shared_ptr<AppTaskHistory> history = std::make_shared<AppTaskHistory>();
  AppTaskController controller{history};
  std::shared_ptr<Probe> Add(const std::string& name, int updates = 0, const std::string& throwIn = "") {
    auto probe = std::make_shared<Probe>(journal, name, updates, throwIn);
    controller.Append(probe);
    return probe;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++journal.frame;
      controller.Update();
    }
  }
};

// The first task is started and polled in the same frame, so "a" ends in frame 1. Ending a task
// also starts the next one, but that one is not polled until the following frame, hence "b" ends
// in frame 2 and "c" in frame 3.
TEST(AppTaskController, InstantTasksEndOnePerFrameAndTheNextStartsInTheSameFrame) {
  Runner run;
  run.Add("a");
  run.Add("b");
  run.Add("c");
  EXPECT_FALSE(run.controller.HasStarted());
  EXPECT_TRUE(run.controller.HasPending());
  run.Frames(3);
  EXPECT_EQ(run.journal.lines, (Lines{"1 a start", "1 a end", "1 b start", "2 b end", "2 c start", "3 c end"}))
      << "a later task finished at its start is ended on the next frame, without an update";
  EXPECT_TRUE(run.controller.IsFinished());
  EXPECT_FALSE(run.controller.HasStarted());
  EXPECT_FALSE(run.controller.HasPending());
  EXPECT_EQ(run.history->CloneTaskHistory().size(), 3u);

  // Idle again: the cleared slots are reused rather than grown.
  const std::size_t slots = run.controller.Slots().size();
  // One update means "d" starts and updates in frame 4 and ends in frame 5, since a task is polled
  // before it is updated.
  run.Add("d", 1);
  run.Frames(2);
  EXPECT_EQ(run.controller.Slots().size(), slots);
  EXPECT_EQ(run.journal.lines.back(), "5 d end");
}

TEST(AppTaskController, UpdatesGetTheFrameDeltaTimesTheMultiplierAndAppendsLandBehind) {
  Engine::Time::ResetForTests();
  // Update takes no argument and reads the delta from the engine clock, so the clock is set by
  // hand: 0.1 times the multiplier 2 gives the 0.2 expected below.
  Engine::Time::BeginFrame(0.1f);
  Runner run;
  auto first = run.Add("first", 2);
  run.Add("second");
  // Appends while the runner is in the middle of starting a task. The new task must go to the end,
  // behind "second", and must not disturb the one being started.
  first->onStart = [&] { run.Add("appended"); };
  run.controller.SetTimeScaleMultiplier(2.0f);
  run.Frames(5);
  EXPECT_FLOAT_EQ(first->lastDt, 0.2f);
  EXPECT_EQ(run.journal.lines, (Lines{"1 first start", "1 first update", "2 first update", "3 first end",
                                      "3 second start", "4 second end", "4 appended start", "5 appended end"}));
  Engine::Time::ResetForTests();
}

TEST(AppTaskController, NullTasksAreRefusedWithTheirOwnersChannel) {
  Testing::LogCapture log;
  AppTaskController controller;
  AppTaskQueue queue;
  AppTaskList list;
  controller.Append(nullptr);
  queue.Add(nullptr);
  list.Add(nullptr);
  EXPECT_EQ(controller.QueueLength(), 0);
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(list.Count(), 0);
  // One error from each of the three owners; none of them stores the null.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
  for (const char* channel : {"AppTaskController", "AppTaskQueue", "AppTaskList"})
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, channel)) << channel;
  EXPECT_TRUE(log.Contains("You are trying to append a 'null' task"));
}

TEST(AppTaskController, AForcedResetRunsWhatIsLeftAtOnceWithoutHistory) {
  Testing::LogCapture log;
  Runner run;
  auto queue = std::make_shared<AppTaskQueue>();
  // A probe that never finishes holds up the queue, and through it the runner, so only the forced
  // reset can get to the tasks behind it.
  queue->Add(std::make_shared<Probe>(run.journal, "blocker", -1));
  queue->Add(std::make_shared<Probe>(run.journal, "q2"));
  queue->Add(std::make_shared<Probe>(run.journal, "q3"));
  std::vector<std::string> ended;
  // The arguments arrive as the base type, and the cast to the queue's own type gives access to
  // the tasks it collected.
  queue->EndResults.Add([&](IAppTask* sender, const AppTaskEndArgs* args) {
    const auto* queueArgs = dynamic_cast<const AppTaskQueueArgs*>(args);
    ASSERT_EQ(sender, queue.get());
    ASSERT_NE(queueArgs, nullptr);
    for (const auto& task : queueArgs->Tasks) ended.push_back(task->ToString());
  });
  run.controller.Append(queue);
  run.Add("after");
  run.Frames(2);
  EXPECT_EQ(run.journal.lines, (Lines{"1 blocker start", "1 blocker update", "2 blocker update"}));

  // This only raises a flag; the work is done by the next Update, which is why the new lines carry
  // frame 3. There the blocker gets one more update and is ended unfinished, then the remaining
  // tasks start and end within the same frame.
  run.controller.ForceResetFlag();
  run.Frames(1);
  EXPECT_EQ(run.journal.lines, (Lines{"1 blocker start", "1 blocker update", "2 blocker update", "3 blocker update",
                                      "3 blocker end", "3 q2 start", "3 q2 end", "3 q3 start", "3 q3 end",
                                      "3 after start", "3 after end"}));
  // In a forced reset the queue hands over its children in the order they ran, whereas a queue
  // that completes normally reports none.
  EXPECT_EQ(ended, (Lines{"Probe blocker", "Probe q2", "Probe q3"}));
  EXPECT_TRUE(run.controller.IsFinished());
  EXPECT_FALSE(run.controller.HasStarted());
  // Tasks ended by a forced reset are not recorded, not even "after", which ran from start to end.
  EXPECT_TRUE(run.history->CloneTaskHistory().empty());
  EXPECT_TRUE(log.Contains("force resetting task: Probe after"));
}

// Where a task throws, the runner logs it, fails it and goes on with the rest.
TEST(AppTaskController, AThrowingTaskIsLeftBehindAndTheRestRun) {
  struct Case {
    std::string throwIn;
    int updates;
    Lines expected;
  };
  // The update case needs a count of 1: with 0 the probe would already be finished when polled and
  // OnUpdate would never be called. In the first two cases no "end" line follows, so a failed task
  // is not ended afterwards, and in all three "next" starts in the same frame.
  const Case cases[] = {
      {"start", 0, {"1 bad start", "1 next start", "2 next end"}},
      {"update", 1, {"1 bad start", "1 bad update", "1 next start", "2 next end"}},
      {"end", 0, {"1 bad start", "1 bad end", "1 next start", "2 next end"}},
  };
  for (const Case& c : cases) {
    Testing::LogCapture log;
    Runner run;
    auto bad = run.Add("bad", c.updates, c.throwIn);
    run.Add("next");
    run.Frames(3);
    EXPECT_EQ(run.journal.lines, c.expected) << c.throwIn;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bad broke")) << c.throwIn;
    EXPECT_TRUE(run.controller.IsFinished()) << c.throwIn;
    const auto done = run.history->CloneTaskHistory();
    // Only "next" reaches the history; a task that threw is left out, even when it was the end
    // call that failed.
    ASSERT_EQ(done.size(), 1u) << c.throwIn;
    EXPECT_EQ(done[0]->ToString(), "Probe next");
  }
}

TEST(AppTaskQueue, InstantChildrenAllRunInTheQueuesStart) {
  Runner run;
  auto queue = std::make_shared<AppTaskQueue>();
  for (const char* name : {"a", "b", "c"}) queue->Add(std::make_shared<Probe>(run.journal, name));
  EXPECT_EQ(queue->State(), "PENDING");
  EXPECT_EQ(queue->TimeStamp(), std::nullopt);
  std::string state;
  // Starts at a value the handler would not report, so the 0 checked below proves that the handler
  // ran.
  std::size_t collected = 99;
  queue->EndResults.Add([&](IAppTask*, const AppTaskEndArgs* args) {
    const auto& a = dynamic_cast<const AppTaskQueueArgs&>(*args);
    state = a.State;
    collected = a.Tasks.size();
  });
  // The queue's own OnStart runs each instant child from start to end, so all three fit in frame
  // 1, while the same tasks appended directly to the runner would take three frames.
  run.controller.Append(queue);
  run.Frames(1);
  EXPECT_EQ(run.journal.lines, (Lines{"1 a start", "1 a end", "1 b start", "1 b end", "1 c start", "1 c end"}));
  EXPECT_TRUE(run.controller.IsFinished()) << "the queue was finished when the runner first polled it";
  EXPECT_EQ(state, "FINISHED");
  EXPECT_EQ(collected, 0u) << "a queue that completed normally collects nothing";
  // After a normal end the queue goes back to its initial state; a list stays "FINISHED".
  EXPECT_EQ(queue->State(), "PENDING");
  ASSERT_TRUE(queue->TimeStamp().has_value());
  // The time stamp is absent until the queue has run and then serves as its key in the history; an
  // unknown stamp gives null.
  EXPECT_EQ(run.history->Find(*queue->TimeStamp()), queue);
  EXPECT_EQ(run.history->Find("1/1/2000 0:00:00 AM"), nullptr);
}

TEST(AppTaskQueue, WaitsForEachChildAndCancelsThemAll) {
  Journal journal;
  AppTaskQueue queue;
  EXPECT_TRUE(queue.IsFinished()) << "before its start";
  queue.Add(std::make_shared<Probe>(journal, "slow", 1));
  queue.Add(std::make_shared<Probe>(journal, "never", -1));
  queue.OnStart();
  EXPECT_FALSE(queue.IsFinished());
  queue.OnUpdate(0.0f);  // slow updates and is done
  queue.OnUpdate(0.0f);  // slow ends, never starts
  EXPECT_EQ(journal.lines, (Lines{"0 slow start", "0 slow update", "0 slow end", "0 never start"}));
  // The index is zero-based and points at the running child, here the second.
  EXPECT_EQ(queue.QueueIndex(), 1);
  // Cancel reaches the child that is still running and empties the queue, which makes it count as
  // finished again.
  queue.Cancel();
  EXPECT_EQ(journal.lines.back(), "0 never cancel");
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_TRUE(queue.IsFinished());
}

TEST(AppTaskList, ChildrenFinishedAtTheirStartAreEndedByTheFirstUpdate) {
  Runner run;
  auto list = std::make_shared<AppTaskList>();
  EXPECT_TRUE(AppTaskList().IsFinished()) << "an empty list";
  list->Add(std::make_shared<Probe>(run.journal, "a"));
  list->Add(std::make_shared<Probe>(run.journal, "b", 2));
  std::string state;
  std::size_t collected = 0;
  list->EndResults.Add([&](IAppTask* sender, const AppTaskEndArgs* args) {
    EXPECT_EQ(sender, list.get());
    const auto& a = dynamic_cast<const AppTaskListArgs&>(*args);
    state = a.State;
    collected = a.Tasks.size();
  });
  // Started by hand, outside the runner. Child "a" is finished at its start but has not been
  // ended, and the list counts as active until its children have been ended.
  list->OnStart();
  EXPECT_FALSE(list->IsFinished()) << "the children are still active";
  EXPECT_EQ(list->State(), "ACTIVE");

  run.controller.Append(list);
  run.controller.Start();  // the list is already running: started again, its started children are left
  // Drops the start lines so that the journal holds only what the frames below produce.
  run.journal.lines.clear();
  run.Frames(3);
  // Children run side by side: in frame 1 "a" is ended without an update while "b" gets the first
  // of its two. The second brings "b" to 0 in frame 2, and frame 3 ends it.
  EXPECT_EQ(run.journal.lines, (Lines{"1 a end", "1 b update", "2 b update", "3 b end"}));
  EXPECT_TRUE(list->IsFinished());
  // The list became finished during the update of frame 3, and the runner polls before it updates,
  // so it takes one more frame for the runner to end it.
  run.Frames(1);
  EXPECT_EQ(state, "FINISHED");
  // Unlike a queue, a list reports its children on a normal completion too.
  EXPECT_EQ(collected, 2u);
  EXPECT_EQ(list->State(), "FINISHED");
  EXPECT_TRUE(run.controller.IsFinished());
}

// Counts its ends and then calls the base OnEnd, so that the base class's own end handling still
// takes place.
class Waiting : public TerminatableAppTask {
public:
  int ends = 0;
  void OnEnd() override {
    ++ends;
    TerminatableAppTask::OnEnd();
  }
};

TEST(TerminatableAppTask, BlocksTheRunnerUntilItsTerminateStepStarts) {
  Runner run;
  auto task = std::make_shared<Waiting>();
  bool raised = false;
  task->EndResults.Add([&](IAppTask* sender, const AppTaskEndArgs* args) {
    // This task raises its end event with a null sender and null arguments, so handlers must not
    // dereference either without checking.
    raised = sender == nullptr && args == nullptr;
  });
  run.controller.Append(task);
  run.Add("after");
  FeedbackTerminateTask step(task);
  run.Frames(3);
  EXPECT_EQ(task->ends, 0);
  EXPECT_TRUE(run.journal.lines.empty());

  // The step is started directly, not through the runner. It finishes at once and releases the
  // task, which the runner then ends in frame 4, where "after" starts as well.
  step.OnStart();
  EXPECT_TRUE(step.IsFinished());
  run.Frames(2);
  EXPECT_EQ(task->ends, 1);
  EXPECT_TRUE(raised);
  EXPECT_EQ(run.journal.lines, (Lines{"4 after start", "5 after end"}));
}

TEST(TerminatableAppTask, ATerminateStepOutlivingItsTaskDoesNothing) {
  std::unique_ptr<FeedbackTerminateTask> step;
  {
    // The only shared pointer to the task dies with this scope. The step does not keep the task
    // alive, so its later start has nothing to terminate and it still counts as finished.
    auto task = std::make_shared<Waiting>();
    step = std::make_unique<FeedbackTerminateTask>(task);
  }
  step->OnStart();
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(step->ToString(), "FeedbackTerminateTask(gone)");
}

}  // namespace
