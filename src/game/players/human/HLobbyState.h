#pragma once
// The human on this device setting up the match in the lobby: the lobby
// screen's input becomes lobby actions, queued by the handlers and
// registered, oldest first, at the next logic pass. Never done: the seat
// leaves only when an action changes its state (ready, or the lobby closing).
// The menus it opens, the share sheet and the player's saved settings are
// the match's (context.Services(): Menus, Platform, Profile).

#include <deque>
#include <memory>
#include <string>

#include "game/players/PlayerState.h"
#include "game/players/QueuedIntents.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Data {
class PlayerCustomisationData;
}
namespace Vesko::Host {
class ILocalProfile;
}

namespace Vesko::Logic {

class HLobbyState : public PlayerState {
public:
  using PlayerState::PlayerState;
  // The profile's settings event outlives every match: a state dropped with
  // its match while still entered must not stay subscribed to it.
  ~HLobbyState() override;
  int GetStateIndex() const override;
  // The queue is kept across visits.
  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  std::size_t QueuedIntents() const { return m_Intents.size(); }

private:
  // [SECTION] Input handlers, reached through the lobby's input events
  void _OnReadyChanged(bool isReady);
  void _OnDifficultyChanged(bool increased);
  void _OnViriSheetAssistantModePressed();
  void _OnPlayerSuspectPicked(std::string playerId, std::string suspectId, std::string tokenId);
  void _OnPlayerCustomisationPicked(std::string playerId, std::shared_ptr<Data::PlayerCustomisationData> data);
  void _OnAddCPU(int slotId, std::string playerId);
  void _OnRemovePlayer(int slotId, std::string playerId);
  void _OnEditPlayer(int slotId, std::string playerId);
  void _OnEditProfile();
  void _OnShareCodeButton();
  void _OnPlayerPickedName(std::string namePicked, bool platformUsername);
  void _OnPlayerUnpickedName();
  void _OnHostPlayerSetReady();
  void _OnStepChangeRequested(Data::EGameSetupStep newStep);
  void _OnThemeChanged(std::string newThemeId);
  void _OnGameModeChanged(Data::EGameMode newMode);
  void _OnGameModeChangeRequested();
  void _OnThemeChangeRequested();
  void _OnSettingsSaved();

  void _SubscribeEvents(GameContext& gameContext, bool subscribe);
  void _Queue(std::shared_ptr<Action::BaseAction> action);
  bool _IsLocalPlayPrimary() const;

  GameContext* m_GameContext = nullptr;
  // Whose settings event the state follows while entered.
  Host::ILocalProfile* m_Profile = nullptr;
  IntentQueue m_Intents;
};

}  // namespace Vesko::Logic
