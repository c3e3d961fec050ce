/*
 * Connects a set-up screen to the lobby events of a match. BindEvents subscribes the handlers, and
 * each handler answers an action with a feedback step that is given this screen to call back. Most
 * of these steps lead to FEEDBACK_GameSetupStepChanged, which asks ShouldShowNewStep and switches
 * the wrapper. m_BoundRegistry records where the screen is subscribed, so that rebinding, Cleanup
 * and destruction can undo it.
 */
#include "frontend/lobby/PreGameSetupView.h"

#include "engine/scene/SceneObject.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/lobby/FeedbackLobbyViewSteps.h"

namespace Vesko::Lobby {

using namespace Feedback::Lobby;

PreGameSetupView::~PreGameSetupView() {
  // The class name is spelled out because the derived part is already gone here and no override
  // can run. Only the base's own subscriptions are removed, so a screen that binds more has to
  // call Cleanup before its own part is destroyed.
  if (m_BoundRegistry) PreGameSetupView::UnbindEvents(*m_BoundRegistry);
}

bool PreGameSetupView::ShouldShowNewStep(Data::EGameSetupStep newStep) const {
  // Without a context or game data both local play and companion app count as false, and the rule
  // is still asked.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const bool localPlay = gameData && gameData->GameType() == Data::EGameType::LocalPlay;
  return ShouldShowForStep(GetPhaseItBelongsTo(), GetFlowType(), newStep, localPlay,
                           m_GameContext && U::IsCompanionApp(*m_GameContext));
}

void PreGameSetupView::FEEDBACK_GameSetupStepChanged(Data::EGameSetupStep newStep) {
  const bool shouldShow = ShouldShowNewStep(newStep);
  // Runs before the wrapper is switched, so a screen that is about to appear has its elements up
  // to date.
  FEEDBACK_UpdateElements(shouldShow);
  if (Engine::SceneObject* wrapper = m_Wrapper.get(); wrapper && wrapper->activeSelf() != shouldShow)
    wrapper->SetActive(shouldShow);
}

void PreGameSetupView::FEEDBACK_RefreshLobby() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // A match without a room name shows an empty code; without game data the displayed code is left
  // as it is.
  if (gameData) FEEDBACK_UpdateRoomCode(gameData->RoomName().value_or(""));
}

void PreGameSetupView::Cleanup() {
  // Goes through the virtual UnbindEvents, so a derived screen's extra subscriptions are removed
  // too.
  if (m_BoundRegistry) UnbindEvents(*m_BoundRegistry);
}

void PreGameSetupView::ChangeBindingState(Logic::GameContext* gameContext, bool subscribe) {
  // The context serves only to find the registry. It is not stored, so m_GameContext has to be set
  // elsewhere.
  Events::EventDispatcherRegistry* registry = gameContext ? gameContext->GetEventDispatcher() : nullptr;
  if (!registry) return;
  if (subscribe)
    BindEvents(*registry);
  else
    UnbindEvents(*registry);
}

void PreGameSetupView::BindEvents(Events::EventDispatcherRegistry& registry) {
  // Keeps a repeated bind from subscribing the handlers twice. The return ends only this base
  // method, so an override has to check BoundRegistry itself before it adds its own.
  if (m_BoundRegistry == &registry) return;
  // Also the virtual call, so a move to another registry takes the derived subscriptions off the
  // old one.
  if (m_BoundRegistry) UnbindEvents(*m_BoundRegistry);
  m_BoundRegistry = &registry;
  auto& a = registry.ActionFeedbackDispatchers;
  a.ActionAddLobbyPlayerDispatcher.Subscribe<&PreGameSetupView::_OnAddPlayer>(this);
  a.ActionSetRoomNameDispatcher.Subscribe<&PreGameSetupView::_OnRoomName>(this);
  a.LobbyChangedStepDispatcher.Subscribe<&PreGameSetupView::_OnLobbyStep>(this);
  a.PrimaryPlayerSelectedDispatcher.Subscribe<&PreGameSetupView::_OnPrimaryPlayer>(this);
  a.PlayerUsernameConfirmationStateChangedDispatcher.Subscribe<&PreGameSetupView::_OnUsernameConfirmation>(this);
  a.ActionRemoveLobbyPlayerDispatcher.Subscribe<&PreGameSetupView::_OnRemovePlayer>(this);
  a.PlayerChangedNameDispatcher.Subscribe<&PreGameSetupView::_OnPlayerName>(this);
  a.LobbyChangeThemeEditFlag.Subscribe<&PreGameSetupView::_OnThemeEditFlag>(this);
  a.LobbyChangeGameModeEditFlag.Subscribe<&PreGameSetupView::_OnModeEditFlag>(this);
}

void PreGameSetupView::UnbindEvents(Events::EventDispatcherRegistry& registry) {
  auto& a = registry.ActionFeedbackDispatchers;
  a.ActionAddLobbyPlayerDispatcher.Unsubscribe<&PreGameSetupView::_OnAddPlayer>(this);
  a.ActionSetRoomNameDispatcher.Unsubscribe<&PreGameSetupView::_OnRoomName>(this);
  a.LobbyChangedStepDispatcher.Unsubscribe<&PreGameSetupView::_OnLobbyStep>(this);
  a.PrimaryPlayerSelectedDispatcher.Unsubscribe<&PreGameSetupView::_OnPrimaryPlayer>(this);
  a.PlayerUsernameConfirmationStateChangedDispatcher.Unsubscribe<&PreGameSetupView::_OnUsernameConfirmation>(this);
  a.ActionRemoveLobbyPlayerDispatcher.Unsubscribe<&PreGameSetupView::_OnRemovePlayer>(this);
  a.PlayerChangedNameDispatcher.Unsubscribe<&PreGameSetupView::_OnPlayerName>(this);
  a.LobbyChangeThemeEditFlag.Unsubscribe<&PreGameSetupView::_OnThemeEditFlag>(this);
  a.LobbyChangeGameModeEditFlag.Unsubscribe<&PreGameSetupView::_OnModeEditFlag>(this);
  // Cleared only for the registry really bound; unbinding from another one must not make the
  // screen forget its current subscription.
  if (m_BoundRegistry == &registry) m_BoundRegistry = nullptr;
}

// [SECTION] The instant steps that call the screen back

PreGameSetupView::FeedbackPtr PreGameSetupView::_StepChanged(Data::EGameSetupStep step) {
  // The step gets a plain pointer to the screen, which does not keep the screen alive.
  return std::make_shared<FeedbackLobbyStepChanged>(this, step);
}

Data::EGameSetupStep PreGameSetupView::_CurrentStep() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // Lobby is the fallback while there is no match to ask.
  return gameData ? gameData->GameSetupStep() : Data::EGameSetupStep::Lobby;
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnAddPlayer(Action::ActionAddLobbyPlayer* action) {
  // An action without player data yields no step at all, as there would be nothing to put on the
  // seat.
  if (!action || !action->PlayerData()) return nullptr;
  return std::make_shared<FeedbackUpdateLobbyPlayerData>(this, *action->PlayerData(), action->LobbyIndex());
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnRemovePlayer(Action::ActionRemoveLobbyPlayer* action) {
  if (!action) return nullptr;
  // A default PlayerData stands for the vacated seat, and LobbyIndex tells which seat it is.
  return std::make_shared<FeedbackSetLobbyPlayerData>(this, Data::PlayerData(), action->LobbyIndex());
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnRoomName(Action::ActionSetRoomName* action) {
  return action ? std::make_shared<FeedbackLobbyCodeChanged>(this, action->RoomName()) : nullptr;
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnLobbyStep(Action::ActionSetLobbyStep* action) {
  return action ? _StepChanged(action->NewStep()) : nullptr;
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnPrimaryPlayer(Action::ActionLocalPlaySetPrimaryPlayer*) {
  // The set-up step itself has not changed. Sending the current one again makes the screen repeat
  // its show decision and element update with the new primary player. The username and player name
  // handlers below work the same way.
  return _StepChanged(_CurrentStep());
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnUsernameConfirmation(Action::ActionLocalPlaySetConfirmUsername*) {
  return _StepChanged(_CurrentStep());
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnPlayerName(Action::ActionSetLocalPlayPlayerName*) {
  return _StepChanged(_CurrentStep());
}

// The change flags always re-run the rule for the lobby step.
PreGameSetupView::FeedbackPtr PreGameSetupView::_OnThemeEditFlag(Action::ActionLocalPlaySetChangingThemeFlag*) {
  return _StepChanged(Data::EGameSetupStep::Lobby);
}

PreGameSetupView::FeedbackPtr PreGameSetupView::_OnModeEditFlag(Action::ActionLocalPlaySetChangingGameModeFlag*) {
  return _StepChanged(Data::EGameSetupStep::Lobby);
}

}  // namespace Vesko::Lobby
