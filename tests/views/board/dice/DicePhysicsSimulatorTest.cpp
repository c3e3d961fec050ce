// The throw simulator: a thousand seeded throws of one and of two dice
// (rest within the step limit, replays ending on the reported faces, runs
// that repeat exactly, rigged throws on the wanted faces, the share of
// throws over 255 steps), the step limit itself, the replay's ticks and
// events, and what it ignores.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "DiceTestScene.h"
#include "engine/runtime/Time.h"
#include "support/TestSupport.h"

namespace {

using DiceTesting::DiceTestScene;
using Engine::Quat;
using Engine::Vector3;
using Vesko::View::DicePhysicsSimulator;
using Vesko::View::DiceRollReplayData;
using Vesko::View::SDieParameters;
using Records = DiceRollReplayData::Records;

// Positions are compared by bit pattern, so 0.0 and -0.0 count as different and two equal NaN
// patterns as the same. With rotations false, Rotation and Collided are both left out, which is
// what a rigged throw needs: it keeps the path but not the turning.
bool SameBits(const Records& a, const Records& b, bool rotations = true) {
  if (a.size() != b.size()) return false;
  for (std::size_t d = 0; d < a.size(); ++d) {
    if (a[d].size() != b[d].size()) return false;
    for (std::size_t f = 0; f < a[d].size(); ++f) {
      const SDieParameters& x = a[d][f];
      const SDieParameters& y = b[d][f];
      for (int i = 0; i < 3; ++i)
        if (std::bit_cast<std::uint32_t>(x.Position[i]) != std::bit_cast<std::uint32_t>(y.Position[i])) return false;
      if (rotations && (x.Rotation != y.Rotation || x.Collided != y.Collided)) return false;
    }
  }
  return true;
}

struct EventCounts {
  int simulationEnd = 0;
  int replayEnd = 0;
  int invalid = 0;
};

// The handlers hold counts by reference, so it must be alive whenever the simulator raises an
// event. In return a test can write counts = {} between phases and go on counting without adding
// the handlers again.
EventCounts& Listen(DicePhysicsSimulator& simulator, EventCounts& counts) {
  simulator.OnDiceRollSimulationEndEvent.Add([&counts] { ++counts.simulationEnd; });
  simulator.OnDiceRollReplayEndEvent.Add([&counts] { ++counts.replayEnd; });
  simulator.OnInvalidRollEvent.Add([&counts] { ++counts.invalid; });
  return counts;
}

// For each seed the faces reported right after the simulation are held against the faces the dice
// show after the replay. Every tenth seed is thrown again unchanged, and the seeds ending in 5 are
// thrown again rigged.
TEST(DicePhysicsSimulator, AThousandSeededThrowsRestInTimeReplayOntoTheirFacesAndRepeat) {
  for (int diceCount : {1, 2}) {
    SCOPED_TRACE(std::to_string(diceCount) + " dice");
    DiceTestScene scene(diceCount);
    DicePhysicsSimulator& simulator = *scene.simulator;
    simulator.SetInvalidRollCheck(true);
    int valid = 0;
    int over255 = 0;
    int longest = 0;
    int rigged = 0;
    int repeated = 0;
    const int throws = Testing::SweepSize(1000);
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(throws); ++seed) {
      // Inside the loop this name hides the sweep count declared above. After the loop, throws
      // means the count again.
      const auto throws = scene.Prepare(seed);
      // The last argument starts the replay at once. The simulator ignores throws while a replay
      // runs, so each such call is followed by ReplayToEnd before the next throw.
      simulator.SimulateThrow(throws, std::nullopt, true);
      const int steps = simulator.LastSimulationSteps();
      ASSERT_LE(steps, DicePhysicsSimulator::kMaxSteps) << seed;
      longest = std::max(longest, steps);
      if (steps > 255) ++over255;
      // A copy, because the second throw further down replaces the simulator's own records before
      // they are compared.
      const Records records = simulator.LastSimulationReplayRecords();
      const bool wasValid = simulator.LastSimulationValid();
      const std::vector<int> faces = simulator.FaceIndexRollResult();
      // Runs before the validity check so that an invalid throw's replay is finished too. Skipping
      // it would leave the simulator busy and the next seed's throw ignored.
      scene.ReplayToEnd();
      if (!wasValid) continue;
      ++valid;
      ASSERT_EQ(scene.FacesUp(), faces) << "seed " << seed;

      if (seed % 10 == 0) {
        // The same start and throw record the same poses, bit for bit.
        simulator.SimulateThrow(scene.Prepare(seed), std::nullopt, true);
        scene.ReplayToEnd();
        EXPECT_TRUE(SameBits(simulator.LastSimulationReplayRecords(), records)) << "seed " << seed;
        ++repeated;
      } else if (seed % 10 == 5) {
        // Rigged onto other faces: the same path, the wanted faces at the end.
        std::vector<int> wanted;
        // The offsets 2 and 3 are no multiples of 6, so each wanted face differs from the one
        // thrown. Faces {5, 0} give (5 + 2 + 0) % 6 = 1 and (0 + 2 + 1) % 6 = 3.
        for (int i = 0; i < diceCount; ++i) wanted.push_back((faces[static_cast<std::size_t>(i)] + 2 + i) % 6);
        simulator.SimulateThrow(scene.Prepare(seed), wanted, true);
        EXPECT_EQ(simulator.FaceIndexRollResult(), wanted);
        EXPECT_TRUE(SameBits(simulator.LastSimulationReplayRecords(), records, false)) << "seed " << seed;
        for (const auto& die : simulator.LastSimulationReplayRecords())
          for (const SDieParameters& pose : die) EXPECT_FALSE(pose.Collided);
        scene.ReplayToEnd();
        EXPECT_EQ(scene.FacesUp(), wanted) << "seed " << seed;
        ++rigged;
      }
    }
    // over255 is counted before the validity check, so the share is taken over all throws, invalid
    // ones included.
    const double share = static_cast<double>(over255) / throws;
    std::cout << "[ dice ] " << diceCount << " dice: " << valid << " of " << throws << " valid, " << over255
              << " over 255 steps (" << share * 100.0 << " %), longest " << longest << " steps\n";
    RecordProperty("over255_" + std::to_string(diceCount), over255);
    // With 1000 throws the bound allows 9 long ones, since 10 / 1000 is no longer below 0.01.
    EXPECT_LT(share, 0.01);
    EXPECT_GT(valid, throws * 95 / 100);
    // A tenth of the seeds reaches each branch, but only if the throw was valid. With 1000 throws
    // that is 100 candidates, and more than 90 must have been checked, so the branches can't be
    // skipped unnoticed.
    EXPECT_GT(repeated, throws * 9 / 100);
    EXPECT_GT(rigged, throws * 9 / 100);
  }
}

TEST(DicePhysicsSimulator, AThrowMayTake1002StepsAndA1003rdBreaksIt) {
  struct Case {
    int haltAfter;
    bool valid;
    int frames;
  };
  // The last case asks for one step more than allowed: the simulation gives up with 1002 steps
  // done, so frames stays at 1002 while valid turns false.
  for (const Case& c : {Case{1, true, 1}, Case{1002, true, 1002}, Case{1003, false, 1002}}) {
    SCOPED_TRACE(c.haltAfter);
    DiceTestScene scene(2, true);
    EventCounts counts;
    Listen(*scene.simulator, counts);
    // A valid throw first, whose faces an invalid one must leave alone.
    for (auto* die : scene.dice) static_cast<DiceTesting::ScriptedDie*>(die)->haltAfter = 1;
    // No replay is started here, otherwise the throw under test would be ignored as long as it
    // ran.
    scene.simulator->SimulateThrow(scene.Prepare(3), std::nullopt, false);
    const std::vector<int> before = scene.simulator->FaceIndexRollResult();
    ASSERT_EQ(before.size(), 2u);
    // Drops the first throw's simulation end, so the counts below belong to the second throw
    // alone.
    counts = {};

    for (auto* die : scene.dice) {
      // The cast holds because the scene was built with scripted set, which makes every die a
      // ScriptedDie.
      auto* scripted = static_cast<DiceTesting::ScriptedDie*>(die);
      // ScriptedDie compares the world's running step count with startStep + haltAfter. The first
      // throw has already moved that count, so the start has to be taken anew before the second
      // throw.
      scripted->startStep = Engine::PhysicsWorld::Default().stepCount();
      scripted->haltAfter = c.haltAfter;
    }
    const std::vector<Vesko::View::SThrowParameters> throws = scene.Prepare(4);
    // Read after Prepare, which writes the start poses to the dice. Read earlier, it would hold
    // the pose from before this throw.
    const SDieParameters start = scene.dice[1]->ReadDieParams();
    Testing::LogCapture log;
    scene.simulator->SimulateThrow(throws, std::nullopt, true);
    EXPECT_EQ(scene.simulator->LastSimulationValid(), c.valid);
    EXPECT_EQ(scene.simulator->LastSimulationSteps(), c.frames);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "Broke"), !c.valid);
    EXPECT_EQ(counts.simulationEnd, c.valid ? 1 : 0);
    if (!c.valid) {
      EXPECT_EQ(scene.simulator->FaceIndexRollResult(), before);
    }
    // The first record is the start pose, and the dice are back there.
    EXPECT_EQ(scene.simulator->LastSimulationReplayRecords()[1].front().Position, start.Position);
    EXPECT_EQ(scene.dice[1]->Position(), start.Position);
    EXPECT_EQ(scene.dice[1]->Rotation(), start.Rotation);
    // A broken throw is replayed as well, as far as it was recorded, so the simulator is busy in
    // all three cases.
    EXPECT_TRUE(scene.simulator->IsBusy());
    // One closing tick follows the recorded frames: 1 frame takes 2 ticks and 1002 frames take
    // 1003, well under the 2000 tick limit of ReplayToEnd.
    EXPECT_EQ(scene.ReplayToEnd(), c.frames + 1);
    // The replay closes with exactly one of the two events, chosen by the validity of the throw.
    EXPECT_EQ(counts.replayEnd, c.valid ? 1 : 0);
    EXPECT_EQ(counts.invalid, c.valid ? 0 : 1);
  }
}

TEST(DicePhysicsSimulator, TheSimulationEndComesWithTheNewFacesBeforeTheReplayStarts) {
  DiceTestScene scene(2);
  // Starts as true so that the check below also fails if the event is never raised.
  bool replayingThen = true;
  std::vector<int> facesThen;
  scene.simulator->OnDiceRollSimulationEndEvent.Add([&] {
    replayingThen = scene.simulator->IsReplaying();
    facesThen = scene.simulator->FaceIndexRollResult();
  });
  // The handler runs inside this call, so both captured values are ready when it returns.
  scene.simulator->SimulateThrow(scene.Prepare(11), std::vector<int>{4, 2}, true);
  EXPECT_FALSE(replayingThen);
  EXPECT_EQ(facesThen, (std::vector<int>{4, 2}));
  EXPECT_TRUE(scene.simulator->IsReplaying());
}

TEST(DicePhysicsSimulator, AResultOfTheWrongLengthIsNotRigged) {
  DiceTestScene scene(2);
  scene.simulator->SimulateThrow(scene.Prepare(21), std::nullopt, false);
  const Records plain = scene.simulator->LastSimulationReplayRecords();
  const std::vector<int> faces = scene.simulator->FaceIndexRollResult();
  // Two dice need two faces, so lists of one, three and none are all passed over. The same seed
  // must then give the faces and the exact poses of the unrigged throw.
  for (const std::vector<int>& result : {std::vector<int>{1}, std::vector<int>{1, 2, 3}, std::vector<int>{}}) {
    scene.simulator->SimulateThrow(scene.Prepare(21), result, false);
    EXPECT_EQ(scene.simulator->FaceIndexRollResult(), faces) << result.size();
    EXPECT_TRUE(SameBits(scene.simulator->LastSimulationReplayRecords(), plain)) << result.size();
  }
}

TEST(DicePhysicsSimulator, TheReplayShowsAPosePerTickAndEndsOneTickAfterTheLongestList) {
  DiceTestScene scene(2);
  EventCounts counts;
  Listen(*scene.simulator, counts);
  auto pose = [](float x, bool collided = false) {
    return SDieParameters{Vector3(x, 0.5f, 0.0f), Quat::Identity(), collided};
  };
  // The first die has three poses and the second only one, so the replay takes 3 + 1 = 4 ticks.
  const Records records = {{pose(1), pose(2, true), pose(3)}, {pose(-1)}};
  for (bool valid : {true, false}) {
    SCOPED_TRACE(valid);
    counts = {};
    scene.simulator->ReplayThrow(std::make_shared<DiceRollReplayData>(valid, records));
    // A second replay while one runs is ignored, and so is a throw.
    scene.simulator->ReplayThrow(std::make_shared<DiceRollReplayData>(valid, Records{{pose(9)}, {pose(9)}}));
    // Prepare still writes start poses to the dice although the throw is ignored. The first tick
    // overwrites them with the recording's first poses.
    scene.simulator->SimulateThrow(scene.Prepare(1), std::nullopt, true);
    const std::vector<float> left = {1, 2, 3, 3};
    for (std::size_t tick = 0; tick < left.size(); ++tick) {
      // Checked before each tick, so an end event raised by any of the first three ticks is
      // caught. Only the fourth may raise it.
      EXPECT_EQ(counts.replayEnd + counts.invalid, 0) << tick;
      scene.simulator->ReplayTick();
      EXPECT_EQ(scene.dice[0]->Position().x, left[tick]) << tick;
      EXPECT_EQ(scene.dice[1]->Position().x, -1.0f) << "the shorter list holds its last pose";
    }
    EXPECT_FALSE(scene.simulator->IsBusy());
    EXPECT_EQ(counts.replayEnd, valid ? 1 : 0);
    EXPECT_EQ(counts.invalid, valid ? 0 : 1);
    scene.simulator->ReplayTick();
    EXPECT_EQ(counts.replayEnd + counts.invalid, 1) << "ended once";
  }
}

TEST(DicePhysicsSimulator, TheFixedStepReplaysOnePosePerStepOfTheDiceWorld) {
  // At the full step each fixed step shows a pose, 11 in all with the closing tick. At half the
  // step a pose lasts two fixed steps, which makes 22.
  for (float fixedDelta : {DicePhysicsSimulator::kStepSeconds, DicePhysicsSimulator::kStepSeconds / 2.0f}) {
    SCOPED_TRACE(fixedDelta);
    DiceTestScene scene(1);
    Engine::Time::SetFixedDeltaTime(fixedDelta);
    std::vector<SDieParameters> poses;
    for (int i = 0; i < 10; ++i) poses.push_back({Vector3(static_cast<float>(i), 0.5f, 0.0f), Quat::Identity(), false});
    scene.simulator->ReplayThrow(std::make_shared<DiceRollReplayData>(true, Records{poses}));
    int fixedSteps = 0;
    std::vector<float> shown;
    // The frame cap keeps a replay that never ends from hanging the test; the check after the loop
    // then reports it.
    for (int frame = 0; frame < 200 && scene.simulator->IsReplaying(); ++frame) {
      Engine::FrameLoop::Step(fixedDelta);
      fixedSteps += Engine::FrameLoop::fixedStepsLastFrame();
      shown.push_back(scene.dice[0]->Position().x);
    }
    EXPECT_FALSE(scene.simulator->IsReplaying());
    // Ten poses and the closing tick, each one step of the dice world long.
    EXPECT_EQ(fixedSteps, static_cast<int>(std::lround(11 * DicePhysicsSimulator::kStepSeconds / fixedDelta)));
    EXPECT_EQ(shown.back(), 9.0f);
    // The fixed step is static state that outlives the scene, so it is set to 0.02 here instead of
    // staying at this test's value.
    Engine::Time::SetFixedDeltaTime(0.02f);
  }
}

TEST(DicePhysicsSimulator, ARecordingForAnotherDieCountOrWithBrokenPosesShowsNothingAndEndsOnTheNextTick) {
  DiceTestScene scene(2);
  EventCounts counts;
  Listen(*scene.simulator, counts);
  const SDieParameters far{Vector3(4.0f, 4.0f, 4.0f), Quat::Identity(), false};
  const Vector3 before = scene.dice[0]->Position();
  Testing::LogCapture log;
  // One list of poses for two dice. The replay still starts and closes with its normal end event
  // after a single tick, so whoever waits for that event is not left waiting.
  scene.simulator->ReplayThrow(std::make_shared<DiceRollReplayData>(true, Records{{far, far}}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be replayed"));
  EXPECT_EQ(scene.ReplayToEnd(), 1);
  EXPECT_EQ(counts.replayEnd, 1);
  EXPECT_EQ(scene.dice[0]->Position(), before);

  SDieParameters broken = far;
  broken.Position.y = std::numeric_limits<float>::infinity();
  // Only the second die's pose is broken, yet the first die must not move to its good pose either:
  // a recording is shown whole or not at all.
  scene.simulator->ReplayThrow(std::make_shared<DiceRollReplayData>(true, Records{{far}, {broken}}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not finite"));
  EXPECT_EQ(scene.ReplayToEnd(), 1);
  EXPECT_EQ(counts.replayEnd, 2);
  EXPECT_EQ(scene.dice[0]->Position(), before);

  // Nothing to replay and nothing to throw are no-ops.
  scene.simulator->ReplayThrow(nullptr);
  scene.simulator->SimulateThrow(std::nullopt, std::nullopt, true);
  EXPECT_FALSE(scene.simulator->IsBusy());
  EXPECT_EQ(counts.simulationEnd, 0);
}

}  // namespace
