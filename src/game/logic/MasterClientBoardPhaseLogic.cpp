/*
 * Moves the match on from what the seats report: it registers the start action, then turn actions
 * chosen by the current seat's next state. Turn steps run only while all seats are Ready, and one
 * update can register several of them in a row.
 */
#include "game/logic/MasterClientBoardPhaseLogic.h"

#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

using Players::EPlayerState;

void MasterClientBoardPhaseLogic::_OnPlayerLeftRoomEvent(PlayerPtr /*player*/) {
  // The event brings no context, so the stored one is used; without it nothing happens.
  if (m_GameContext) _UpdatePrimaryPlayerIfNeeded(*m_GameContext);
}

void MasterClientBoardPhaseLogic::Update(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const GameLogic* gameLogic = gameContext.GetGameLogic();
  if (!gameData || !gameLogic) return;
  // The empty game history keeps the start from being registered again for a match already under
  // way.
  if (!gameLogic->GetCurrentPhase<LobbyPhaseLogic>() && gameData->GameHistory().Empty() &&
      _AllSeatsIn(*gameData, EPlayerState::EnterBoardFromLobby)) {
    _Register(gameContext, std::make_shared<Action::ActionStartGame>());
    gameData = gameContext.GetGameData();
  }
  if (!gameData || !_AllSeatsIn(*gameData, EPlayerState::Ready)) return;
  // Each step reads the turn seat afresh: the previous one may have moved it on.
  auto current = gameData->GetCurrentPlayer();
  if (current && current->NextState() == EPlayerState::Ready)
    _Register(gameContext, std::make_shared<Action::ActionEndTurn>(current->PlayerId()));
  // If ending the turn passes it to a seat whose next state is PickTurnEndOption, that seat gets
  // its action in this same update.
  current = gameContext.GetGameData()->GetCurrentPlayer();
  if (current && current->NextState() == EPlayerState::PickTurnEndOption)
    _Register(gameContext, std::make_shared<Action::ActionSetPlayerState_PickTurnEndOption>(current->PlayerId()));
  current = gameContext.GetGameData()->GetCurrentPlayer();
  if (current && current->NextState() == EPlayerState::PickFollowUpQuestion)
    _Register(gameContext, std::make_shared<Action::ActionSetPlayerState_PickFollowUpQuestion>(current->PlayerId()));
}

}  // namespace Vesko::Logic
