/*
 * Resolves a drawn viri card once the base class has seen all seats arrive. A location card
 * becomes one move action. Other cards are resolved from the picks in the game history: one action
 * carrying them all, or one action per seat that hands its pick to the next player. The card's
 * type is tested before its target, so a location card's target plays no part.
 */
#include "game/players/common/WaitForAllPlayersToChooseLocationOrCardForViriCardState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/M.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/content/ViriCard.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"

namespace Vesko::Logic {

namespace {

constexpr const char* kChannel = "WaitForAllPlayersToChooseLocationOrCardForViriCardState";

using Pick = std::pair<std::string, std::int64_t>;

// The current turn's picks, newest first; a seat that somehow picked twice
// keeps its newest pick.
std::vector<Pick> CollectPicks(const Data::GameData& game) {
  std::vector<Pick> picks;
  const auto filter = ActionTypeFilter::Of<Action::ActionCardPickedToRevealForViriCard>();
  for (const auto& found : game.GameHistory().FindActions(*filter)) {
    auto pick = std::dynamic_pointer_cast<Action::ActionCardPickedToRevealForViriCard>(found);
    if (!pick) continue;
    // The first pick met for a player is the one kept, so the result depends on the history's
    // order. With A:7, B:3, A:5 found in that order, the list becomes A:7, B:3.
    bool known = false;
    for (const auto& p : picks) known = known || p.first == pick->PlayerId();
    if (!known) picks.emplace_back(pick->PlayerId(), pick->CardId());
  }
  return picks;
}

}  // namespace

int WaitForAllPlayersToChooseLocationOrCardForViriCardState::GetStateIndex() const {
  return StateSlot(Players::EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard);
}

void WaitForAllPlayersToChooseLocationOrCardForViriCardState::_Resolve(GameContext& gameContext) {
  // Not checked for null here: the base's Update returns early without game data and calls this in
  // the same pass.
  const Data::GameData* game = gameContext.GetGameData();
  const auto& card = game->LatestViriCard();
  if (!card) {
    QztLogger::M::LogError(kChannel, "No viri card to resolve for " + m_PlayerId);
    return;
  }
  if (card->Type == DataStore::EViriCardType::LocationChoice) {
    RegisterSeatAction(gameContext, std::make_shared<Action::ActionMovePlayersToLocationPickedForViriCard>(), kChannel);
    return;
  }
  const std::vector<Pick> picks = CollectPicks(*game);
  if (card->Target == DataStore::EViriCardTarget::AllPlayers) {
    RegisterSeatAction(gameContext, std::make_shared<Action::ActionShowCardsForViriCard>(picks), kChannel);
    return;
  }
  // With any other target nothing is registered, although the base's Update still reports the seat
  // done.
  if (card->Target != DataStore::EViriCardTarget::AllPlayersToLeftPlayer) return;
  const int numSeats = game->GetNumPlayers(true);
  for (int i = 0; i < numSeats; ++i) {
    auto seat = game->GetPlayerByIndex(i);
    if (!seat) continue;
    // Points into picks, which stays unchanged for the whole loop.
    const Pick* pick = nullptr;
    for (const auto& p : picks)
      if (p.first == seat->PlayerId()) pick = &p;
    // A seat without a pick has nothing to show; showing a made-up card would corrupt every sheet.
    if (!pick) {
      QztLogger::M::LogWarning(kChannel, "No card picked by " + seat->PlayerId() + " this turn");
      continue;
    }
    // If A picked card 7 and B comes next, the action carries B, card 7, A and B again. A seat
    // with no next player is skipped.
    auto next = U::GetNextPlayerIndex(*seat, gameContext);
    if (!next) continue;
    RegisterSeatAction(gameContext,
                       std::make_shared<Action::ActionShowCardForViriCard>(next->PlayerId(), pick->second,
                                                                           seat->PlayerId(), next->PlayerId()),
                       kChannel);
  }
}

}  // namespace Vesko::Logic
