/*
 * Carries out dice commands on start and waits for a running throw by event. The instant steps
 * look up the controller through Dice() and make one call on it. The waiting step subscribes in
 * its constructor, is marked finished by the event or by OnStart, and unsubscribes in OnEnd or the
 * destructor.
 */
#include "presentation/steps/dice/FeedbackDiceSteps.h"

#include "core/logging/M.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"

namespace Vesko::Feedback {

FeedbackDiceStep::FeedbackDiceStep(View::IDiceController* diceController) : m_DiceController(diceController) {}

void FeedbackResetDice::OnStart() {
  if (View::IDiceController* dice = Dice()) dice->FEEDBACK_ResetDice(m_LocalPlayer);
}

void FeedbackLoadDiceSkin::OnStart() {
  if (View::IDiceController* dice = Dice()) dice->FEEDBACK_LoadDiceSkin(m_DiceSkin);
}

void FeedbackRollDiceViewSetDiceState::OnStart() {
  if (View::IDiceController* dice = Dice()) dice->FEEDBACK_ShowDice(m_Enabled);
}

void FeedbackRollDiceReplayRecords::OnStart() {
  View::IDiceController* dice = Dice();
  if (dice == nullptr) return;
  // Checked after the controller, so a missing record is logged only while there are dice to
  // replay it.
  if (!m_DiceRollReplayData) {
    QztLogger::M::LogError(kDiceStepsChannel, "Found null DiceRollReplayData");
    return;
  }
  dice->Replay(*m_DiceRollReplayData);
}

FeedbackRollDiceViewWaitForRoll::FeedbackRollDiceViewWaitForRoll(Logic::GameContext& gameContext)
    : m_GameContext(&gameContext) {
  View::IGameView* view = gameContext.GetGameView();
  m_DiceController = view ? view->GetDiceController() : nullptr;
  if (View::IDiceController* dice = m_DiceController.get()) {
    dice->DiceRollEndEvent.Subscribe<&FeedbackRollDiceViewWaitForRoll::_OnDiceRollEnd>(this);
    // Set only after a real subscription, so a step built without a controller has nothing to
    // undo.
    m_Listening = true;
  }
}

FeedbackRollDiceViewWaitForRoll::~FeedbackRollDiceViewWaitForRoll() { _Unsubscribe(); }

void FeedbackRollDiceViewWaitForRoll::_Unsubscribe() {
  if (!m_Listening) return;
  // Clearing the flag makes the destructor's call after OnEnd do nothing.
  m_Listening = false;
  if (View::IDiceController* dice = m_DiceController.get())
    dice->DiceRollEndEvent.Unsubscribe<&FeedbackRollDiceViewWaitForRoll::_OnDiceRollEnd>(this);
}

void FeedbackRollDiceViewWaitForRoll::OnStart() {
  // A throw that ended before the start has left the controller idle too:
  // the step then logs as well, and is finished either way.
  View::IDiceController* dice = m_DiceController.get();
  if (dice == nullptr || !dice->IsRolling()) {
    QztLogger::M::LogError(kDiceStepsChannel, kNoThrowError);
    // With no throw running there may be no end event to wait for, so the step has to finish
    // itself.
    m_RollAnimationFinished = true;
  }
}

}  // namespace Vesko::Feedback
