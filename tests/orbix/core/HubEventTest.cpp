/*
 * Checks with small in-memory subscribers how events, updateable values and disposers manage
 * subscriptions. An event refuses a callback it already holds, identifying it either by receiver
 * and method or by the handle that Add returned. A disposer handed to an event, a value or a
 * single Add ends those subscriptions when it is disposed, and it can be spent once. The tests
 * record calls in vectors or counters, so order, duplicates and missing calls all show up in one
 * comparison. Log capture covers the cases where the log, or its silence, is part of the
 * behaviour.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "orbix/core/Disposer.h"
#include "orbix/core/HubEvent.h"
#include "orbix/core/Updateable.h"
#include "support/TestSupport.h"

using Orbix::Infrastructure::IOC::Disposer;
using Qzt::Hub::Event;
using Qzt::Hub::IEvent;
using Qzt::Hub::Updateable;

namespace {

// OnOther stores the negated value, so one vector shows which method ran and in what order:
// Invoke(3) with both subscribed gives 3, -3.
struct Listener {
  std::vector<int> heard;
  void OnValue(int value) { heard.push_back(value); }
  void OnOther(int value) { heard.push_back(-value); }
};

TEST(HubEvent, TheSameReceiverAndMethodIsSubscribedOnceAndTheSecondDisposerGetsNothing) {
  Event<int> event("Test.OnValue");
  Listener listener;
  Disposer first;
  Disposer second;
  event.Add<&Listener::OnValue>(&listener, &first);
  event.Add<&Listener::OnValue>(&listener, &second);
  event.Add<&Listener::OnOther>(&listener);  // another method is another callback
  event.Invoke(3);
  EXPECT_EQ(listener.heard, (std::vector<int>{3, -3}));

  second.Dispose();  // had nothing: the subscription stays
  event.Invoke(4);
  EXPECT_EQ(listener.heard, (std::vector<int>{3, -3, 4, -4}));
  first.Dispose();
  event.Invoke(5);
  // OnValue left with the first disposer, while OnOther was added without one and still answers
  // with -5.
  EXPECT_EQ(listener.heard, (std::vector<int>{3, -3, 4, -4, -5}));
}

TEST(HubEvent, AFreeCallableIsFoundOnlyThroughItsHandle) {
  Event<> event("Test.OnPing");
  int calls = 0;
  // A lambda has no receiver and method to compare, so the returned handle is the only way to name
  // this subscription again.
  auto handle = event.Add([&] { ++calls; });
  event.Add([&] { calls += 10; });  // a second lambda is a second callback
  event.Add(handle);                // the handle again: not twice
  event.Invoke();
  // 1 + 10. Had the handle been added twice, the sum would be 12.
  EXPECT_EQ(calls, 11);
  event.Remove(handle);
  event.Invoke();
  EXPECT_EQ(calls, 21);
}

TEST(HubEvent, DisposingADisposerEndsItsSubscriptionsAndEmptiesItsEventsAndValues) {
  Disposer disposer;
  Event<int> owned("Test.Owned", &disposer);
  Event<int> other("Test.Other");
  Updateable<int> value(0, &disposer);
  Listener kept;
  Listener dropped;
  owned.Add<&Listener::OnValue>(&kept);             // no disposer, but the event is the disposer's
  other.Add<&Listener::OnValue>(&dropped, &disposer);
  other.Add<&Listener::OnOther>(&kept);
  int valueCalls = 0;
  // The false asks for no immediate call, so the counter would show change notifications alone.
  value.Subscribe([&](const int&) { ++valueCalls; }, false);

  disposer.Dispose();
  EXPECT_TRUE(disposer.HasBeenDisposed());
  owned.Invoke(1);
  other.Invoke(2);
  value.SetValue(7);
  // The 1 raised on the emptied event is missing, and the 2 arrives negated through the one
  // subscription that no disposer held.
  EXPECT_TRUE(kept.heard == std::vector<int>{-2});
  EXPECT_TRUE(dropped.heard.empty());
  EXPECT_EQ(valueCalls, 0);
  // The emptied event works on as a new one.
  owned.Add<&Listener::OnValue>(&kept);
  owned.Invoke(3);
  EXPECT_EQ(kept.heard, (std::vector<int>{-2, 3}));
}

TEST(HubEvent, QuietCasesLogNothing) {
  Testing::LogCapture log;
  Event<int> event("Test.Quiet");
  Listener stranger;
  event.Remove<&Listener::OnValue>(&stranger);
  event.Remove(IEvent<int>::Action([](int) {}));
  event.Invoke(1);
  event.Dispose();
  event.Add(IEvent<int>::Action());  // the null action
  event.Invoke(2);
  EXPECT_EQ(event.SubscriberCount(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(HubEvent, ASubscriberThatLeavesDuringTheCallIsCalledByThatInvokeOnly) {
  Event<int> event("Test.Leave");
  std::vector<std::string> calls;
  // Declared before it is assigned because the lambda captures it by reference in order to remove
  // itself.
  IEvent<int>::Action self;
  self = IEvent<int>::Action([&](int) {
    calls.push_back("self");
    event.Remove(self);
  });
  event.Add(self);
  event.Add([&](int) {
    calls.push_back("later");
    event.Add([&](int) { calls.push_back("added"); });  // waits for the next invoke
  });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
  calls.clear();
  // This call runs "later" again, which adds one more subscriber; that one waits too, so "added"
  // appears once and not twice.
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"later", "added"}));
}

TEST(HubEvent, AThrowingSubscriberStopsTheWalkLogsAndReachesTheRaiser) {
  Testing::LogCapture log;
  Event<int> event("IAddFriendPopup.OnAcceptButtonPressed");
  std::vector<int> calls;
  event.Add([&](int v) { calls.push_back(v); });
  event.Add([](int) { throw std::runtime_error("boom"); });
  event.Add([&](int v) { calls.push_back(v * 10); });
  EXPECT_THROW(event.Invoke(2), std::runtime_error);
  // The third subscriber would have added 20; the exception ended the walk before it.
  EXPECT_EQ(calls, std::vector<int>{2});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unhandled Exception in event [IAddFriendPopup.OnAcceptButtonPressed]"));
}

TEST(HubEvent, DisposerAfterDisposalLogsAndNeverRunsAndAThrowingActionStillSpendsIt) {
  Testing::LogCapture log;
  Disposer disposer;
  int runs = 0;
  disposer.Add([&] { ++runs; });
  disposer.Add([] { throw std::runtime_error("undo failed"); });
  disposer.Add([&] { runs += 100; });
  EXPECT_THROW(disposer.Dispose(), std::runtime_error);
  EXPECT_TRUE(disposer.HasBeenDisposed());
  disposer.Dispose();  // spent: nothing runs again
  disposer.Add([&] { runs += 1000; });
  disposer.Dispose();
  // The first action counted 1, the second threw, and so the 100 was skipped. The 1000 came after
  // disposal and was not run either.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log.Contains("Disposer has already been disposed"));
}

TEST(HubEvent, ADisposerOutlivingItsEventFindsItGone) {
  Disposer disposer;
  {
    // The inner block destroys the event while the disposer lives on, having been given both the
    // event itself and one subscription.
    Event<int> event("Test.Short", &disposer);
    event.Add([](int) {}, &disposer);
  }
  EXPECT_NO_THROW(disposer.Dispose());
}

TEST(Updateable, RaisesOnlyOnARealChange) {
  Updateable<std::optional<std::string>> token;
  std::vector<std::optional<std::string>> heard;
  token.Subscribe([&](const std::optional<std::string>& v) { heard.push_back(v); }, false);
  token.SetValue(std::nullopt);  // null to null: nothing
  token.SetValue("abc");
  token.SetValue("abc");
  EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"abc"}));
  // rfind from position 0 is a prefix test. The type name in the middle is left unchecked.
  EXPECT_EQ(token.OnUpdate().Name().rfind("Updateable<", 0), 0u);
  EXPECT_NE(token.OnUpdate().Name().find(">.m_OnUpdate"), std::string::npos);
}

TEST(Updateable, SubscribeWithInvokeNowCallsAtOnceEvenWithNullAndWhenSubscribedAlready) {
  Updateable<std::optional<std::string>> token;
  int calls = 0;
  // Starts as a text, so ending up as null proves that the callback received the null value.
  std::optional<std::string> last = "unset";
  auto action = token.Subscribe(
      [&](const std::optional<std::string>& v) {
        ++calls;
        last = v;
      },
      true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, std::nullopt);
  token.Subscribe(action, true);  // already there: called at once, not added twice
  token.SetValue("x");
  // One call from each of the two subscribes and one from SetValue; a doubled subscription would
  // make it 4.
  EXPECT_EQ(calls, 3);
  token.Unsubscribe(action);
  token.SetValue("y");
  EXPECT_EQ(calls, 3);
}

}  // namespace
