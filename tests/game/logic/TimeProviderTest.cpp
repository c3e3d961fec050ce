// The match clocks.

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Time.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/LoadGameTimeProvider.h"
#include "game/logic/LocalTimeProvider.h"
#include "game/logic/MultiplayerTimeProvider.h"
#include "game/logic/SimulationTimeProvider.h"

namespace {

using namespace Vesko::Logic;

// The engine's time is static and shared by all tests in the process, so it is reset on both sides
// of each test to keep frames from leaking into another.
class TimeProviderTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::Time::ResetForTests(); }
  void TearDown() override { Engine::Time::ResetForTests(); }
};

TEST_F(TimeProviderTest, TheSimulationClockAdvancesATenthPerFrameInSinglePrecision) {
  SimulationTimeProvider clock;
  EXPECT_EQ(clock.GetTime(), 0.0);
  for (int i = 0; i < 3; ++i) clock.Update();
  // Three steps of 0.1f, rounded to float and widened to double, give exactly this value, so the
  // comparison needs no tolerance.
  EXPECT_EQ(clock.GetTime(), 0.30000001192092896);
  EXPECT_NE(clock.GetTime(), 0.3) << "not computed in double precision";
  EXPECT_EQ(clock.GetDeltaTime(), 0.1f);
}

TEST_F(TimeProviderTest, TheOtherClocksTakeTheEnginesFrameLength) {
  class ServerClock : public Qzt::Network::MockMultiplayerController {
  public:
    double GetSyncedTime() const override { return 1234.5; }
  };
  auto offline = std::make_shared<Qzt::Network::MockMultiplayerController>();
  MultiplayerTimeProvider overOffline(offline);
  MultiplayerTimeProvider overServer(std::make_shared<ServerClock>());
  LocalTimeProvider local;

  Engine::Time::BeginFrame(0.25f);
  // The two frames differ in length, so a clock that kept the first one's 0.25 would fail the
  // check of the frame length below.
  Engine::Time::BeginFrame(0.05f);
  EXPECT_EQ(overOffline.GetTime(), 0.0) << "an offline controller has no server time";
  EXPECT_EQ(overServer.GetTime(), 1234.5);
  EXPECT_EQ(local.GetTime(), static_cast<double>(Engine::Time::time()));
  for (const ITimeProvider* clock : std::initializer_list<const ITimeProvider*>{&overOffline, &overServer, &local})
    EXPECT_EQ(clock->GetDeltaTime(), Engine::Time::deltaTime());
}

TEST_F(TimeProviderTest, TheLoadClockContinuesFromTheLoadTimeAndRestartsThereOnReset) {
  // Half a second passes before the clock exists and must not count. At the later check the engine
  // stands at 1.0, so the clock reads 100 + (1.0 - 0.5) = 100.5.
  Engine::Time::BeginFrame(0.5f);
  LoadGameTimeProvider clock(100.0);
  EXPECT_NEAR(clock.GetTime(), 100.0, 1e-5);
  Engine::Time::BeginFrame(0.25f);
  Engine::Time::BeginFrame(0.25f);
  EXPECT_NEAR(clock.GetTime(), 100.5, 1e-5) << "two quarter-second frames later";
  // Reset makes the current engine time the new starting point, so the half second counted so far
  // is dropped.
  clock.Reset();
  EXPECT_NEAR(clock.GetTime(), 100.0, 1e-5);
}

}  // namespace
