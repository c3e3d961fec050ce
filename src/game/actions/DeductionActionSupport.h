#pragma once
// Shared steps of the suggestion, reply and key-question actions: walking
// the seats in order of play, looking up the board and a seat's room, and
// re-evaluating a seat's knowledge sheet.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vesko {
class GameBoard;
}
namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Action::DeductionSupport {

using PlayerPtr = std::shared_ptr<Data::PlayerData>;

// The seats in order of play starting with the seat of startPlayerId (the
// whole order, wrapping); seat order when the match has no play order yet.
std::vector<PlayerPtr> SeatsInPlayOrderFrom(const Data::GameData& gameData, const std::string& startPlayerId);
// Occupied seats in seat order.
std::vector<PlayerPtr> SeatsInSeatOrder(const Data::GameData& gameData);
// The match's board; null (logged on channel) without one.
std::shared_ptr<GameBoard> MatchBoard(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                      const char* channel);
// The seat's knowledge sheet evaluated with its strategy; nothing without a sheet.
void EvaluateKnowledge(const Data::GameData& gameData, Data::PlayerData& player);

}  // namespace Vesko::Action::DeductionSupport
