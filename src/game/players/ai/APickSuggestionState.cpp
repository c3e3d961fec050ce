/*
 * Builds a computer seat's suggestion and registers it. _DetermineSuggestion evaluates the seat's
 * sheet, works out the card of the room the seat stands in and gives both to the strategy's
 * suggestion picker. SimplestSuggestion fills in when the picker or the sheet is missing, so a
 * seat without them can still take its turn.
 */
#include "game/players/ai/APickSuggestionState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionSuggest.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

namespace {

// Without a picker: the room it stands in and the first card of the other categories.
Data::GameCardSet SimplestSuggestion(const Data::GameCardDeck& deck, Data::GameCardId roomCard) {
  Data::GameCardSet suggestion;
  for (const auto& category : deck.Categories()) {
    // A room card of 0 means no room, and the room category then falls back to its lowest card
    // like the others. If the lowest cards are 1, 7 and 13, with rooms last, a room card of 15
    // gives 1, 7, 15 and a room card of 0 gives 1, 7, 13.
    if (category.Id == DataStore::ECardCategory::Room && roomCard.Value() != 0)
      suggestion = suggestion.Add(roomCard);
    else
      suggestion = suggestion.Add(category.CardSet.Lowest());
  }
  return suggestion;
}

}  // namespace

void APickSuggestionState::_Act(GameContext& gameContext) {
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionSuggest>(m_PlayerId, _DetermineSuggestion(gameContext)),
                     kLogChannel);
}

Data::GameCardSet APickSuggestionState::_DetermineSuggestion(GameContext& gameContext) const {
  M::Log(kLogChannel, "entered _DetermineSuggestion");
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  if (!game || !seat || !game->CardDeck()) return {};
  // Must precede the Pick below, which reads the sheet evaluated here.
  AIStates::EvaluateSheet(gameContext, *seat);

  // Keeps its default value when the board is unknown or the seat's square belongs to no room. The
  // picker is handed it in that case as well, so it has to cope with a suggestion made without a
  // room.
  Data::GameCardId roomCard;
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  if (dataStore && game->BoardId()) {
    if (auto board = dataStore->GetGameBoardById(*game->BoardId())) {
      // The board knows the room by its content card id while suggestions are made of the deck's
      // own ids, so the deck has to translate.
      if (const GameBoard::Location* room = board->GetBoardLocation(seat->BoardPosition()))
        roomCard = game->CardDeck()->GetGameCardIdForCardId(room->CardId);
    }
  }

  Data::GameCardSet suggestion;
  AI::ISuggestionPicker* picker = AIStates::GetSeatComponents(gameContext, m_PlayerId).SuggestionPicker;
  AI::AIViriSheet* sheet = AIStates::GetViriSheet(*seat, kLogChannel);
  if (picker && sheet) {
    suggestion = picker->Pick(rng, *sheet, roomCard);
  } else {
    M::LogWarning(kLogChannel, "player " + m_PlayerId + ": no suggestion picker or sheet, suggesting the first cards");
    suggestion = SimplestSuggestion(*game->CardDeck(), roomCard);
  }
  M::LogF(kLogChannel, "suggestion: {0}", suggestion.ToString());
  return suggestion;
}

}  // namespace Vesko::Logic
