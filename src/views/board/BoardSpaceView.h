#pragma once
// The view of one board square: where it stands in the world, what kind of
// square it shows and, once the board's scene is bound, its scene object.
// The object is active only while the square is shown as reachable, so an
// unmarked square can be neither seen nor hit by a tap.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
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
  // Whether the square has the CORRIDOR flag.
  bool IsCorridor() const;
  // Whether the square's area bits say ROOM.
  bool IsRoomSquare() const;
  // The name of the room that holds the square; null in corridors.
  const std::string* GetLocationName() const;

  // The square's scene object and its optional room label (null: none).
  void SetSceneObject(Engine::SceneObject* object, Engine::SceneObject* areaLabel);
  Engine::SceneObject* SceneObject() const { return m_Object.get(); }
  Engine::SceneObject* AreaLabel() const { return m_AreaLabel.get(); }
  // Shown as reachable: the object active; not: the object and its label
  // inactive. A square without an object keeps only the flag.
  void SetReachable(bool reachable);
  bool IsReachable() const { return m_Reachable; }

private:
  const GameBoard* m_Board;
  Utils::Coord m_Coord;
  Engine::Vector3 m_Position;
  Engine::Ref<Engine::SceneObject> m_Object;
  Engine::Ref<Engine::SceneObject> m_AreaLabel;
  bool m_Reachable = false;
};

}  // namespace Vesko::View
