#pragma once
// The rooms of a board in the order a seat wants to suggest in them: the
// desire list of the room category of its sheet, each room card mapped to
// its board location by the card's name. Shared by the pickers that choose
// where a seat goes.

#include <utility>
#include <vector>

#include "game/board/GameBoard.h"
#include "game/utils/Coord.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::AI {

class AIViriSheet;

using LocationDesires = std::vector<std::pair<const GameBoard::Location*, float>>;

// Most desired first; equal desires keep deck order. A room card that names
// no room of the board is logged and left out.
LocationDesires GetLocationsSortedByDesire(const AIViriSheet& viriSheet, const GameBoard& board,
                                           const Logic::GameContext& gameContext);

// The reachable square nearest to a door square of the room (Euclidean,
// truncated), ties to the smaller square; nothing without a reachable
// square or a door. distance receives the pair's distance.
bool NearestSquareToDoors(const std::vector<Utils::Coord>& reachable, const GameBoard::Location& room,
                          Utils::Coord& square, int& distance);

}  // namespace Vesko::AI
