#pragma once
// The pieces the actions' self-checks are made of. Each answers with an
// empty text when it holds, else why not, worded for a log line; a check
// returns the first problem its pieces find.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/EnumInfo.h"
#include "game/players/EPlayerState.h"
#include "game/state/EPhase.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class DiceConfig;
class VeskoDataStore;
}

namespace Vesko::Action {

class BaseAction;
struct CheckScope;

namespace Checks {

// [SECTION] Where the action comes from
// Set only by another action's Do: refused as a root.
std::string MadeByAnotherAction(const CheckScope& scope);
// Where the action is made (its Do fills in what it decides), fields that
// Do derives are not set yet; a check reads them only when this is true.
bool FieldsRecorded(const CheckScope& scope);
// Never travels: its fields are not written, so a received or saved copy
// is empty.
std::string MadeHere(const CheckScope& scope);

// [SECTION] The match
// A value its enum names (a peer may send any number).
template <class E>
std::string Known(E value, const char* what) {
  if (Engine::Json::EnumName(value)) return {};
  return std::string("no such ") + what + ": " + std::to_string(static_cast<int>(value));
}
std::string InPhase(const Data::GameData& gameData, Data::EPhase phase);
// A viri card is being played (from its draw until the flow is left).
std::string InViriCardFlow(const Data::GameData& gameData);

// [SECTION] Seats
std::string SeatExists(const Data::GameData& gameData, const std::string& playerId, const char* what = "player");
// The seat exists and its logic state is one of states.
std::string SeatInState(const Data::GameData& gameData, const std::string& playerId,
                        std::initializer_list<Players::EPlayerState> states);
// The seat exists and its turn is on.
std::string IsTurnSeat(const Data::GameData& gameData, const std::string& playerId);
// A seat index, or -1 when noneAllowed.
std::string LobbyIndex(const Data::GameData& gameData, int index, bool noneAllowed);

// [SECTION] Cards
// A non-empty set of cards of the match's deck.
std::string InsideDeck(const Data::GameData& gameData, Data::GameCardSet cards, const char* what);
// One card of the match's deck.
std::string DeckCard(const Data::GameData& gameData, Data::GameCardSet card, const char* what);
// A suggestion or accusation: cards of the deck, one of each category.
std::string SuggestionSet(const Data::GameData& gameData, Data::GameCardSet cards, const char* what);
// One card of the seat's hand.
std::string CardInHand(const Data::GameData& gameData, const std::string& playerId, Data::GameCardSet card,
                       const char* what);

// [SECTION] Moves and dice
// The dice configuration of the match's mode; null without one.
std::shared_ptr<DataStore::DiceConfig> ModeDiceConfig(const Data::GameData& gameData,
                                                      const DataStore::VeskoDataStore& dataStore);
// Each value a face of a distinct die of the mode's dice.
std::string DiceFaces(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                      const std::vector<std::int32_t>& values);

// [SECTION] Deduction
// A refutation: the suggester a seat other than the refuter, the
// suggestion cards of the deck, the reply one card of the deck in the
// suggestion and in the refuter's hand.
std::string Reply(const Data::GameData& gameData, const std::string& refuterId, const std::string& suggesterId,
                  Data::GameCardSet suggestion, Data::GameCardSet response);
// A key question: the target another seat, the asker with a coin to pay.
std::string KeyQuestionSeats(const Data::GameData& gameData, const std::string& askerId, const std::string& targetId);

}  // namespace Checks
}  // namespace Vesko::Action
