#pragma once
// A companion 2D board object laid out in code the way the authored ones
// are: a square view per square, "RoomHighlight" with the darkening,
// outline (with its RoomInputHandler) and glow images per room, "Labels"
// with a label per room (its highlight first, an animation) and the
// per-mode placements on the root. With drawn set, the parts get sizes and
// colours so that a picture shows them: squares kTile apart around the
// board's middle, each room's images over its squares' bounds.

#include <vector>

#include "engine/math/MathTypes.h"
#include "views/board/companion/CompanionBoardThemeData.h"

namespace Engine {
class SceneObject;
}
namespace Vesko {
class GameBoard;
}

namespace CompanionBoardTesting {

constexpr float kTile = 10.0f;

Engine::SceneObject* BuildBoardObject(const Vesko::GameBoard& board,
                                      std::vector<Vesko::CompanionBoardThemeData::Adjustment> adjustments,
                                      bool drawn = false);
// Hide, Overview and Edit at three places.
std::vector<Vesko::CompanionBoardThemeData::Adjustment> AllModes();

// The built content's resource system, with the 2D board's components
// registered, for loading what the game loads; reset when it goes.
class BuiltResources {
public:
  BuiltResources();
  ~BuiltResources();
  BuiltResources(const BuiltResources&) = delete;
  BuiltResources& operator=(const BuiltResources&) = delete;
  // False when the built content has no resource settings.
  bool Ready() const { return m_Ready; }

private:
  bool m_Ready = false;
};

}  // namespace CompanionBoardTesting
