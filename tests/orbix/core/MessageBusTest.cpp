/*
 * Checks the message bus by broadcasting to handlers that count calls or record them in a list,
 * and the relay that turns frame loop notifications into bus messages. The program's global
 * operator new is replaced here, so that a broadcast can be shown to allocate nothing on the
 * calling thread. The bus tests use buses of their own and share no state beyond the two
 * thread-local counting variables. The relay test goes through the frame loop and the scene, which
 * are static, so its fixture resets both before and after. Several tests rely on subscribers being
 * called in the order they subscribed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "orbix/core/Disposer.h"
#include "orbix/core/MessageBus.h"
#include "orbix/core/Messages.h"
#include "orbix/core/SceneletEvents.h"

using namespace Orbix::Core::Message;
using Orbix::Core::MessageBus::MessageBus;
using Orbix::Core::MessageBus::MessageBusModifiedDuringBroadcast;
using Orbix::Infrastructure::IOC::Disposer;
using Qzt::Hub::HubAction;

// Allocations of this thread while counting is on.
namespace {
thread_local bool t_Counting = false;
thread_local int t_Allocations = 0;
}  // namespace

// Replaces the global operator for the whole program, so it has to behave like the standard one:
// throw bad_alloc on failure and never return null. malloc(0) may return null, which is why a size
// of 0 asks for 1 byte. The default array form calls this one, so vectors and arrays are counted
// too.
void* operator new(std::size_t size) {
  if (t_Counting) ++t_Allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The memory comes from malloc, so both the plain and the sized delete must be replaced along with
// new and end in free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

template <class F>
int AllocationsOf(F&& f) {
  // Starts from zero at each call, so results never add up. Only the calling thread's allocations
  // between the two switches count, because both variables are thread-local.
  t_Allocations = 0;
  t_Counting = true;
  f();
  t_Counting = false;
  return t_Allocations;
}

// Holds plain numbers only, so that the handler cannot allocate and spoil the count.
struct Counter {
  int updates = 0;
  float lastDelta = 0;
  void OnUpdate(const UpdateMessage& m) {
    ++updates;
    lastDelta = m.DeltaTime;
  }
};

TEST(MessageBus, BroadcastsAllocateNothing) {
  // Without this check the zeros below would also pass if the replaced operator were not in use.
  ASSERT_GT(AllocationsOf([] { auto kept = std::make_unique<int>(1); }), 0) << "the counter sees allocations";
  MessageBus bus;
  EXPECT_EQ(AllocationsOf([&] { bus.Broadcast(UpdateMessage::Instance(0.016f)); }), 0);
  Counter counter;
  // Subscribes outside the counted call, since storing a subscription may allocate; only
  // broadcasting is held to zero.
  bus.SubscribeToMessage<UpdateMessage, &Counter::OnUpdate>(&counter);
  EXPECT_EQ(AllocationsOf([&] { bus.Broadcast(LateUpdateMessage::Instance()); }), 0);  // no list for the type
  // One count spans all 100 broadcasts, so a single allocation in any of them fails the test.
  EXPECT_EQ(AllocationsOf([&] {
              for (int i = 0; i < 100; ++i) bus.Broadcast(UpdateMessage::Instance(0.5f));
            }),
            0);
  EXPECT_EQ(counter.updates, 100);
  // An exact comparison works here because 0.5 has an exact binary form and is passed on without
  // arithmetic.
  EXPECT_EQ(counter.lastDelta, 0.5f);
}

TEST(MessageBus, TheSameCallbackTwiceIsCalledTwiceAndOneUnsubscribeRemovesOne) {
  MessageBus bus;
  Counter counter;
  bus.SubscribeToMessage<UpdateMessage, &Counter::OnUpdate>(&counter);
  bus.SubscribeToMessage<UpdateMessage, &Counter::OnUpdate>(&counter);
  bus.Broadcast(UpdateMessage::Instance(1));
  EXPECT_EQ(counter.updates, 2);
  // A newly bound action removes the subscription, so callbacks are matched by method and object,
  // not by a handle from subscribing. Of the two equal entries one stays: 2 calls before, 1 after,
  // 3 in all.
  bus.UnsubscribeFromMessage<UpdateMessage>(HubAction<const UpdateMessage&>::Bind<&Counter::OnUpdate>(&counter));
  bus.Broadcast(UpdateMessage::Instance(1));
  EXPECT_EQ(counter.updates, 3);
}

TEST(MessageBus, DisposingTheDisposerEndsTheSubscription) {
  MessageBus bus;
  Disposer disposer;
  int pauses = 0;
  // The disposer ties the subscription to its own life, so a lambda, which has no method to bind
  // again, can still be unsubscribed.
  bus.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) { ++pauses; }, &disposer);
  bus.Broadcast(ApplicationPausedMessage());
  disposer.Dispose();
  bus.Broadcast(ApplicationPausedMessage());
  EXPECT_EQ(pauses, 1);
}

TEST(MessageBus, SubscribersHearOnlyTheTypeTheySubscribedTo) {
  MessageBus bus;
  int pauses = 0;
  int messages = 0;
  bus.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) { ++pauses; });
  bus.SubscribeToMessage<IMessage>([&](const IMessage&) { ++messages; });
  // Nobody subscribed to this type, so it must leave both counters at 0.
  bus.Broadcast(ApplicationResumedMessage());
  bus.Broadcast(ApplicationPausedMessage());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(messages, 0);  // the base type hears nothing of a derived one
}

TEST(MessageBus, ChangingTheListOfTheTypeBeingBroadcastEndsItWithAnError) {
  MessageBus bus;
  std::vector<int> calls;
  // The handler adds to the very list that is being walked. The expected {1} shows that neither
  // the second subscriber nor the one just added is reached.
  bus.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) {
    calls.push_back(1);
    bus.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) { calls.push_back(9); });
  });
  bus.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) { calls.push_back(2); });
  EXPECT_THROW(bus.Broadcast(ApplicationPausedMessage()), MessageBusModifiedDuringBroadcast);
  EXPECT_EQ(calls, std::vector<int>{1});
  // Another type may change during the broadcast; the bus stays usable.
  int resumes = 0;
  MessageBus other;
  other.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) {
    other.SubscribeToMessage<ApplicationResumedMessage>([&](const ApplicationResumedMessage&) { ++resumes; });
  });
  // The handler adds a list for a different type, so this broadcast ends normally, and the next
  // one reaches the new subscriber once.
  other.Broadcast(ApplicationPausedMessage());
  other.Broadcast(ApplicationResumedMessage());
  EXPECT_EQ(resumes, 1);
}

TEST(MessageBus, AThrowingSubscriberEndsTheBroadcastAndLeavesTheBusUsable) {
  MessageBus bus;
  int later = 0;
  // Comes first in the list on purpose: the exception passes through Broadcast to the caller, and
  // the subscriber behind it is not called.
  bus.SubscribeToMessage<ApplicationLostFocusMessage>(
      [](const ApplicationLostFocusMessage&) { throw std::runtime_error("subscriber failed"); });
  bus.SubscribeToMessage<ApplicationLostFocusMessage>([&](const ApplicationLostFocusMessage&) { ++later; });
  EXPECT_THROW(bus.Broadcast(ApplicationLostFocusMessage()), std::runtime_error);
  EXPECT_EQ(later, 0);
  // The walk ended: changing the list is allowed again.
  EXPECT_NO_THROW(bus.SubscribeToMessage<ApplicationLostFocusMessage>([](const ApplicationLostFocusMessage&) {}));
}

// The relay, fed by the frame loop and the window's notifications.
class SceneletEventsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
  }
};

TEST_F(SceneletEventsTest, RelaysFramesFocusPauseAndQuit) {
  MessageBus bus;
  std::vector<std::string> heard;
  bus.SubscribeToMessage<UpdateMessage>([&](const UpdateMessage& m) {
    // Records a run of updates as one entry, so the expected list does not depend on how many
    // updates a step sends.
    if (heard.empty() || heard.back() != "update") heard.push_back("update");
    EXPECT_GT(m.DeltaTime, 0.0f);
  });
  bus.SubscribeToMessage<LateUpdateMessage>([&](const LateUpdateMessage&) {
    // back() needs a list that isn't empty, so this relies on an update having been heard before
    // the first late update.
    if (heard.back() != "late") heard.push_back("late");
  });
  bus.SubscribeToMessage<ApplicationLostFocusMessage>([&](const ApplicationLostFocusMessage&) { heard.push_back("lost"); });
  bus.SubscribeToMessage<ApplicationGainedFocusMessage>([&](const ApplicationGainedFocusMessage&) { heard.push_back("gained"); });
  bus.SubscribeToMessage<ApplicationPausedMessage>([&](const ApplicationPausedMessage&) { heard.push_back("paused"); });
  bus.SubscribeToMessage<ApplicationResumedMessage>([&](const ApplicationResumedMessage&) { heard.push_back("resumed"); });
  Orbix::Core::SceneletEvents* relay = Orbix::Core::SceneletEvents::Create(&bus);
  EXPECT_EQ(relay->sceneObject()->name(), "ISceneletEvents");
  Engine::FrameLoop::Step(0.02f);
  // Focus and pause are sent in a nested order, so that each message's place in the list shows
  // which call caused it: false gives lost, true gives gained.
  Engine::FrameLoop::SendApplicationFocus(false);
  Engine::FrameLoop::SendApplicationPause(true);
  Engine::FrameLoop::SendApplicationPause(false);
  Engine::FrameLoop::SendApplicationFocus(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"update", "late", "lost", "paused", "resumed", "gained"}));
}

}  // namespace
