/*
 * Tests a raw card value against the match's deck and hands, turns it into a name, and records
 * what one seat learns when a card is shown. IsDeckCard guards CardName; HoldsCard makes no such
 * check of its own. The two recording steps write notes into the caller's ViriSheetChanges, and
 * only ViewerLearnsCard also adds to a computer seat's knowledge.
 */
#include "game/actions/ViriCardSupport.h"

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/Card.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetAssistant.h"
#include "game/state/ViriSheetChanges.h"
#include "game/state/ViriSheetNotes.h"

namespace Vesko::Action::ViriCardSupport {

using QztLogger::M;

// A card value is a single set bit: 8 passes the count, while 12 has two bits and is refused. The
// sign test keeps out zero and negative values.
bool IsDeckCard(const Data::GameData& gameData, std::int64_t cardId) {
  const auto& deck = gameData.CardDeck();
  const Data::GameCardSet card(cardId);
  return deck && cardId > 0 && card.GetNumCards() == 1 && deck->CardSet().Contains(Data::GameCardId(cardId));
}

bool HoldsCard(const Data::GameData& gameData, const std::string& holderId, std::int64_t cardId) {
  const Data::GameCardId card(cardId);
  if (holderId.empty()) return gameData.Solution().Contains(card);
  const auto holder = gameData.GetPlayerById(holderId);
  return holder && holder->CardHand().Contains(card);
}

std::string CardName(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                     std::int64_t cardId, const char* channel) {
  if (!IsDeckCard(gameData, cardId)) {
    M::LogError(channel, "No card of the match's deck has the value " + std::to_string(cardId));
    return {};
  }
  try {
    const auto card = gameData.CardDeck()->GetCardByGameCardId(dataStore, Data::GameCardId(cardId));
    return card ? card->Name : std::string();
  } catch (const std::out_of_range&) {
    // A failed lookup gives the same empty name as a value outside the deck, so callers have one
    // case to handle.
    return {};
  }
}

void ViewerLearnsCard(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                      const std::string& viewerId, const std::string& holderId, std::int64_t cardId,
                      View::ViriSheetChanges& changes) {
  const Data::GameCardSet card(cardId);
  changes.AddNotes(viewerId, holderId.empty() ? Data::ViriSheetNotes::EnvelopeId : holderId,
                   Data::ViriSheetAssistant::PerformTickNotes(gameData, dataStore, viewerId, holderId, card, false));
  const auto viewer = gameData.GetPlayerById(viewerId);
  // A viewer without a computer sheet gets the notes alone.
  if (!viewer || !viewer->AIViriSheet()) return;
  auto* hand = viewer->AIViriSheet()->GetHandInfo(holderId.empty() ? AI::AIViriSheet::kEnvelopeId : holderId);
  // This only adds the fact; deductions from it wait for the sheet's next Evaluate.
  if (hand) hand->AddHas(card);
}

void HolderShowsCard(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                     const std::string& holderId, const std::string& viewerId, std::int64_t cardId,
                     View::ViriSheetChanges& changes) {
  changes.AddNotes(holderId, viewerId,
                   Data::ViriSheetAssistant::PerformEyeNotes(gameData, dataStore, holderId, viewerId,
                                                             Data::GameCardSet(cardId)));
}

}  // namespace Vesko::Action::ViriCardSupport
