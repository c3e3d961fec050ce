/*
 * Fixes the frame timing of the step framework: the controller, the sequential and parallel
 * containers, and the wrapper that tracks the state of a single step. Probes write start, update
 * and end into a shared Trace, so an expected string such as "W+ W~ | W~ W-" states which calls
 * fall in which frame. Steps that take no time chain within one call, while a step that ends in an
 * update holds back its successor until the next one. Most tests drive a controller through
 * RunFrames; the container and wrapper tests call the methods directly to show what a single call
 * does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/FeedbackErrors.h"
#include "game/feedback/FeedbackProbe.h"
#include "game/feedback/FeedbackWrapper.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"

using namespace Vesko::Feedback;
using Testing::Probe;
using Testing::RunFrames;
using Testing::Trace;

namespace {

// One probe to queue; skippable decides whether it goes in through Add or AddNonSkippable.
struct StepPlan {
  std::string name;
  int updatesToFinish;  // 0 finished at start, -1 never
  bool skippable = true;
};

struct ControllerCase {
  std::string label;
  bool skipMode;
  std::vector<StepPlan> steps;
  int frames;
  std::string expected;
  // IsFinished after each frame.
  std::vector<bool> finishedAfter;
};

}  // namespace

TEST(FeedbackControllerTest, FrameTimingAndSkipModeFollowTheQueueRules) {
  // Take W with two updates and then B with none: frame 1 starts and updates W, frame 2 updates
  // and ends it, and B has to wait for frame 3, where it starts and ends. In skip mode a skippable
  // step gets no update at all, while a non-skippable one keeps its normal timing and holds back
  // those behind it.
  const std::vector<ControllerCase> cases = {
      {"nothing queued does nothing", false, {}, 2, "| |", {true, true}},
      {"zero-time steps chain within one frame", false, {{"A", 0}, {"B", 0}, {"C", 0}}, 2,
       "A+ A- B+ B- C+ C- | |", {true, true}},
      {"a timed step is updated in its starting frame; its successor starts a frame after it ends", false,
       {{"W", 2}, {"B", 0}}, 4, "W+ W~ | W~ W- | B+ B- | |", {false, false, true, true}},
      {"the last step ending in an update leaves the controller busy until the next update", false, {{"W", 1}}, 2,
       "W+ W~ W- | |", {false, true}},
      {"skip mode ends skippable steps at once and plays non-skippable ones", true,
       {{"A", 3}, {"B", 2, false}, {"C", 3}}, 4, "A+ A- B+ B~ | B~ B- | C+ C- | |", {false, false, true, true}},
      {"skip mode: a non-skippable step finished at start and a skippable one run in one call", true,
       {{"A", 0, false}, {"B", 3}}, 1, "A+ A- B+ B- |", {true}},
      {"skip mode: a never-ending skippable step is still ended", true, {{"A", -1}, {"B", -1}}, 1, "A+ A- B+ B- |",
       {true}},
      {"non-skippable steps play normally without skip mode", false, {{"A", 1, false}, {"B", 0}}, 3,
       "A+ A~ A- | B+ B- | |", {false, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Trace trace;
    FeedbackController controller;
    controller.SetSkipMode(c.skipMode);
    for (const auto& s : c.steps) {
      auto step = Probe(trace, s.name, s.updatesToFinish);
      if (s.skippable)
        controller.Add(step);
      else
        controller.AddNonSkippable(step);
    }
    // Finished here means that nothing is running, so it cannot be used to ask whether steps are
    // still waiting.
    EXPECT_TRUE(controller.IsFinished()) << "a queued controller reports finished until it starts itself";
    const auto finished = RunFrames(controller, trace, c.frames);
    EXPECT_EQ(trace.Text(), c.expected);
    EXPECT_EQ(finished, c.finishedAfter);
  }
}

// A starts normally in frame 1. With skip mode on, frame 2 ends A without another update, starts
// and ends B, and stops at C, which plays its two updates across frames 2 and 3. With the mode off
// again D plays normally and never finishes, so E does not appear in the trace.
TEST(FeedbackControllerTest, SkipModeSwitchedOnEndsTheRunningStepAndTheSkippableOnesAfterIt) {
  Trace trace;
  FeedbackController controller;
  controller.Add(Probe(trace, "A", -1));
  controller.Add(Probe(trace, "B", -1));
  controller.AddNonSkippable(Probe(trace, "C", 2));
  controller.Add(Probe(trace, "D", -1));
  controller.Add(Probe(trace, "E", 1));

  RunFrames(controller, trace, 1);
  controller.SetSkipMode(true);
  RunFrames(controller, trace, 2);
  // Switching it off lets the following steps play normally.
  controller.SetSkipMode(false);
  // Called directly and not through RunFrames, so the expected text has no closing bar after D.
  controller.OnUpdate();
  EXPECT_EQ(trace.Text(), "A+ A~ | A- B+ B- C+ C~ | C~ C- | D+ D~");
  EXPECT_FALSE(controller.IsFinished());
}

TEST(FeedbackControllerTest, StepsQueuedOnADrainedControllerStartAtItsNextUpdate) {
  Trace trace;
  FeedbackController controller;
  controller.Add(Probe(trace, "A", 0));
  RunFrames(controller, trace, 1);
  // Finished entries are dropped when the queue runs dry, and the index returns to its value for
  // not started, so later steps begin a fresh run.
  EXPECT_EQ(controller.Count(), 0) << "a drained controller holds no finished entries";
  EXPECT_EQ(controller.CurrentIndex(), -1);

  controller.Add(Probe(trace, "B", 1));
  // B is queued but not started, so the controller still reports finished until its next update.
  EXPECT_TRUE(controller.IsFinished());
  RunFrames(controller, trace, 2);
  EXPECT_EQ(trace.Text(), "A+ A- | B+ B~ B- | |");
  EXPECT_TRUE(controller.IsFinished());
}

TEST(FeedbackControllerTest, StepsAddedFromInsideARunningStepAreSeenInTheSamePass) {
  Trace trace;
  FeedbackController controller;
  auto a = Probe(trace, "A", 0);
  // Adds to the queue while the controller is working through it, so the controller must cope with
  // a list that grows during its own pass.
  a->onStart = [&] { controller.Add(Probe(trace, "B", 0)); };
  auto c = Probe(trace, "C", 1);
  c->onEnd = [&] { controller.Add(Probe(trace, "D", 0)); };
  controller.Add(a);
  controller.Add(c);
  // C ends during the update of frame 1 and queues D behind B. Both take no time, so frame 2 runs
  // them together and frame 3 is empty.
  RunFrames(controller, trace, 3);
  // B is queued behind C, which was already in the queue.
  EXPECT_EQ(trace.Text(), "A+ A- C+ C~ C- | B+ B- D+ D- | |");
}

// Skipping a container means starting it and then ending it at once. The sequence starts A, and
// its end call closes A and then starts and ends B; the parallel one starts C and D together
// before ending both, hence the different order in the trace.
TEST(FeedbackControllerTest, ASkippedContainerAppliesTheEndStateOfItsChildren) {
  Trace trace;
  FeedbackController controller;
  controller.SetSkipMode(true);
  // A sequence starts and ends every child not yet ended, in order.
  controller.Add(std::make_shared<SequentialFeedback>(
      std::initializer_list<FeedbackPtr>{Probe(trace, "A", -1), Probe(trace, "B", -1)}));
  // A parallel container ends its active children.
  controller.Add(std::make_shared<ParallelFeedback>(
      std::initializer_list<FeedbackPtr>{Probe(trace, "C", -1), Probe(trace, "D", -1)}));
  RunFrames(controller, trace, 1);
  EXPECT_EQ(trace.Text(), "A+ A- B+ B- C+ D+ C- D- |");
  EXPECT_TRUE(controller.IsFinished());
}

TEST(FeedbackControllerTest, ActiveFeedbacksListTheTextOfTheActiveTopLevelSteps) {
  Trace trace;
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackDebug>("p1", "ActionMove"));
  controller.Add(Probe(trace, "A", -1));
  controller.Add(Probe(trace, "B", -1));
  // Steps that are queued but not started do not count as active.
  EXPECT_TRUE(controller.DEBUG_GetActiveFeedbacks().empty());
  controller.OnUpdate();
  // The debug marker has already ended; only the running probe is active.
  EXPECT_EQ(controller.DEBUG_GetActiveFeedbacks(), std::vector<std::string>{"Testing::FeedbackProbe"});
  EXPECT_EQ(FeedbackDebug("p1", "ActionMove").ToString(), "Vesko::Feedback::FeedbackDebug [p1] ActionMove");
}

// OnStart runs Z to its end and starts A, but gives A no update. The first update ends A, and the
// second starts B and updates it in the same call, so B loses no frame.
TEST(SequentialFeedbackTest, ChildrenStartedFromOnStartAreFirstUpdatedAtTheNextUpdate) {
  Trace trace;
  SequentialFeedback sequence{Probe(trace, "Z", 0), Probe(trace, "A", 1), Probe(trace, "B", 1)};
  sequence.OnStart();
  trace.EndFrame();
  sequence.OnUpdate();
  trace.EndFrame();
  sequence.OnUpdate();
  trace.EndFrame();
  EXPECT_FALSE(sequence.IsFinished()) << "the sequence moves on only at the update after its last child ended";
  // This update calls no child; it moves past B, finishes the sequence and clears its list.
  sequence.OnUpdate();
  EXPECT_TRUE(sequence.IsFinished());
  EXPECT_EQ(sequence.Count(), 0);
  // A child started from inside an update gets its first update in that call.
  EXPECT_EQ(trace.Text(), "Z+ Z- A+ | A~ A- | B+ B~ B- |");
}

TEST(SequentialFeedbackTest, OnEndPlaysTheRemainingChildrenAndThoseAddedMeanwhile) {
  Trace trace;
  auto sequence = std::make_shared<SequentialFeedback>();
  auto a = Probe(trace, "A", -1);
  // Captures the sequence pointer by reference. The sequence owns this probe, so a copy of the
  // pointer would make the two keep each other alive.
  a->onEnd = [&] { sequence->Add(Probe(trace, "C", -1)); };
  sequence->Add(a);
  sequence->Add(Probe(trace, "B", -1));
  sequence->OnStart();
  trace.EndFrame();
  // Ending closes the running child and then starts and ends those that remain, reading the list
  // as it goes, so C, added while A ends, is still played after B.
  sequence->OnEnd();
  EXPECT_EQ(trace.Text(), "A+ | A- B+ B- C+ C-");
  EXPECT_EQ(sequence->Count(), 0);
  EXPECT_TRUE(sequence->IsFinished());
}

// B takes no time and ends within OnStart. C, added later, is started at the next update before
// the running children are updated, and its first update follows in that same call.
TEST(ParallelFeedbackTest, ChildrenRunTogetherAndLateChildrenStartAtTheNextUpdate) {
  Trace trace;
  ParallelFeedback parallel{Probe(trace, "A", 2), Probe(trace, "B", 0)};
  parallel.OnStart();
  trace.EndFrame();
  EXPECT_FALSE(parallel.IsFinished());
  parallel.Add(Probe(trace, "C", 1));
  parallel.OnUpdate();
  trace.EndFrame();
  EXPECT_FALSE(parallel.IsFinished());
  parallel.OnUpdate();
  EXPECT_TRUE(parallel.IsFinished());
  EXPECT_TRUE(parallel.Empty()) << "an update that ends with every child finished clears the list";
  EXPECT_EQ(trace.Text(), "A+ B+ B- | C+ A~ C~ C- | A~ A-");
}

// Unlike a sequence, a parallel container ends its active children but does not start pending
// ones, so D leaves no trace.
TEST(ParallelFeedbackTest, AChildAddedAfterTheStartIsNeverRunWhenTheContainerEndsFirst) {
  Trace trace;
  ParallelFeedback parallel{Probe(trace, "A", -1)};
  parallel.OnStart();
  parallel.Add(Probe(trace, "D", 0));
  parallel.OnEnd();
  EXPECT_EQ(trace.Text(), "A+ A-");
}

TEST(ContainerTest, EmptyContainersAreFinishedFromTheStartAndEndedInTheSameCall) {
  Trace trace;
  FeedbackController controller;
  controller.Add(std::make_shared<SequentialFeedback>());
  controller.Add(std::make_shared<ParallelFeedback>());
  controller.Add(Probe(trace, "A", 0));
  // One update passes both empty containers and still reaches A, so an empty container costs no
  // frame.
  controller.OnUpdate();
  EXPECT_EQ(trace.Text(), "A+ A-");
  EXPECT_TRUE(controller.IsFinished());

  // Used without a controller, to show that OnStart alone is enough and no update is needed.
  ParallelFeedback emptyParallel;
  emptyParallel.OnStart();
  EXPECT_TRUE(emptyParallel.IsFinished());
  SequentialFeedback emptySequence;
  emptySequence.OnStart();
  EXPECT_TRUE(emptySequence.IsFinished());
}

TEST(ContainerTest, AddingANullStepRaisesTheContainersOwnError) {
  struct NullCase {
    std::string label;
    std::function<void()> add;
    std::string message;
  };
  SequentialFeedback sequence;
  ParallelFeedback parallel;
  FeedbackController controller;
  // Add on the controller reports the name SequentialFeedback, while AddNonSkippable reports
  // FeedbackController, so the message does not always name the object that was called.
  const std::vector<NullCase> cases = {
      {"sequence", [&] { sequence.Add(nullptr); }, "SequentialFeedback: Attempting to add a 'null' feedback"},
      {"parallel", [&] { parallel.Add(nullptr); }, "ParallelFeedback: Attempting to add a 'null' feedback"},
      {"controller", [&] { controller.Add(nullptr); }, "SequentialFeedback: Attempting to add a 'null' feedback"},
      {"controller, non-skippable", [&] { controller.AddNonSkippable(nullptr); },
       "FeedbackController: Attempting to add a 'null' feedback"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      c.add();
      ADD_FAILURE() << "no error raised";
    } catch (const NullFeedbackError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The null is refused before anything is stored, so the containers stay empty.
  EXPECT_EQ(sequence.Count(), 0);
  EXPECT_TRUE(parallel.Empty());
  EXPECT_EQ(controller.Count(), 0);
}

TEST(FeedbackWrapperTest, StatesMoveForwardOnceAndChangeBeforeTheStepIsCalled) {
  Trace trace;
  auto step = Probe(trace, "A", 1);
  FeedbackWrapper wrapper(step, FeedbackWrapper::EState::Pending, true);
  // A step that re-enters its own entry from its callbacks is not started or ended twice.
  step->onStart = [&] {
    EXPECT_EQ(wrapper.State(), FeedbackWrapper::EState::Active);
    wrapper.StartIfPending();
  };
  step->onEnd = [&] {
    EXPECT_EQ(wrapper.State(), FeedbackWrapper::EState::Finished);
    wrapper.EndIfActive();
  };
  wrapper.UpdateIfActive();
  wrapper.EndIfActive();
  EXPECT_EQ(trace.Text(), "") << "a pending step is neither updated nor ended";
  wrapper.StartIfPending();
  // The repeated calls here and below must have no effect, as the state has already left the one
  // they ask for.
  wrapper.StartIfPending();
  wrapper.UpdateIfActive();  // finishes and ends the step
  wrapper.UpdateIfActive();
  wrapper.EndIfActive();
  EXPECT_EQ(trace.Text(), "A+ A~ A-");
  EXPECT_EQ(wrapper.State(), FeedbackWrapper::EState::Finished);
}

// The base class supplies the rest: its default IsFinished lets the controller end the step right
// after its start, so a step that acts once needs no more than OnStart.
TEST(FeedbackBaseTest, AStepOverridingOnlyItsStartCompletesInTheFrameItStarts) {
  struct StartOnly : Feedback {
    int starts = 0;
    void OnStart() override { ++starts; }
  };
  auto step = std::make_shared<StartOnly>();
  FeedbackController controller;
  controller.Add(step);
  controller.OnUpdate();
  EXPECT_EQ(step->starts, 1);
  EXPECT_TRUE(controller.IsFinished());
}
