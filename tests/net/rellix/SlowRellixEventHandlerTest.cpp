// The slow event handler holds messages back on its timer thread and hands
// them to the main thread in order.

#include <gtest/gtest.h>

#include <thread>

#include "engine/async/MainThread.h"
#include "net/rellix/SlowRellixEventHandler.h"
#include "net/rellix/support/FakeRellixClient.h"
#include "support/PumpUntil.h"

namespace {

using namespace Qzt::Network;
using namespace Qzt::Network::Rellix;

// The handler gets delay bounds of 20 and 40 with the client. A queued event passes through
// Service() to the handler, waits out its delay and is raised during the pumping further down, so
// the checks before the pump see the held state.
TEST(SlowRellixEventHandler, DelaysAddUpKeepTheOrderAndDeliverOnTheMainThread) {
  auto client = std::make_shared<NetTesting::FakeRellixClient>();
  SlowRellixEventHandler handler(client, 20, 40);
  std::vector<int> codes;
  bool onMainThread = true;
  handler.OnMessageReceivedEvent.Add([&](const NetworkMessage& message) {
    codes.push_back(message.Code);
    // The flag is and-ed with its old value, so one call on a wrong thread leaves it false for
    // good.
    onMainThread = onMainThread && Engine::MainThread::IsMainThread();
    EXPECT_EQ(message.SenderActorNumber, 5);
  });
  for (int code : {1, 201, 2, 3}) client->QueueEvent({static_cast<std::uint8_t>(code), {}, 5});
  client->Service();
  const int pending = handler.AccumulatedDelay();
  EXPECT_GE(pending, 60) << "three messages of 20 ms or more; 201 is not one";
  EXPECT_LT(pending, 120);
  EXPECT_TRUE(codes.empty()) << "nothing before its delay";

  ASSERT_TRUE(Testing::PumpUntil([&] { return codes.size() == 3; }, std::chrono::seconds(5)));
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(onMainThread);
  EXPECT_EQ(handler.AccumulatedDelay(), 0);
}

TEST(SlowRellixEventHandler, ADeliveryThatFindsTheHandlerGoneDoesNothing) {
  auto client = std::make_shared<NetTesting::FakeRellixClient>();
  // Empties the queue first, so that a pending entry seen later must come from this handler.
  Engine::MainThread::Pump();
  int delivered = 0;
  {
    SlowRellixEventHandler handler(client, 0, 1);
    handler.OnMessageReceivedEvent.Add([&](const NetworkMessage&) { ++delivered; });
    client->QueueEvent({0, {}, 2});
    client->Service();
    // The timer fires at once; its delivery waits in the main thread's queue.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop sleeps and must not pump: pumping would deliver the message while the handler still
    // lives.
    while (Engine::MainThread::PendingCount() == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(Engine::MainThread::PendingCount(), 0u);
  }
  Engine::MainThread::Pump();
  EXPECT_EQ(delivered, 0);
  // The handler's end also took its target off the client.
  EXPECT_EQ(client->TargetCount(), 0u);
}

}  // namespace
