#pragma once
// Seat helpers of the game's static helper U: what colour, name and
// cosmetics a seat shows, who comes next in turn order, where a seat stands
// and whether a match goes on. A player id that names no seat gets the
// neutral answer (white, no name, null), never an exception.

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "game/board/GameBoard.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::U {

// [SECTION] Looks and names

// The colour of the seat's suspect; white when the seat or its suspect record is missing.
Engine::Color GetPlayerColorForPlayerId(const Logic::GameContext& context, const std::string& playerId);
Engine::Color GetPlayerMarkerColorForPlayerId(const Logic::GameContext& context, const std::string& playerId);
// The suspect record's name in the current language; nothing without a record.
std::optional<std::string> GetLocalizedSuspectNameForPlayerId(const Logic::GameContext& context,
                                                               const std::string& playerId);
// "<color=#RRGGBB><b>" + the seat's localised name + "</b></color>"; empty
// (logged) for a player id that names no seat.
std::string GetColorizedPlayerName(const Logic::GameContext& context, const std::string& playerId);
std::string GetColorizedPlayerName(const Logic::GameContext& context, const Data::PlayerData& playerData);

// This device's equipped item for its own seat, the seat's choice for any
// other; the base item when that is empty.
std::string GetCardBackId(const Logic::GameContext& context, const std::string& playerId);
std::string GetDiceSkinId(const Logic::GameContext& context, const std::string& playerId);

// [SECTION] Turns and positions

// Whether this device presents the seat as a human.
bool IsHumanFeedbackType(const Logic::GameContext& context, const std::string& playerId);
// The seat after the given one in turn order; a seat outside the order
// gives the first seat in turn order. Null (logged) without a play order.
std::shared_ptr<Data::PlayerData> GetNextPlayerIndex(const Data::PlayerData& player,
                                                     const Logic::GameContext& context);
// The square of the match board the seat stands on; null when the seat, the
// board or the square is missing.
const GameBoard::GameBoardSpace* GetCurrentGameBoardSpaceForPlayerId(const Logic::GameContext& context,
                                                                      const std::string& playerId);
// Single player ends after this device's own wrong accusation; every other
// kind of match goes on.
bool GameShouldContinue(const Data::GameData& gameData, const LocalGameData& localGameData);

}  // namespace Vesko::U
