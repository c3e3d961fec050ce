#include "game/players/common/DecideOnPostWrongAccusationFlowState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"

namespace Vesko::Logic {

namespace {
constexpr const char* kChannel = "DecideOnPostWrongAccusationFlowState";
}

int DecideOnPostWrongAccusationFlowState::GetStateIndex() const {
  return StateSlot(Players::EPlayerState::DecideOnPostWrongAccusationFlow);
}

bool DecideOnPostWrongAccusationFlowState::Update(GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  if (!game) {
    QztLogger::M::LogError(kChannel, "No game data for " + m_PlayerId);
    return true;
  }
  // Without local data no player of this device accused: the match goes on.
  const LocalGameData* local = gameContext.GetLocalGameData();
  if (local && !U::GameShouldContinue(*game, *local)) {
    RegisterSeatAction(gameContext, std::make_shared<Action::ActionEndGame>(), kChannel);
    return true;
  }
  // The other seats are asked to confirm first, and this seat is ready last:
  // the master ends the turn once every seat is ready, and each of these is a
  // message of its own, so a master that saw this seat ready before the
  // confirmations would end the turn between them and refuse them as no
  // longer the turn's.
  if (game->GameType() != Data::EGameType::LocalPlay) {
    const int numSeats = game->GetNumPlayers(true);
    for (int i = 0; i < numSeats; ++i) {
      auto seat = game->GetPlayerByIndex(i);
      if (!seat || seat->PlayerId() == m_PlayerId) continue;
      RegisterSeatAction(gameContext, std::make_shared<Action::ActionSetPlayerState_ConfirmReady>(seat->PlayerId()),
                         kChannel);
    }
  }
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::Idle),
                     kChannel);
  return true;
}

}  // namespace Vesko::Logic
