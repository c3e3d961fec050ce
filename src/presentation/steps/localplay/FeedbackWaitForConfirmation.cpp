/*
 * Subscribes to the confirm input at the start and lets the callback set a flag that IsFinished
 * reports. Leaving the room in a local-play match sets the same flag, which is never cleared, so
 * the step stays finished even if the room returns.
 */
#include "presentation/steps/localplay/FeedbackWaitForConfirmation.h"

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"

namespace Vesko::Feedback {

// The dispatcher holds a plain pointer to this step, so a step dropped without its end must still
// unsubscribe.
FeedbackWaitForConfirmation::~FeedbackWaitForConfirmation() { _Unsubscribe(); }

void FeedbackWaitForConfirmation::OnStart() {
  Events::EventDispatcherRegistry* registry = m_GameContext.GetEventDispatcher();
  if (!registry) {
    // Nothing could ever confirm: waiting would hold the match for good.
    QztLogger::M::LogError(kLogChannel, "No event dispatchers to hear the confirmation; not waiting");
    m_IsFinished = true;
    return;
  }
  m_Registry = registry;
  registry->InputDispachers.ConfirmReadySelectedDispatcher.Subscribe<&FeedbackWaitForConfirmation::_OnConfirmReadySelected>(
      this);
}

void FeedbackWaitForConfirmation::OnEnd() { _Unsubscribe(); }

bool FeedbackWaitForConfirmation::IsFinished() {
  if (m_IsFinished) return true;
  // Checked on each poll, so losing the room midway also ends the wait. Without game data, or in
  // another game type, only the input does.
  const Data::GameData* gameData = m_GameContext.GetGameData();
  if (gameData && gameData->GameType() == Data::EGameType::LocalPlay && !LocalPlay::RoomOf(m_GameContext))
    m_IsFinished = true;
  return m_IsFinished;
}

void FeedbackWaitForConfirmation::_OnConfirmReadySelected() { m_IsFinished = true; }

void FeedbackWaitForConfirmation::_Unsubscribe() {
  // The end and the destructor both come here; clearing the registry makes the second call do
  // nothing.
  if (!m_Registry) return;
  m_Registry->InputDispachers.ConfirmReadySelectedDispatcher
      .Unsubscribe<&FeedbackWaitForConfirmation::_OnConfirmReadySelected>(this);
  m_Registry = nullptr;
}

}  // namespace Vesko::Feedback
