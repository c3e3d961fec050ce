// The dice steps: the result glide (0.75 s of match time, quintic ease-out,
// normalised rotation blend, exactly on target at the end and when
// skipped), the wait for a throw (listening from construction, and never
// after its end or its destruction), and the instant steps reaching the
// controller only while it exists.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/state/GameData.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/dice/FeedbackDiceSteps.h"
#include "presentation/steps/dice/FeedbackRollDiceViewPresentRollResult.h"
#include "presentation/steps/dice/RecordingDice.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Feedback;
using DiceTesting::RecordingDice;

class MatchClock : public Vesko::Logic::ITimeProvider {
public:
  // Stays at 0, so a step that timed itself by the absolute clock would make no progress. Only the
  // delta below moves the glide.
  double GetTime() const override { return 0.0; }
  float GetDeltaTime() const override { return delta; }
  // 0.125 is exact in binary, so six steps add up to exactly 0.75 and the update counts in the
  // tests can be compared as whole numbers.
  float delta = 0.125f;
};

class DiceView : public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  FeedbackPtr OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override { return nullptr; }
  Vesko::View::IDiceController* GetDiceController() override { return dice; }
  Vesko::View::IDiceController* dice = nullptr;
};

class DiceSteps : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The scene object owns the component. This raw pointer and the copy in view are dead once a
    // test destroys the object.
    dice = Engine::SceneObject::Create("Dice")->AddComponent<RecordingDice>();
    view.dice = dice;
    context = std::make_unique<Vesko::Logic::GameContext>(std::make_shared<Vesko::Data::GameData>(), nullptr);
    // The wait step is given the context alone and finds the dice through this view, so the view
    // must be set before a wait is built.
    context->SetGameView(&view);
  }

  RecordingDice* dice = nullptr;
  DiceView view;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  MatchClock clock;
};

TEST_F(DiceSteps, TheResultGlideEasesOutOverThreeQuartersOfASecondOfMatchTime) {
  struct Row {
    float time;
    float share;  // of the way covered
  };
  // q = 1 - (1 - p)^5 at p = time / 0.75.
  const std::vector<Row> table = {{0.0f, 0.0f},     {0.15f, 0.67232f}, {0.375f, 0.96875f},
                                  {0.6f, 0.99968f}, {0.75f, 1.0f}};
  // At 0.15 s, p = 0.2 and 0.8^5 = 0.32768, which leaves 0.67232 of the way covered.
  for (const Row& row : table) EXPECT_NEAR(FeedbackRollDiceViewPresentRollResult::Ease(row.time / 0.75f), row.share, 1e-5f);

  // Die 1 shows face 3, so its target is a turn of (3 + 1) x 30 = 120 degrees, the quaternion
  // (0.5, 0, 0.866, 0).
  const Engine::Quaternion halfTurnTarget = dice->GetFaceShowRotationForCamera(1, 3, nullptr);
  FeedbackRollDiceViewPresentRollResult glide(dice, &clock);
  glide.OnStart();
  // Each update places the dice, then adds 0.125 s of match time: the
  // fourth places them at half time. The engine's frame time plays no part.
  for (int update = 0; update < 4; ++update) {
    Frame(1.0f);
    glide.OnUpdate();
  }
  EXPECT_FALSE(glide.IsFinished());
  // Three earlier updates added 0.375 s, so p = 0.5 and q = 0.96875. Die 1 is then expected at
  // (106.5625, 48.4375, 7.96875).
  const float q = 1.0f - std::pow(0.5f, 5.0f);
  // Die 1 goes from (0, 0, 100) to the reference point (100, 50) plus 10, depth 5.
  EXPECT_NEAR(dice->positions[1].x, 110.0f * q, 1e-3f);
  EXPECT_NEAR(dice->positions[1].y, 50.0f * q, 1e-3f);
  EXPECT_NEAR(dice->positions[1].z, 100.0f + (5.0f - 100.0f) * q, 1e-3f);
  // The weighted sum is about (0.516, 0, 0.839, 0), with a length near 0.985, so the unit length
  // tested next fails if the step leaves out the normalising.
  const Engine::Quaternion blended = Engine::Quat::Normalize(
      Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f) * (1.0f - q) + halfTurnTarget * q);
  EXPECT_NEAR(glm::length(dice->rotations[1]), 1.0f, 1e-5f);
  EXPECT_NEAR(Engine::Quat::Angle(dice->rotations[1], blended), 0.0f, 0.05f);

  // The update that reaches p = 1 places the dice on their targets and ends it.
  int updates = 4;
  while (!glide.IsFinished() && updates < 100) {
    glide.OnUpdate();
    ++updates;
  }
  // Update n places the dice at (n - 1) x 0.125 s, so p reaches 1 on the seventh.
  EXPECT_EQ(updates, 7);
  // Compared without a tolerance: the last update must put the dice on the targets themselves,
  // with no rounding left over from the blend.
  EXPECT_EQ(dice->positions[0], Engine::Vector3(100.0f, 50.0f, 5.0f));
  EXPECT_EQ(dice->positions[1], Engine::Vector3(110.0f, 50.0f, 5.0f));
  EXPECT_NEAR(Engine::Quat::Angle(dice->rotations[0], dice->GetFaceShowRotationForCamera(0, 0, nullptr)), 0.0f, 0.05f);
  EXPECT_NEAR(Engine::Quat::Angle(dice->rotations[1], halfTurnTarget), 0.0f, 0.05f);
}

TEST_F(DiceSteps, ASkippedGlideLandsOnTheTargetsAndOneWithoutDiceStillTakesItsTime) {
  FeedbackController queue;
  queue.SetSkipMode(true);
  queue.Add(std::make_shared<FeedbackRollDiceViewPresentRollResult>(dice, &clock));
  queue.OnUpdate();
  EXPECT_TRUE(queue.IsFinished());
  EXPECT_EQ(dice->positions[1], Engine::Vector3(110.0f, 50.0f, 5.0f));

  // DieCount reads the size of positions, so there are now no dice, and an attempt to place one
  // would throw from positions.at.
  dice->positions.clear();
  FeedbackRollDiceViewPresentRollResult empty(dice, &clock);
  empty.OnStart();
  int updates = 0;
  while (!empty.IsFinished() && updates < 100) {
    empty.OnUpdate();
    ++updates;
  }
  EXPECT_EQ(updates, 7);
}

TEST_F(DiceSteps, TheWaitCountsAThrowThatEndsBeforeOrAfterItsStartAndLogsWhenNoneRuns) {
  struct Case {
    const char* name;
    bool rollingAtStart;
    bool endBeforeStart;
    bool finishedAtStart;
    bool logs;
  };
  // A throw that ended before the step started is expected to look like no throw at all: the step
  // finishes on the first update and logs the error.
  const std::vector<Case> cases = {
      {"ends after the start", true, false, false, false},
      {"ended before the start", false, true, true, true},
      {"no throw at all", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LogCapture log;
    dice->rolling = true;
    auto wait = std::make_shared<FeedbackRollDiceViewWaitForRoll>(*context);
    EXPECT_EQ(dice->DiceRollEndEvent.SubscriberCount(), 1) << "listens from construction";
    if (c.endBeforeStart) {
      dice->rolling = false;
      dice->DiceRollEndEvent.Dispatch();
    }
    dice->rolling = c.rollingAtStart;
    FeedbackController queue;
    queue.Add(wait);
    queue.OnUpdate();
    EXPECT_EQ(queue.IsFinished(), c.finishedAtStart);
    if (!c.finishedAtStart) {
      queue.OnUpdate();
      EXPECT_FALSE(queue.IsFinished());
      // The flag falls before the event goes out, so a listener that asks IsRolling already sees
      // the throw as over.
      dice->rolling = false;
      dice->DiceRollEndEvent.Dispatch();
      queue.OnUpdate();
      EXPECT_TRUE(queue.IsFinished());
    }
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, FeedbackRollDiceViewWaitForRoll::kNoThrowError), c.logs);
    EXPECT_EQ(log.Contains(kDiceStepsChannel), c.logs);
    // The test still holds wait, so its destructor has not run and the missing subscription is the
    // work of the step's end.
    EXPECT_FALSE(wait->Listening());
    EXPECT_EQ(dice->DiceRollEndEvent.SubscriberCount(), 0) << "stops listening at its end";
  }
}

TEST_F(DiceSteps, WaitsThatNeverRanLeaveNoListenerBehindAndOutliveTheirDice) {
  dice->rolling = true;
  // Each wait subscribes when built and is destroyed at the end of its pass without having
  // started. Three subscribers would remain if the destructor did not unsubscribe.
  for (int roll = 0; roll < 3; ++roll) FeedbackRollDiceViewWaitForRoll unused(*context);
  EXPECT_EQ(dice->DiceRollEndEvent.SubscriberCount(), 0);

  auto wait = std::make_unique<FeedbackRollDiceViewWaitForRoll>(*context);
  // The wait is still subscribed here, so its destructor runs after the event it listened to is
  // gone.
  Engine::DestroyImmediate(dice->sceneObject());
  wait.reset();  // the controller is gone: nothing to unsubscribe from
  // The view's pointer would dangle after the destruction. With null the next wait finds no
  // controller, ends at once and logs the same error as when no throw runs.
  view.dice = nullptr;
  Testing::LogCapture log;
  FeedbackController queue;
  queue.Add(std::make_shared<FeedbackRollDiceViewWaitForRoll>(*context));
  queue.OnUpdate();
  EXPECT_TRUE(queue.IsFinished());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, FeedbackRollDiceViewWaitForRoll::kNoThrowError));
}

TEST_F(DiceSteps, InstantStepsReachTheControllerOnlyWhileItExists) {
  auto skin = std::make_shared<Vesko::Data::VanityItem>();
  skin->UniqueId = "GoldDice";
  auto replay = std::make_shared<Vesko::View::DiceRollReplayData>();
  const auto steps = [&] {
    return std::vector<FeedbackPtr>{std::make_shared<FeedbackResetDice>(dice, true),
                                    std::make_shared<FeedbackResetDice>(dice, false),
                                    std::make_shared<FeedbackLoadDiceSkin>(dice, skin),
                                    std::make_shared<FeedbackRollDiceViewSetDiceState>(dice, true),
                                    std::make_shared<FeedbackRollDiceViewSetDiceState>(dice, false),
                                    std::make_shared<FeedbackRollDiceReplayRecords>(dice, replay),
                                    std::make_shared<FeedbackRollDiceReplayRecords>(dice, nullptr)};
  };
  Testing::LogCapture log;
  FeedbackController queue;
  for (const FeedbackPtr& step : steps()) queue.Add(step);
  queue.OnUpdate();
  EXPECT_TRUE(queue.IsFinished());
  // Seven steps give six entries: the last replay step has no data and logs an error without
  // calling the controller.
  EXPECT_EQ(dice->calls, (std::vector<std::string>{"reset local", "reset passive", "skin GoldDice", "show dice",
                                                   "hide dice", "replay"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Found null DiceRollReplayData"));

  // Built before the destruction and run after it, so each step has to notice during its own run
  // that the controller has gone.
  const auto later = steps();
  Engine::DestroyImmediate(dice->sceneObject());
  for (const FeedbackPtr& step : later) queue.Add(step);
  queue.OnUpdate();
  EXPECT_TRUE(queue.IsFinished());
}

}  // namespace
