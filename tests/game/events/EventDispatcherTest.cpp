/*
 * Pins down the rules for subscribing and raising that the input, feedback, state and game flow
 * dispatchers share, then the passing of payloads and the gathering of feedback steps. A typed
 * fixture runs the same cases on each family, using three receivers that write into one shared
 * log, so the log's order is the call order. Handlers are compared by receiver and method, which
 * is why tests rebuild a handler to remove it. Changing a dispatcher's subscribers from inside its
 * own dispatch raises InvalidOperationError, while calls already made stay in effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/events/FeedbackEventDispatcher.h"
#include "game/events/GameFlowEventDispatcher.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/InvalidOperationError.h"
#include "game/events/StateEventDispatcher.h"

using Vesko::Events::InvalidOperationError;
using Vesko::Feedback::FeedbackPtr;

namespace {

// A subscriber with two methods that write "<name>.<method>(<payload>)" into
// a shared log; each call may run a scripted reaction.
template <typename R>
struct Receiver {
  explicit Receiver(std::string n) : name(std::move(n)) {}

  std::string name;
  // Not owned; the fixture points it at its own log before any handler can run.
  std::vector<std::string>* log = nullptr;
  std::function<void()> onFirst;

  R First(const int& value) {
    // Written before the reaction runs, so a call is on record even when its reaction throws or
    // changes the subscribers.
    log->push_back(name + ".First(" + std::to_string(value) + ")");
    if (onFirst) onFirst();
    // For families whose handlers return nothing this is void(), which may be returned from a void
    // function; for feedback it is a null pointer, meaning no step.
    return R();
  }
  R Second(const int& value) {
    log->push_back(name + ".Second(" + std::to_string(value) + ")");
    return R();
  }
};

// Every family shares the subscription rules; these cases run on each.
template <typename D>
class DispatcherSemanticsTest : public ::testing::Test {
public:
  using R = typename D::Handler::Result;
  using Rx = Receiver<R>;

  DispatcherSemanticsTest() {
    // Runs in the constructor body, when log and all three receivers already exist.
    for (auto* r : {&a, &b, &c}) r->log = &log;
  }

  // Builds a new handler object on each call. Static, so that the case tables can use it through
  // the fixture type without an instance.
  static typename D::Handler First(Rx& r) { return D::Handler::template Bind<&Rx::First>(&r); }
  static typename D::Handler Second(Rx& r) { return D::Handler::template Bind<&Rx::Second>(&r); }

  // Clears the log first, so the result holds the calls of this dispatch alone. It is returned as
  // a copy that later raises do not touch.
  std::vector<std::string> Raise(int value) {
    log.clear();
    dispatcher.Dispatch(value);
    return log;
  }

  D dispatcher;
  std::vector<std::string> log;
  Rx a{"A"}, b{"B"}, c{"C"};
};

using Families = ::testing::Types<Vesko::Events::Input::InputEventDispatcher<int>,
                                  Vesko::Events::Feedback::FeedbackEventDispatcher<int>,
                                  Vesko::Events::State::StateEventDispatcher<int>,
                                  Vesko::Events::GameFlow::GameFlowEventDispatcher<int>>;
TYPED_TEST_SUITE(DispatcherSemanticsTest, Families);

using Strings = std::vector<std::string>;

// Subscribing an equal handler twice keeps one entry, so a single Unsubscribe removes it. There is
// no counting of repeated subscriptions.
TYPED_TEST(DispatcherSemanticsTest, HandlersAreIdentifiedByReceiverAndMethod) {
  auto& d = this->dispatcher;
  // Built afresh each time: equal receiver and method make equal handlers.
  d.Subscribe(this->First(this->a));
  d.Subscribe(this->First(this->a));
  EXPECT_EQ(d.SubscriberCount(), 1);
  EXPECT_EQ(this->Raise(1), Strings{"A.First(1)"});
  d.Unsubscribe(this->First(this->a));
  EXPECT_EQ(d.SubscriberCount(), 0);
  EXPECT_EQ(this->Raise(2), Strings{});

  // Another method of the same receiver and the same method of another
  // receiver are other handlers.
  d.Subscribe(this->First(this->a));
  d.Subscribe(this->Second(this->a));
  d.Subscribe(this->First(this->b));
  EXPECT_EQ(this->Raise(3), (Strings{"A.First(3)", "A.Second(3)", "B.First(3)"}));
  // Removes one pair of receiver and method; A.First stays although it has the same receiver.
  d.Unsubscribe(this->Second(this->a));
  EXPECT_EQ(this->Raise(4), (Strings{"A.First(4)", "B.First(4)"}));

  // Never subscribed: nothing changes and nothing is reported.
  d.Unsubscribe(this->Second(this->c));
  EXPECT_EQ(d.SubscriberCount(), 2);
}

// A repeated Subscribe is ignored and leaves the place unchanged. To move to the end, a handler
// has to be removed and added again.
TYPED_TEST(DispatcherSemanticsTest, OrderFollowsSubscriptionAndOnlyResubscribingMoves) {
  using Fixture = DispatcherSemanticsTest<TypeParam>;
  struct OrderCase {
    std::string label;
    std::function<void(Fixture&)> change;
    Strings expected;
  };
  const std::vector<OrderCase> cases = {
      {"in subscription order", [](Fixture&) {}, {"A.First(0)", "B.First(0)", "C.First(0)"}},
      {"subscribing again does not move", [](Fixture& f) { f.dispatcher.Subscribe(Fixture::First(f.a)); },
       {"A.First(0)", "B.First(0)", "C.First(0)"}},
      {"unsubscribe then subscribe moves to the end",
       [](Fixture& f) {
         f.dispatcher.Unsubscribe(Fixture::First(f.a));
         f.dispatcher.Subscribe(Fixture::First(f.a));
       },
       {"B.First(0)", "C.First(0)", "A.First(0)"}},
      {"removing the middle keeps the others' order",
       [](Fixture& f) { f.dispatcher.Unsubscribe(Fixture::First(f.b)); }, {"A.First(0)", "C.First(0)"}},
  };
  for (const auto& oc : cases) {
    SCOPED_TRACE(oc.label);
    // The fixture's dispatcher is not copyable; reset it by unsubscribing everyone.
    for (auto* r : {&this->a, &this->b, &this->c}) this->dispatcher.Unsubscribe(Fixture::First(*r));
    // Each case starts from the order A, B, C, whatever the previous case left behind.
    for (auto* r : {&this->a, &this->b, &this->c}) this->dispatcher.Subscribe(Fixture::First(*r));
    oc.change(*this);
    EXPECT_EQ(this->Raise(0), oc.expected);
  }
}

// What counts is whether the subscriber list really changes. Adding a handler already there or
// removing one that is absent leaves the list as it was, so the walk goes on to B and C. After a
// real change A has already run, and the error comes before B is called.
TYPED_TEST(DispatcherSemanticsTest, ARealChangeDuringTheWalkStopsItAtTheNextStep) {
  using Fixture = DispatcherSemanticsTest<TypeParam>;
  struct ChangeCase {
    std::string label;
    std::function<void(Fixture&)> reaction;  // run by A.First during the dispatch
    bool raises;
    Strings expected;
  };
  // Shows that changes are tracked for each dispatcher separately. It lives outside the loop and
  // is captured by reference by the last case.
  TypeParam other;
  const std::vector<ChangeCase> cases = {
      {"subscribing a new handler", [](Fixture& f) { f.dispatcher.Subscribe(Fixture::Second(f.c)); }, true,
       {"A.First(5)"}},
      {"unsubscribing a present handler", [](Fixture& f) { f.dispatcher.Unsubscribe(Fixture::First(f.c)); },
       true, {"A.First(5)"}},
      {"unsubscribing itself", [](Fixture& f) { f.dispatcher.Unsubscribe(Fixture::First(f.a)); }, true,
       {"A.First(5)"}},
      {"subscribing a handler already there", [](Fixture& f) { f.dispatcher.Subscribe(Fixture::First(f.b)); },
       false, {"A.First(5)", "B.First(5)", "C.First(5)"}},
      {"unsubscribing a handler not there", [](Fixture& f) { f.dispatcher.Unsubscribe(Fixture::Second(f.b)); },
       false, {"A.First(5)", "B.First(5)", "C.First(5)"}},
      {"changing another dispatcher", [&other](Fixture& f) { other.Subscribe(Fixture::Second(f.c)); }, false,
       {"A.First(5)", "B.First(5)", "C.First(5)"}},
  };
  for (const auto& cc : cases) {
    SCOPED_TRACE(cc.label);
    TypeParam& d = this->dispatcher;
    for (auto* r : {&this->a, &this->b, &this->c}) {
      // Some reactions leave a Second handler subscribed, so both methods are removed;
      // unsubscribing one that is absent does nothing.
      d.Unsubscribe(Fixture::First(*r));
      d.Unsubscribe(Fixture::Second(*r));
    }
    for (auto* r : {&this->a, &this->b, &this->c}) d.Subscribe(Fixture::First(*r));
    this->a.onFirst = [this, &cc] { cc.reaction(*this); };
    this->log.clear();
    if (cc.raises)
      EXPECT_THROW(d.Dispatch(5), InvalidOperationError);
    else
      EXPECT_NO_THROW(d.Dispatch(5));
    EXPECT_EQ(this->log, cc.expected);
    // Cleared before the next dispatch, which would otherwise repeat the change and throw again.
    // It also drops the reference to the current case.
    this->a.onFirst = nullptr;
    // The dispatcher stays usable after the error.
    EXPECT_NO_THROW(d.Dispatch(6));
  }
}

// Here the changing handler is the last one, so no call is left to prevent. The error is still
// raised, which means the check also happens on the step past the final handler.
TYPED_TEST(DispatcherSemanticsTest, ALastHandlersChangeIsStillReported) {
  using Fixture = DispatcherSemanticsTest<TypeParam>;
  this->dispatcher.Subscribe(Fixture::First(this->a));
  this->a.onFirst = [this] { this->dispatcher.Subscribe(Fixture::First(this->b)); };
  EXPECT_THROW(this->dispatcher.Dispatch(1), InvalidOperationError);
  EXPECT_EQ(this->log, Strings{"A.First(1)"}) << "the new handler is not called by the walk that added it";
}

// The dispatcher does not catch a handler's exception: it reaches the caller with its own type,
// and nothing done by earlier handlers is undone.
TYPED_TEST(DispatcherSemanticsTest, AHandlersErrorEndsTheDispatchAndKeepsEarlierEffects) {
  using Fixture = DispatcherSemanticsTest<TypeParam>;
  for (auto* r : {&this->a, &this->b, &this->c}) this->dispatcher.Subscribe(Fixture::First(*r));
  this->b.onFirst = [] { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(this->dispatcher.Dispatch(7), std::runtime_error);
  EXPECT_EQ(this->log, (Strings{"A.First(7)", "B.First(7)"})) << "the handler after the failing one is not called";
}

// --- payloads ---------------------------------------------------------------

struct Note {
  int value = 0;
};

struct PayloadReader {
  std::vector<int> seen;
  // Takes the payload by value, so writing 99 changes a private copy. ReadValue then still sees 3.
  void ChangeCopy(Note note) {
    seen.push_back(note.value);
    note.value = 99;
  }
  void ReadValue(const Note& note) { seen.push_back(note.value); }
  // Writes through the pointer, so later handlers and the caller see 99. It dereferences without a
  // check and must not be subscribed when null is raised.
  void ChangeShared(Note* note) {
    seen.push_back(note->value);
    note->value = 99;
  }
  // Records -1 for null, which keeps a null payload apart from a call that never came.
  void ReadShared(Note* const& note) { seen.push_back(note ? note->value : -1); }
  void ReadThree(const std::string& a, const int& b, const bool& c) {
    // Each payload leaves its own share in the sum: "ab", 5 and true give 2 + 5 + 100 = 107.
    seen.push_back(static_cast<int>(a.size()) + b + (c ? 100 : 0));
  }
};

TEST(DispatcherPayloadTest, AValueChangedByOneHandlerArrivesUnchangedAtTheNext) {
  Vesko::Events::Input::InputEventDispatcher<Note> values;
  PayloadReader first, second;
  values.Subscribe<&PayloadReader::ChangeCopy>(&first);
  values.Subscribe<&PayloadReader::ReadValue>(&second);
  Note note{3};
  values.Dispatch(note);
  EXPECT_EQ(second.seen, std::vector<int>{3});
  EXPECT_EQ(note.value, 3);
}

TEST(DispatcherPayloadTest, AnObjectIsSharedAndANullObjectIsPassedOn) {
  Vesko::Events::GameFlow::GameFlowEventDispatcher<Note*> objects;
  PayloadReader first, second;
  objects.Subscribe<&PayloadReader::ChangeShared>(&first);
  objects.Subscribe<&PayloadReader::ReadShared>(&second);
  Note note{3};
  objects.Dispatch(&note);
  EXPECT_EQ(second.seen, std::vector<int>{99});

  // Removed before null is raised, because ChangeShared would dereference it.
  objects.Unsubscribe<&PayloadReader::ChangeShared>(&first);
  objects.Dispatch(nullptr);
  EXPECT_EQ(second.seen, (std::vector<int>{99, -1}));
}

TEST(DispatcherPayloadTest, PayloadsArriveInParameterOrder) {
  Vesko::Events::Input::InputEventDispatcher<std::string, int, bool> three;
  PayloadReader reader;
  three.Subscribe<&PayloadReader::ReadThree>(&reader);
  // The literal is converted to the std::string payload before the handlers receive it.
  three.Dispatch("ab", 5, true);
  EXPECT_EQ(reader.seen, std::vector<int>{107});
}

// --- feedback dispatch ------------------------------------------------------

struct StepPresenter {
  // Null unless a test sets it; Present hands out the same object on every call.
  FeedbackPtr step;
  int calls = 0;
  FeedbackPtr Present() {
    ++calls;
    return step;
  }
};

// Never finishes, so a parallel step that holds one of these cannot be finished either. That makes
// the IsFinished checks tell an empty gathering from a filled one.
struct NullStep : Vesko::Feedback::IFeedback {
  void OnStart() override {}
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return false; }
};

// Null results are skipped without leaving a gap: for true, false, true the result holds two
// steps, with presenter 0's at index 0 and presenter 2's at index 1. With no subscribers or
// nothing but null results, an empty step comes back, so callers can use it without a null check.
TEST(FeedbackEventDispatcherTest, GathersTheNonNullStepsInSubscriptionOrderIntoANewParallelStep) {
  struct GatherCase {
    std::string label;
    std::vector<bool> returnsStep;  // one presenter per entry
  };
  const std::vector<GatherCase> cases = {
      {"no subscriber", {}},
      {"every handler returns null", {false, false}},
      {"some return steps", {true, false, true}},
      {"all return steps", {true, true}},
  };
  for (const auto& gc : cases) {
    SCOPED_TRACE(gc.label);
    Vesko::Events::Feedback::FeedbackEventDispatcher<> dispatcher;
    // Sized once and not grown afterwards, because the dispatcher keeps the addresses of its
    // elements.
    std::vector<StepPresenter> presenters(gc.returnsStep.size());
    std::vector<FeedbackPtr> expected;
    for (std::size_t i = 0; i < presenters.size(); ++i) {
      if (gc.returnsStep[i]) {
        presenters[i].step = std::make_shared<NullStep>();
        expected.push_back(presenters[i].step);
      }
      dispatcher.Subscribe<&StepPresenter::Present>(&presenters[i]);
    }
    auto result = dispatcher.Dispatch();
    ASSERT_NE(result, nullptr) << "a dispatch never returns null";
    ASSERT_EQ(result->Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < result->Count(); ++i) EXPECT_EQ(result->At(i), expected[i]);
    // Has to come before the second Dispatch at the end of the loop, which calls each presenter
    // again.
    for (const auto& p : presenters) EXPECT_EQ(p.calls, 1);
    EXPECT_EQ(result->IsFinished(), expected.empty()) << "an empty gathering is finished already";
    result->OnStart();
    EXPECT_EQ(result->IsFinished(), expected.empty()) << "and stays finished once started";
    // Each dispatch gives a new step.
    EXPECT_NE(dispatcher.Dispatch(), result);
  }
}

int g_FreeTotal = 0;
void AddToFreeTotal(const int& v) { g_FreeTotal += v; }

// Covers handlers without a member function. A free function is identified by itself; a callable,
// which cannot be compared, gets its identity from the owner and key addresses passed along with
// it.
TEST(EventHandlerTest, FreeFunctionsAndCallablesWithAnIdentityAreHandlersToo) {
  using D = Vesko::Events::Input::InputEventDispatcher<int>;
  D dispatcher;
  dispatcher.Subscribe(D::Handler::Bind<&AddToFreeTotal>());
  dispatcher.Subscribe(D::Handler::Bind<&AddToFreeTotal>());
  int owner = 0;
  // Its address is what counts, not its content; being static it stays at the same address.
  static const char key = 0;
  int lambdaCalls = 0;
  dispatcher.Subscribe(D::Handler::FromCallable(&owner, &key, [&](const int&) { ++lambdaCalls; }));
  // Adds 10 instead of 1, so a wrongly accepted second callable would give 11 and be easy to
  // recognise.
  dispatcher.Subscribe(D::Handler::FromCallable(&owner, &key, [&](const int&) { lambdaCalls += 10; }));
  dispatcher.Dispatch(4);
  // One call with 4; a second entry for the same function would give 8.
  EXPECT_EQ(g_FreeTotal, 4);
  EXPECT_EQ(lambdaCalls, 1) << "the second callable has the same identity and was not added";
  // The callable passed here is a different, empty one. Owner and key match, and that is enough to
  // remove the first.
  dispatcher.Unsubscribe(D::Handler::FromCallable(&owner, &key, [](const int&) {}));
  dispatcher.Unsubscribe(D::Handler::Bind<&AddToFreeTotal>());
  EXPECT_EQ(dispatcher.SubscriberCount(), 0);
}

}  // namespace
