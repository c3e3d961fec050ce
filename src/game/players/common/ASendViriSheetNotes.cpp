/*
 * Sends a seat's notes for the comparison and finishes on its first Update, whether or not there
 * were notes to send.
 */
#include "game/players/common/ASendViriSheetNotes.h"

#include "game/logic/GameContext.h"
#include "game/players/common/ComparisonNotes.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayers.h"

namespace Vesko::Logic {

int ASendViriSheetNotes::GetStateIndex() const { return StateSlot(Players::EPlayerState::SendViriSheetNotes); }

bool ASendViriSheetNotes::Update(GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  // A simulation uses computer notes even for a human's seat. With no game the computer path is
  // taken as well, which yields null, so nothing is registered.
  const bool humansSeat = game && game->GameType() != Data::EGameType::Simulation &&
                          U::IsHumanFeedbackType(gameContext, m_PlayerId);
  SendComparisonNotes(gameContext, m_PlayerId,
                      humansSeat ? MergedComparisonNotes(gameContext, m_PlayerId)
                                 : ComputerComparisonNotes(gameContext, m_PlayerId));
  return true;
}

}  // namespace Vesko::Logic
