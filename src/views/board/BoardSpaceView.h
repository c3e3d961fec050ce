#pragma once
// The view of one board square: where it stands in the world and what kind
// of square it shows.

#include "engine/math/MathTypes.h"
#include "game/utils/Coord.h"

namespace Vesko {
class GameBoard;
}

namespace Vesko::View {

class BoardSpaceView {
public:
  // The board outlives its views (boards live as long as the content).
  BoardSpaceView(const GameBoard& board, Utils::Coord coord, const Engine::Vector3& position);

  Utils::Coord GetCoord() const { return m_Coord; }
  // The square's centre on the board's floor, in world space.
  const Engine::Vector3& GetPosition() const { return m_Position; }
  void SetPosition(const Engine::Vector3& position) { m_Position = position; }
  // Whether the square has the DOOR flag.
  bool IsDoor() const;

private:
  const GameBoard* m_Board;
  Utils::Coord m_Coord;
  Engine::Vector3 m_Position;
};

}  // namespace Vesko::View
