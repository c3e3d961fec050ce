/*
 * Ties a phase's master duties to the room's events and holds what the phases share. Enter stores
 * the context and subscribes, Exit and the destructor unsubscribe, and in between the events
 * arrive at the virtual handlers. Derived classes change the match through _Register. The context
 * is kept as a plain pointer, so it has to outlive this object's use of it.
 */
#include "game/logic/MasterClientPhaseLogic.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/codec/Bytes.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/host/EMatchMessage.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/utils/UPlayersLocalPlay.h"

namespace Vesko::Logic {

using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;

// Covers destruction without Exit, which would leave the controller calling a dead object. After
// Exit it does nothing, because the pointer has been reset.
MasterClientPhaseLogic::~MasterClientPhaseLogic() { _Unsubscribe(); }

void MasterClientPhaseLogic::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  // Entering twice would otherwise add the handlers twice, or leave them on an earlier controller.
  _Unsubscribe();
  Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
  if (!multiplayer) return;
  // Shared ownership keeps this controller alive until _Unsubscribe, so the handlers are removed
  // from the same object they were added to.
  m_SubscribedController = multiplayer->ControllerPtr();
  m_SubscribedController->OnPlayerEnteredRoomEvent.Add(this, &MasterClientPhaseLogic::_OnPlayerEnteredRoomEvent);
  m_SubscribedController->OnPlayerLeftRoomEvent.Add(this, &MasterClientPhaseLogic::_OnPlayerLeftRoomEvent);
}

void MasterClientPhaseLogic::Exit(GameContext& /*gameContext*/) { _Unsubscribe(); }

void MasterClientPhaseLogic::_Unsubscribe() {
  if (!m_SubscribedController) return;
  m_SubscribedController->OnPlayerEnteredRoomEvent.Remove(this, &MasterClientPhaseLogic::_OnPlayerEnteredRoomEvent);
  m_SubscribedController->OnPlayerLeftRoomEvent.Remove(this, &MasterClientPhaseLogic::_OnPlayerLeftRoomEvent);
  m_SubscribedController.reset();
}

void MasterClientPhaseLogic::_OnPlayerEnteredRoomEvent(PlayerPtr player) {
  if (!m_GameContext || !player) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer();
  if (gameData && multiplayer) {
    const NetworkMessage message(static_cast<std::uint8_t>(Host::EMatchMessage::ActionHistory),
                                 Engine::ToBytes(Data::WriteState(*gameData)));
    multiplayer->Controller().SendMessage(message, {player->ActorNumber});
  }
  _UpdatePrimaryPlayerIfNeeded(*m_GameContext);
}

// Without game logic the action is dropped silently; callers get no sign of it.
void MasterClientPhaseLogic::_Register(GameContext& gameContext, std::shared_ptr<Action::BaseAction> action) {
  if (GameLogic* gameLogic = gameContext.GetGameLogic()) gameLogic->RegisterAction(gameContext, std::move(action), true);
}

// Empty seats count as matching: ready, empty, ready passes, and so does a match with no seats
// taken. Callers that need a minimum of players check it themselves.
bool MasterClientPhaseLogic::_AllSeatsIn(const Data::GameData& gameData, Players::EPlayerState state) {
  return std::all_of(gameData.Players().begin(), gameData.Players().end(), [state](const auto& seat) {
    return !seat || seat->LogicStateIndex() == static_cast<int>(state);
  });
}

void MasterClientPhaseLogic::_UpdatePrimaryPlayerIfNeeded(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
  if (!gameData || !multiplayer || gameData->GameType() != Data::EGameType::LocalPlay) return;
  const Qzt::Network::IMultiplayerController& controller = multiplayer->Controller();
  auto active = [&](const std::string& userId) {
    const auto member = controller.GetPlayer(userId);
    return member && !member->IsInactive;
  };
  bool activeUnconfirmedPrimary = false;
  // An active primary with a confirmed name ends the search. One without a confirmed name is
  // remembered, as it gives way only to a member who has confirmed.
  if (const auto primary = U::GetLocalPlayPrimaryPlayer(gameContext); primary && active(primary->OwnerId())) {
    if (primary->LocalPlayUsernameConfirmed()) return;
    activeUnconfirmedPrimary = true;
  }
  if (!controller.IsInRoom()) return;
  // Returns the first active member with the role Player; a member without a published role counts
  // as one, a spectator does not.
  auto find = [&](bool needsConfirmedSeat) -> std::shared_ptr<NetworkPlayer> {
    for (const auto& member : controller.GetRoomPlayers()) {
      if (!member || member->IsInactive || U::GetNetworkRole(*member).value_or("Player") != "Player") continue;
      const auto seat = gameData->GetPlayerById(member->UserId);
      if (!needsConfirmedSeat || (seat && seat->LocalPlayUsernameConfirmed())) return member;
    }
    return nullptr;
  };
  auto found = find(true);
  // Confirmed members come first. If there are none, an active primary keeps the role, so it does
  // not move around while names are still being chosen; only an absent or inactive one is replaced
  // by an unconfirmed member.
  if (!found && activeUnconfirmedPrimary) return;
  if (!found) found = find(false);
  if (found && gameData->GetPlayerById(found->UserId))
    _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetPrimaryPlayer>(found->UserId, true));
}

}  // namespace Vesko::Logic
