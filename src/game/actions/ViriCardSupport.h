#pragma once
// Shared steps of the viri-card actions: a card's name for texts, the
// "every seat views the outcome" consequences, and the notes and computer
// knowledge of one seat seeing one card of a holder (or of the envelope).

#include <cstdint>
#include <string>
#include <vector>

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::View {
class ViriSheetChanges;
}

namespace Vesko::Action {

class BaseAction;

namespace ViriCardSupport {

// The card's Name; empty (logged on channel) for a value that is no single
// card of the match's deck, so a damaged message cannot stop the match.
std::string CardName(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                     std::int64_t cardId, const char* channel);
// Whether the value is a single card of the match's deck.
bool IsDeckCard(const Data::GameData& gameData, std::int64_t cardId);
// Whether holderId's hand (empty: the envelope) holds the card. Every device
// deals the same hands, so every device refuses the same false reveal.
bool HoldsCard(const Data::GameData& gameData, const std::string& holderId, std::int64_t cardId);

// The viewer learns that holderId (empty: the envelope) holds the card:
// tick notes on the viewer's sheet, recorded under (viewer, holder or
// "Envelope"), and the viewer's knowledge, which is not yet evaluated.
void ViewerLearnsCard(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                      const std::string& viewerId, const std::string& holderId, std::int64_t cardId,
                      View::ViriSheetChanges& changes);
// Eye notes on the holder's sheet that the viewer has seen the card,
// recorded under (holder, viewer).
void HolderShowsCard(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                     const std::string& holderId, const std::string& viewerId, std::int64_t cardId,
                     View::ViriSheetChanges& changes);

}  // namespace ViriCardSupport
}  // namespace Vesko::Action
