// The notes system's own step container: a step added runs from the next
// update beside nothing else, the container reports running until every
// step added has finished, and a null step is refused.

#include "game/local/LocalDataSystemLogic.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/feedback/Feedback.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "support/TestSupport.h"

namespace {

// A step that finishes after a given number of updates and records whether it was started and
// ended. With a count of 0 it reports finished before any update has reached it.
class CountedStep final : public Vesko::Feedback::Feedback {
public:
  explicit CountedStep(int updates) : m_Left(updates) {}
  void OnStart() override { started = true; }
  void OnUpdate() override { --m_Left; }
  void OnEnd() override { ended = true; }
  bool IsFinished() override { return m_Left <= 0; }
  bool started = false;
  bool ended = false;

private:
  int m_Left;
};

TEST(LocalDataSystemLogic, TheStepContainerRunsUntilEveryStepAddedHasFinished) {
  Vesko::LocalDataSystemLogic notes(nullptr, nullptr);
  Vesko::LocalGameData local(std::string("p1"), nullptr);
  const Vesko::Data::GameData gameData;
  EXPECT_FALSE(notes.IsAsyncFeedbackRunning()) << "idle when empty";

  // The long step counts down 3, 2, 1, 0 over the three Update calls below, so the call that
  // starts it must also update it. The instant step joins after the first call and ends in the
  // second, while the long one still has 1 left and keeps the container running.
  auto longer = std::make_shared<CountedStep>(3);
  auto instant = std::make_shared<CountedStep>(0);
  notes.AddAsyncFeedback(longer);
  EXPECT_TRUE(notes.IsAsyncFeedbackRunning()) << "from the moment it is added";
  EXPECT_FALSE(longer->started) << "started by the next update";
  notes.Update(local, gameData);
  notes.AddAsyncFeedback(instant);
  EXPECT_TRUE(longer->started);
  notes.Update(local, gameData);
  EXPECT_TRUE(instant->ended);
  EXPECT_FALSE(longer->ended);
  EXPECT_TRUE(notes.IsAsyncFeedbackRunning());
  notes.Update(local, gameData);
  EXPECT_TRUE(longer->ended);
  EXPECT_FALSE(notes.IsAsyncFeedbackRunning());

  // It takes steps again once idle.
  auto again = std::make_shared<CountedStep>(1);
  // One update is enough for this step; the second call must leave the idle container undisturbed.
  notes.AddAsyncFeedback(again);
  EXPECT_TRUE(notes.IsAsyncFeedbackRunning());
  notes.Update(local, gameData);
  notes.Update(local, gameData);
  EXPECT_TRUE(again->ended);
  EXPECT_FALSE(notes.IsAsyncFeedbackRunning());

  Testing::LogCapture log;
  // The refused null must not be queued either, or the container would report running with no step
  // that could ever finish.
  notes.AddAsyncFeedback(nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AddAsyncFeedback: no step given"));
  EXPECT_FALSE(notes.IsAsyncFeedbackRunning());
}

}  // namespace
