#pragma once
// The steps that act on the match's dice: reset them, swap their skin, show
// or hide them, replay a throw another device simulated, and wait for the
// throw on screen to end. Each holds the dice controller by a weak handle
// and does nothing once the controller's scene object is gone (a controller
// that is no scene component is never reached). Errors go to the channel
// "FeedbackDice".

#include <memory>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::Data {
class VanityItem;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IDiceController;
class DiceRollReplayData;
}  // namespace Vesko::View

namespace Vesko::Feedback {

inline constexpr const char* kDiceStepsChannel = "FeedbackDice";

// The shared shape of the instant dice steps: the work is done on start.
class FeedbackDiceStep : public IFeedback {
public:
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

protected:
  explicit FeedbackDiceStep(View::IDiceController* diceController);
  View::IDiceController* Dice() const { return m_DiceController.get(); }

private:
  Engine::Ref<View::IDiceController> m_DiceController;
};

// The dice go back to rest on the side of this device's player (localPlayer)
// or of the passive one.
class FeedbackResetDice : public FeedbackDiceStep {
public:
  FeedbackResetDice(View::IDiceController* diceController, bool localPlayer)
      : FeedbackDiceStep(diceController), m_LocalPlayer(localPlayer) {}
  void OnStart() override;
  bool LocalPlayer() const { return m_LocalPlayer; }

private:
  bool m_LocalPlayer;
};

class FeedbackLoadDiceSkin : public FeedbackDiceStep {
public:
  FeedbackLoadDiceSkin(View::IDiceController* diceController, std::shared_ptr<const Data::VanityItem> diceSkin)
      : FeedbackDiceStep(diceController), m_DiceSkin(std::move(diceSkin)) {}
  void OnStart() override;

private:
  std::shared_ptr<const Data::VanityItem> m_DiceSkin;
};

class FeedbackRollDiceViewSetDiceState : public FeedbackDiceStep {
public:
  FeedbackRollDiceViewSetDiceState(View::IDiceController* diceController, bool enabled)
      : FeedbackDiceStep(diceController), m_Enabled(enabled) {}
  void OnStart() override;

private:
  bool m_Enabled;
};

// The controller replays the recorded throw on its own, one recorded step
// per die per physics tick; the step is done once it has handed it over.
class FeedbackRollDiceReplayRecords : public FeedbackDiceStep {
public:
  FeedbackRollDiceReplayRecords(View::IDiceController* diceController,
                                std::shared_ptr<const View::DiceRollReplayData> diceRollReplayData)
      : FeedbackDiceStep(diceController), m_DiceRollReplayData(std::move(diceRollReplayData)) {}
  void OnStart() override;

private:
  std::shared_ptr<const View::DiceRollReplayData> m_DiceRollReplayData;
};

// Waits until the game view's dice controller has finished playing a throw.
// It listens to the controller's end event from its construction, so a
// throw that ended before the step started still counts; it stops listening
// when it ends or is destroyed, whichever comes first. Started while no throw
// runs (a throw that already ended included) it logs an error and finishes.
class FeedbackRollDiceViewWaitForRoll : public IFeedback {
public:
  static constexpr const char* kNoThrowError = "Attempting to wait on a Dice throw which isn't happening.";

  explicit FeedbackRollDiceViewWaitForRoll(Logic::GameContext& gameContext);
  ~FeedbackRollDiceViewWaitForRoll() override;
  FeedbackRollDiceViewWaitForRoll(const FeedbackRollDiceViewWaitForRoll&) = delete;
  FeedbackRollDiceViewWaitForRoll& operator=(const FeedbackRollDiceViewWaitForRoll&) = delete;

  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override { _Unsubscribe(); }
  bool IsFinished() override { return m_RollAnimationFinished; }

  bool Listening() const { return m_Listening; }

private:
  void _OnDiceRollEnd() { m_RollAnimationFinished = true; }
  void _Unsubscribe();

  Logic::GameContext* m_GameContext;
  Engine::Ref<View::IDiceController> m_DiceController;
  bool m_Listening = false;
  bool m_RollAnimationFinished = false;
};

}  // namespace Vesko::Feedback
