/*
 * Answers the choices of a viri card from the knowledge sheet, with the random generator deciding
 * among the options that remain. PickHandCard is the one method that writes to the sheet: it
 * stores its first card, and later calls draw from that stored set. The others only read, and
 * PickLocation reports a missing board or room by returning Coord::UNINITIALISED, which callers
 * have to check for.
 */
#include "game/ai/components/ViriCardPicker.h"

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/LocationDesire.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::AI {

namespace {

Data::GameCardId PickFrom(Data::GameCardSet cards, Utils::SeededRandom& rng) {
  return Data::GameCardId(cards.PickRandom(rng).Value());
}

}  // namespace

Data::GameCardId ViriCardPicker::PickHandCard(Utils::SeededRandom& rng, AIViriSheet& viriSheet,
                                              const DataStore::ViriCard* /*viriCard*/) const {
  if (viriSheet.ViriCardRevealsSet().Empty()) {
    // Reached only while nothing has been revealed. A NONE result is returned without being
    // stored, so the next call tries again.
    const Data::GameCardId card = viriSheet.ResponsesInfo().GetPonderedRandomCardToReveal(rng, viriSheet);
    if (card.Value() == Data::GameCardId::NONE) {
      QztLogger::M::LogError(kLogChannel, viriSheet.PlayerId() + " has no card to reveal");
      return card;
    }
    // Without this the set would stay empty and the next call could reveal a different card.
    viriSheet.AddCardToReveals(card);
    return card;
  }
  return PickFrom(viriSheet.ViriCardRevealsSet(), rng);
}

Data::GameCardId ViriCardPicker::PickCard(const std::string& playerId, Utils::SeededRandom& rng,
                                          const AIViriSheet& viriSheet, Data::GameCardSet categorySet) const {
  // Narrows in two steps: first to cards of the category still unknown, then to those among them
  // already shown to the player. If a step leaves nothing, the wider set from before it is used.
  const Data::GameCardSet unknown = viriSheet.GetUnknownCards().Intersection(categorySet);
  const Data::GameCardSet shown = viriSheet.ResponsesInfo().GetGivenResponses(playerId);
  // Naming a card the player has already seen from this seat gives nothing away.
  const Data::GameCardSet pool = unknown.Empty() ? categorySet : unknown;
  const Data::GameCardSet shownInPool = shown.Intersection(pool);
  return PickFrom(shownInPool.Empty() ? pool : shownInPool, rng);
}

std::string ViriCardPicker::PickPlayer(Utils::SeededRandom& /*rng*/, const AIViriSheet& viriSheet) const {
  return viriSheet.GetPlayerWithMostUnknowns();
}

Utils::Coord ViriCardPicker::PickLocation(const std::string& playerId, Utils::SeededRandom& rng,
                                          const AIViriSheet& viriSheet, const Logic::GameContext& gameContext) const {
  const Data::GameData* game = gameContext.GetGameData();
  const auto* dataStore = gameContext.GetDataStore();
  // Each link is tested before the next is followed, so a missing game, store or board id ends in
  // the error below.
  const auto board = game && dataStore && game->BoardId() ? dataStore->GetGameBoardById(*game->BoardId()) : nullptr;
  if (!board) {
    QztLogger::M::LogError(kLogChannel, playerId + " has no board to pick a room on");
    return Utils::Coord::UNINITIALISED;
  }
  // Sorted with the most desired room first; of five rooms, the draw below can take indices 0 to
  // 3.
  const LocationDesires desired = GetLocationsSortedByDesire(viriSheet, *board, gameContext);
  if (desired.empty()) {
    QztLogger::M::LogError(kLogChannel, playerId + " has no room to pick");
    return Utils::Coord::UNINITIALISED;
  }
  const auto count = static_cast<std::int32_t>(desired.size());
  // The upper bound is excluded: never the least desired room, unless it is
  // the only one (Next(0, 0) gives 0, and still draws).
  const std::int32_t index = rng.Next(0, count - 1);
  return board->GetUnoccupiedLocatorInRoom(playerId, *desired[static_cast<std::size_t>(index)].first, *game);
}

}  // namespace Vesko::AI
