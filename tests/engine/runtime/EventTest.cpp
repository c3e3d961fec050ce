/*
 * Checks how an Event keeps its list of listeners while that list changes. One test adds and
 * removes member functions, one changes the list from inside a running Invoke, and one destroys
 * the objects the listeners belong to. The listeners write down what they receive, so the recorded
 * values show who was called and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "engine/runtime/Event.h"

namespace {

using namespace Engine;

class Listener {
public:
  // OnOther stores the negated value, so the entries tell the two methods apart: Invoke(1) leaves
  // {1, -1} when both are bound.
  std::vector<int> seen;
  void OnValue(int v) { seen.push_back(v); }
  void OnOther(int v) { seen.push_back(-v); }
};

TEST(EventTest, MemberListenersAreAddedOnceAndRemovedByIdentity) {
  Event<int> e;
  Listener a, b;
  const ListenerId first = e.Add(&a, &Listener::OnValue);
  EXPECT_EQ(e.Add(&a, &Listener::OnValue), first);  // same pair: no second copy
  e.Add(&a, &Listener::OnOther);                       // same receiver, other method
  e.Add(&b, &Listener::OnValue);
  EXPECT_EQ(e.Count(), 3u);
  e.Invoke(1);
  EXPECT_EQ(a.seen, (std::vector<int>{1, -1}));
  EXPECT_EQ(b.seen, (std::vector<int>{1}));

  EXPECT_TRUE(e.Remove(&a, &Listener::OnValue));
  EXPECT_FALSE(e.Remove(&a, &Listener::OnValue));
  EXPECT_TRUE(e.Contains(&a, &Listener::OnOther));
  // Drops what is still bound to a, here only OnOther, so Invoke(2) reaches b alone.
  e.RemoveReceiver(&a);
  e.Invoke(2);
  EXPECT_EQ(a.seen, (std::vector<int>{1, -1}));
  EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
}

TEST(EventTest, ChangesDuringInvokeAreSafe) {
  Event<> e;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference; the real id arrives only
  // when the second Add returns, before Invoke reads it.
  ListenerId second = 0;
  e.Add([&] {
    calls.push_back("first");
    e.Remove(second);                                 // not yet called: skipped
    e.Add([&] { calls.push_back("added"); });         // waits for the next Invoke
  });
  second = e.Add([&] { calls.push_back("second"); });
  ListenerId self = 0;
  self = e.Add([&] {
    calls.push_back("self");
    e.Remove(self);  // removing itself while running
  });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
  calls.clear();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

class Receiver : public Cloneable<Receiver> {
public:
  int calls = 0;
  void OnPing() { ++calls; }
};

class EventReceiverTest : public SceneTesting::SceneTest {};

TEST_F(EventReceiverTest, DestroyedReceiversAreSkippedAndDropped) {
  Event<> e;
  auto* r = SceneObject::Create("R")->AddComponent<Receiver>();
  SceneObject* owner = SceneObject::Create("Owner");
  int lambdaCalls = 0;
  e.Add(r, &Receiver::OnPing);
  // The lambda captures only the counter, so owner is passed to tie it to an object whose
  // destruction ends it.
  e.Add(owner, [&] { ++lambdaCalls; });
  e.Invoke();
  EXPECT_EQ(r->calls, 1);
  Object::DestroyImmediate(r);
  Object::DestroyImmediate(owner);
  EXPECT_EQ(e.Count(), 0u);
  e.Invoke();  // would touch freed memory if they were still called
  EXPECT_EQ(lambdaCalls, 1);
}

}  // namespace
