/*
 * Checks the two steps that connect game logic to its presentation: FeedbackDispatchEvent, which
 * raises a dispatcher and plays the steps its handlers return, and FeedbackAction, which builds
 * and plays an action's presentation between two notices. Scripted presenters and actions return
 * probes that write their calls into a Trace, and RunFrames ticks a FeedbackController and closes
 * a frame after each update. The expected strings therefore fix both the order of calls and the
 * frame they fall in. Much of the checking is about when something happens: handlers and
 * presentations are asked at the start of a step, not when it is built or queued.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/actions/BaseAction.h"
#include "game/events/FeedbackEventDispatcher.h"
#include "game/feedback/FeedbackAction.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/FeedbackProbe.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"

using namespace Vesko::Feedback;
using Testing::Probe;
using Testing::RunFrames;
using Testing::Trace;
using Vesko::Events::Feedback::FeedbackEventDispatcher;

namespace {

// A presenter whose handlers return scripted steps.
struct Presenter {
  // The trace may stay null while the case table is built, but it must be set before OnEvent runs
  // unless returnNothing is true, because OnEvent dereferences it to make the probe.
  Presenter(Trace* t = nullptr, std::string n = "", int u = 0, bool none = false)
      : trace(t), name(std::move(n)), updates(u), returnNothing(none) {}

  Trace* trace = nullptr;
  std::string name;
  int updates = 0;
  bool returnNothing = false;
  std::vector<std::string> seen;

  FeedbackPtr OnEvent() {
    seen.push_back("event");
    if (returnNothing) return nullptr;
    return Probe(*trace, name, updates);
  }
  FeedbackPtr OnText(const std::string& text) {
    seen.push_back(text);
    return nullptr;
  }
};

struct Payload {
  int value = 0;
};

// Both handlers append to the same list, so one reader can show the copied payload and the shared
// one side by side.
struct Reader {
  std::vector<int> values;
  FeedbackPtr OnValue(Payload payload) {
    values.push_back(payload.value);
    return nullptr;
  }
  FeedbackPtr OnObject(Payload* payload) {
    values.push_back(payload->value);
    return nullptr;
  }
};

}  // namespace

TEST(FeedbackDispatchEventTest, PlaysWhatThePresentersReturnAndFinishesWithTheLongestStep) {
  struct DispatchCase {
    std::string label;
    std::vector<Presenter> presenters;
    int frames;
    std::string expected;
    std::vector<bool> finishedAfter;
  };
  // In the third case S needs one update and L three. Both start in frame 1, S ends there, and L
  // ends during the update of frame 3. The controller still reports busy after frame 3, since it
  // moves past a step that ended in an update at the next update, hence three times false and then
  // true.
  const std::vector<DispatchCase> cases = {
      {"no subscriber: finished in the frame it starts", {}, 2, "| |", {true, true}},
      {"every presenter returns nothing", {{nullptr, "A", 0, true}, {nullptr, "B", 0, true}}, 1, "|", {true}},
      {"a short and a long step run together", {{nullptr, "S", 1}, {nullptr, "L", 3}}, 4,
       "S+ L+ S~ S- L~ | L~ | L~ L- | |", {false, false, false, true}},
      {"a null among the steps is left out", {{nullptr, "A", 1}, {nullptr, "X", 0, true}, {nullptr, "B", 1}}, 2,
       "A+ B+ A~ A- B~ B- | |", {false, true}},
  };
  // Taken by value because the loop writes to the presenters: it sets their trace, and the
  // handlers fill their seen lists.
  for (auto c : cases) {
    SCOPED_TRACE(c.label);
    Trace trace;
    FeedbackEventDispatcher<> dispatcher;
    for (auto& p : c.presenters) {
      p.trace = &trace;
      // The subscription is made with the address of the element, so the presenters vector must
      // not grow or be replaced while the dispatcher is in use.
      dispatcher.Subscribe<&Presenter::OnEvent>(&p);
    }
    FeedbackController controller;
    controller.Add(std::make_shared<FeedbackDispatchEvent<>>(dispatcher));
    EXPECT_EQ(RunFrames(controller, trace, c.frames), c.finishedAfter);
    EXPECT_EQ(trace.Text(), c.expected);
    // Several frames have run by now in most cases, so a step that raised its dispatcher on
    // updates as well would give a larger count.
    for (const auto& p : c.presenters) EXPECT_EQ(p.seen.size(), 1u) << "each presenter is asked once";
  }
}

TEST(FeedbackDispatchEventTest, PresentersAreAskedWhenTheStepStartsWithThePayloadsTakenAtConstruction) {
  FeedbackEventDispatcher<Payload> values;
  Reader reader;
  Payload value{1};
  Payload object{1};
  // The step refers to the dispatcher itself and takes no snapshot of its handlers, which is why
  // the subscription below still counts.
  auto step = MakeFeedbackDispatchEvent(values, value);
  // Subscribed after the step was built but before it starts: still asked.
  values.Subscribe<&Reader::OnValue>(&reader);
  value.value = 2;
  EXPECT_TRUE(reader.values.empty()) << "nothing is raised before the step starts";
  step->OnStart();
  // The handler returned null, so there is no step to wait for and the dispatch is over as soon as
  // it has started.
  EXPECT_TRUE(step->IsFinished());
  step->OnEnd();
  // The value was copied when the step was built.
  EXPECT_EQ(reader.values, std::vector<int>{1});

  // An object is shared: the presenter sees it as it is when the step starts.
  FeedbackEventDispatcher<Payload*> objects;
  objects.Subscribe<&Reader::OnObject>(&reader);
  // The payload here is the pointer, so copying it at construction still leads to the same object;
  // the 3 written afterwards is what the handler reads.
  auto objectStep = MakeFeedbackDispatchEvent(objects, &object);
  object.value = 3;
  objectStep->OnStart();
  EXPECT_EQ(reader.values, (std::vector<int>{1, 3}));
}

TEST(FeedbackDispatchEventTest, FormsWithUpToFourPayloadsPassThemInOrder) {
  struct Four {
    std::string got;
    FeedbackPtr On(const std::string& a, int b, bool c, float d) {
      // The float is cast to int to get a plain 2, as std::to_string on a float would add
      // decimals.
      got = a + "," + std::to_string(b) + "," + (c ? "true" : "false") + "," + std::to_string(static_cast<int>(d));
      return nullptr;
    }
  } four;
  FeedbackEventDispatcher<std::string, int, bool, float> dispatcher;
  dispatcher.Subscribe<&Four::On>(&four);
  auto step = MakeFeedbackDispatchEvent(dispatcher, "p1", 7, true, 2.0f);
  step->OnStart();
  EXPECT_EQ(four.got, "p1,7,true,2");
}

// Handlers are called in the order they subscribed, so the throwing one comes first and the
// presenter behind it must stay unasked.
TEST(FeedbackDispatchEventTest, AHandlersErrorLeavesTheStepsStart) {
  struct Failing {
    FeedbackPtr On() { throw std::runtime_error("presenter failed"); }
  } failing;
  Presenter after;
  Trace trace;
  after.trace = &trace;
  FeedbackEventDispatcher<> dispatcher;
  dispatcher.Subscribe<&Failing::On>(&failing);
  dispatcher.Subscribe<&Presenter::OnEvent>(&after);
  FeedbackDispatchEvent<> step(dispatcher);
  EXPECT_THROW(step.OnStart(), std::runtime_error);
  EXPECT_TRUE(after.seen.empty()) << "handlers after the failing one are not called";
  // A failed start leaves nothing playing, so the step counts as finished and would not keep a
  // caller waiting.
  EXPECT_TRUE(step.IsFinished());
  // The dispatcher is usable afterwards.
  dispatcher.Unsubscribe<&Failing::On>(&failing);
  // A second step is built on the same dispatcher to show that the error did not leave it stuck in
  // the middle of a raise.
  FeedbackDispatchEvent<> again(dispatcher);
  again.OnStart();
  EXPECT_EQ(after.seen.size(), 1u);
}

namespace {

// A concrete action whose presentation is scripted by the test. It records
// the match value it saw when its presentation was built, so a test can tell
// a late build from an early one.
class PresentedAction : public Vesko::Action::BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.PresentedAction, VeskoTests")

  void Do(Vesko::Data::GameData&, const Vesko::DataStore::VeskoDataStore&, bool) override {}

  // With no script set the call falls through to the base class, which is how the tests get the
  // empty presentation. The counter and the match value are recorded first, so they hold whichever
  // way the presentation is made.
  FeedbackPtr CreateFeedback(Vesko::Logic::GameContext& gameContext) override {
    ++builds;
    seenAtBuild = matchValue ? *matchValue : 0;
    if (present) return present();
    return BaseAction::CreateFeedback(gameContext);
  }

  std::function<FeedbackPtr()> present;
  const int* matchValue = nullptr;
  int builds = 0;
  int seenAtBuild = 0;
};

// Makes the two callbacks for a FeedbackAction. They capture this, so the Notices object must
// outlive the step that holds them; the expected action is captured as a shared pointer and
// compared with the one passed in.
struct Notices {
  std::vector<std::string> list;
  FeedbackAction::FeedbackActionDelegate Started(const std::shared_ptr<Vesko::Action::BaseAction>& expected) {
    return [this, expected](const std::shared_ptr<Vesko::Action::BaseAction>& a) {
      EXPECT_EQ(a, expected);
      list.push_back("started");
    };
  }
  FeedbackAction::FeedbackActionDelegate Ended(const std::shared_ptr<Vesko::Action::BaseAction>& expected) {
    return [this, expected](const std::shared_ptr<Vesko::Action::BaseAction>& a) {
      EXPECT_EQ(a, expected);
      list.push_back("ended");
    };
  }
};

}  // namespace

TEST(FeedbackActionTest, PlaysOrSkipsThePresentationWithEachNoticeOnce) {
  struct ActionCase {
    std::string label;
    bool skip;
    int presentationUpdates;  // -1: the action presents as the base empty step; -2: no presentation at all
    int frames;
    std::string expected;
    std::vector<bool> finishedAfter;
  };
  // The skip flag belongs to the FeedbackAction, and the controller stays in normal mode. Played
  // with two updates, P starts and is updated in frame 1, gets its second update and ends in frame
  // 2, and N follows in frame 3. Skipped, P is started and ended without an update, so N runs in
  // frame 1 too.
  const std::vector<ActionCase> cases = {
      // Finished at once: the next step runs in the same frame.
      {"empty presentation, played", false, -1, 1, "N+ N- |", {true}},
      {"empty presentation, skipped", true, -1, 1, "N+ N- |", {true}},
      {"no presentation", false, -2, 1, "N+ N- |", {true}},
      {"played over two frames, next step a frame later", false, 2, 4, "P+ P~ | P~ P- | N+ N- | |",
       {false, false, true, true}},
      {"skipped: started and ended at once, never updated", true, 2, 2, "P+ P- N+ N- | |", {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Trace trace;
    Vesko::Logic::GameContext context;
    auto action = std::make_shared<PresentedAction>();
    // A count of -1 matches neither branch and leaves present empty, which selects the base
    // presentation.
    if (c.presentationUpdates >= 0)
      action->present = [&trace, n = c.presentationUpdates] { return Probe(trace, "P", n); };
    else if (c.presentationUpdates == -2)
      action->present = [] { return FeedbackPtr{}; };
    // Declared before the controller so that it is destroyed after it, as the queued step holds
    // callbacks into this object.
    Notices notices;
    FeedbackController controller;
    controller.Add(std::make_shared<FeedbackAction>(context, action, c.skip, notices.Started(action),
                                                    notices.Ended(action)));
    // N takes no time, so its place in the trace shows the frame in which the controller moved
    // past the action.
    controller.Add(Probe(trace, "N", 0));
    EXPECT_EQ(RunFrames(controller, trace, c.frames), c.finishedAfter);
    EXPECT_EQ(trace.Text(), c.expected);
    EXPECT_EQ(notices.list, (std::vector<std::string>{"started", "ended"}));
    EXPECT_EQ(action->builds, 1);
  }
}

TEST(FeedbackActionTest, ThePresentationIsBuiltWhenTheStepStarts) {
  Vesko::Logic::GameContext context;
  int matchValue = 1;
  auto first = std::make_shared<PresentedAction>();
  auto second = std::make_shared<PresentedAction>();
  first->matchValue = &matchValue;
  second->matchValue = &matchValue;
  Trace trace;
  // The first presentation changes the match value while it plays; the
  // second action, queued at the same time, must see the changed value.
  first->present = [&] {
    auto probe = Probe(trace, "A", 1);
    // The value changes in the end callback, the last thing the first presentation does. A second
    // presentation built at any earlier point would record 1.
    probe->onEnd = [&] { matchValue = 2; };
    return FeedbackPtr(probe);
  };
  std::vector<std::string> order;
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackAction>(
      context, first, false, [&](const auto&) { order.push_back("first started"); },
      [&](const auto&) { order.push_back("first ended"); }));
  controller.Add(std::make_shared<FeedbackAction>(
      context, second, false, [&](const auto&) { order.push_back("second started"); },
      [&](const auto&) { order.push_back("second ended"); }));
  EXPECT_EQ(first->builds + second->builds, 0) << "nothing is built while queued";
  // Frame 1 plays A to its end and sets the value to 2, and the second action is built in frame 2
  // and finishes there, being empty. The third frame only confirms that nothing more happens.
  RunFrames(controller, trace, 3);
  EXPECT_EQ(first->seenAtBuild, 1);
  EXPECT_EQ(second->seenAtBuild, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"first started", "first ended", "second started", "second ended"}));
  EXPECT_TRUE(controller.IsFinished());
}

TEST(FeedbackActionTest, AnActionPresentationRaisesItsDispatcherWhenItStarts) {
  // The usual shape of an action's presentation: a debug marker, then a
  // dispatch step on the action's own dispatcher with the action as payload.
  FeedbackEventDispatcher<PresentedAction*> dispatcher;
  Trace trace;
  // The handler takes the payload as a reference to a const pointer, while the dispatcher is
  // declared with the plain pointer type; both forms can be subscribed.
  struct Presenter {
    Trace* trace;
    std::vector<PresentedAction*> seen;
    FeedbackPtr On(PresentedAction* const& action) {
      seen.push_back(action);
      return Probe(*trace, "V", 1);
    }
  } presenter{&trace, {}};
  dispatcher.Subscribe<&Presenter::On>(&presenter);
  auto action = std::make_shared<PresentedAction>();
  action->present = [&] {
    auto seq = std::make_shared<SequentialFeedback>();
    seq->Add(std::make_shared<FeedbackDebug>("p1", action->ToString()));
    seq->Add(MakeFeedbackDispatchEvent(dispatcher, action.get()));
    return FeedbackPtr(seq);
  };
  Vesko::Logic::GameContext context;
  FeedbackController controller;
  // No notice callbacks are given here, so the step has to work without them.
  controller.Add(std::make_shared<FeedbackAction>(context, action, false));
  // V starts, is updated and ends in frame 1. The sequence notices at its next update, in frame 2,
  // that its last child is over, and the controller moves past the action in frame 3, so a
  // presentation wrapped in a sequence takes one frame more than a bare probe.
  EXPECT_EQ(RunFrames(controller, trace, 3), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(presenter.seen, std::vector<PresentedAction*>{action.get()});
  EXPECT_EQ(trace.Text(), "V+ V~ V- | | |");
}

TEST(FeedbackActionTest, ItsTextNamesTheAction) {
  Vesko::Logic::GameContext context;
  FeedbackAction step(context, std::make_shared<PresentedAction>(), false);
  EXPECT_NE(step.ToString().find("FeedbackAction"), std::string::npos);
  EXPECT_NE(step.ToString().find("Vesko.Tests.PresentedAction"), std::string::npos);
  FeedbackDebug debug("p1", "ActionMove");
  EXPECT_EQ(debug.Text(), "ActionMove");
  EXPECT_EQ(debug.PlayerId(), "p1");
  // A debug marker is finished even before it is started, so it takes no frame in a sequence.
  EXPECT_TRUE(debug.IsFinished());
}
