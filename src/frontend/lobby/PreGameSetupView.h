#pragma once
// The base of every pre-game set-up screen: the lobby and the local-play
// steps on the main screen and on the phones. A screen binds itself to the
// match's lobby actions, turns them into instant presentation steps that
// call it back, and decides on every step change by itself whether it is
// the screen to show on this device: there is no controller of the steps.

#include "engine/scene/Ref.h"
#include "frontend/lobby/LobbyRules.h"
#include "game/feedback/IFeedback.h"
#include "ui/lobby/PreGameSetupView.h"

#include <memory>

namespace Engine {
class SceneObject;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Action {
class ActionAddLobbyPlayer;
class ActionLocalPlaySetChangingGameModeFlag;
class ActionLocalPlaySetChangingThemeFlag;
class ActionLocalPlaySetConfirmUsername;
class ActionLocalPlaySetPrimaryPlayer;
class ActionRemoveLobbyPlayer;
class ActionSetLobbyStep;
class ActionSetLocalPlayPlayerName;
class ActionSetRoomName;
}  // namespace Vesko::Action

namespace Vesko::Lobby {

class PreGameSetupView : public virtual UI::Lobby::PreGameSetupView {
public:
  using EApplicationFlowType = Lobby::EApplicationFlowType;

  PreGameSetupView() = default;
  ~PreGameSetupView() override;
  PreGameSetupView(const PreGameSetupView&) = delete;
  PreGameSetupView& operator=(const PreGameSetupView&) = delete;

  // The set-up steps (EGameSetupStep bits) the screen serves.
  virtual int GetPhaseItBelongsTo() const = 0;
  // The applications (EApplicationFlowType bits) it belongs to.
  virtual int GetFlowType() const = 0;

  // Asks ShouldShowNewStep, lets the screen update its elements, then shows
  // the wrapper exactly when the screen is to show.
  void FEEDBACK_GameSetupStepChanged(Data::EGameSetupStep newStep) override;
  // The room code of the match's current room name.
  void FEEDBACK_RefreshLobby() override;
  // Unbinds from the registry the screen is bound to.
  virtual void Cleanup();
  virtual void FEEDBACK_UpdateElements(bool /*shouldShowNewStep*/) {}
  // The nine lobby dispatchers every set-up screen hears; a screen that
  // binds more adds them after these and removes them after these. Binding
  // to a second registry leaves the first.
  virtual void BindEvents(Events::EventDispatcherRegistry& registry);
  virtual void UnbindEvents(Events::EventDispatcherRegistry& registry);
  // Every bit of the step served and, in local play, this application's.
  virtual bool ShouldShowNewStep(Data::EGameSetupStep newStep) const;
  // Binds to (or unbinds from) the context's registry; no context, nothing.
  void ChangeBindingState(Logic::GameContext* gameContext, bool subscribe);

  Engine::SceneObject* Wrapper() const { return m_Wrapper.get(); }
  Logic::GameContext* GameContext() const { return m_GameContext; }
  Events::EventDispatcherRegistry* BoundRegistry() const { return m_BoundRegistry; }

protected:
  using FeedbackPtr = std::shared_ptr<Feedback::IFeedback>;

  // The seat steps of an added and a removed player.
  FeedbackPtr _OnAddPlayer(Action::ActionAddLobbyPlayer* action);
  FeedbackPtr _OnRemovePlayer(Action::ActionRemoveLobbyPlayer* action);

  Engine::Ref<Engine::SceneObject> m_Wrapper;
  Logic::GameContext* m_GameContext = nullptr;

private:
  FeedbackPtr _StepChanged(Data::EGameSetupStep step);
  Data::EGameSetupStep _CurrentStep() const;
  FeedbackPtr _OnRoomName(Action::ActionSetRoomName* action);
  FeedbackPtr _OnLobbyStep(Action::ActionSetLobbyStep* action);
  FeedbackPtr _OnPrimaryPlayer(Action::ActionLocalPlaySetPrimaryPlayer* action);
  FeedbackPtr _OnUsernameConfirmation(Action::ActionLocalPlaySetConfirmUsername* action);
  FeedbackPtr _OnPlayerName(Action::ActionSetLocalPlayPlayerName* action);
  FeedbackPtr _OnThemeEditFlag(Action::ActionLocalPlaySetChangingThemeFlag* action);
  FeedbackPtr _OnModeEditFlag(Action::ActionLocalPlaySetChangingGameModeFlag* action);

  Events::EventDispatcherRegistry* m_BoundRegistry = nullptr;
};

}  // namespace Vesko::Lobby
