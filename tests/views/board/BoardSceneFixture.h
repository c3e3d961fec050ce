#pragma once
// A board scene built in code over a board model, laid out the way the
// authored board scenes are: "ROOT_board" with its rooms ("room_<name>")
// and their roofs, the board data with one object per square
// (BoardSpaceObject, a collider on "WalkPath"), "RoomsHighlights" with one
// entry per room (darkening, highlight with its pick collider on
// "Default", hover) and "Exterior", "LabelLocators", "TokenLocators" (one
// object per room with six spots), "SecretPassageLocators" and
// "GridOverlay", and a camera straight above the board. Tests bind the view
// through BindBoardView, which finds the scene's pieces by their root names
// as the presenter does, so a loaded board scene can stand in for the
// drawn one.

#include <memory>
#include <string>

#include "game/logic/GameContext.h"
#include "game/state/EGameMode.h"

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "game/utils/Coord.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine
namespace Vesko {
class GameBoard;
}
namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::View {
class BoardView;
}

namespace BoardSceneTesting {

struct BoardScene {
  Vesko::View::BoardView* view = nullptr;
  Engine::SceneObject* boardRoot = nullptr;
  Engine::SceneObject* boardData = nullptr;
  Engine::SceneObject* grid = nullptr;
  Engine::Camera* camera = nullptr;
};

struct BoardSceneOptions {
  // Flat coloured boxes under squares and highlights, for pictures.
  bool meshes = false;
  // The camera's height above the board's middle.
  float cameraHeight = 14.0f;
};

// Names "WalkPath" (and what the board physics installs), then builds the
// scene; the view is loaded with the board (no navigation mesh) but not
// bound yet.
BoardScene BuildDrawnBoardScene(const Vesko::GameBoard& board, const BoardSceneOptions& options = {});
// Hands the view the scene's roots, found by name, and binds the squares.
void BindBoardView(BoardScene& scene);
// The screen point (pixels) of a world point through the scene's camera.
Engine::Vector2 ScreenPointOf(const BoardScene& scene, const Engine::Vector3& world);

// One player's move choice shown on the view: a match of that mode with
// the player on the square and the allowance, the view initialised with it
// and the squares the roll reaches lit (withRoll false: no map, every room).
// Keep it while the view is initialised: the view holds its context.
struct MoveChoice {
  std::shared_ptr<Vesko::Data::GameData> game;
  std::shared_ptr<Vesko::Data::PlayerData> player;
  std::unique_ptr<Vesko::Logic::GameContext> context;
};
MoveChoice ShowMoveChoice(Vesko::View::BoardView& view, const Vesko::GameBoard& board, Vesko::Data::EGameMode mode,
                          Vesko::Utils::Coord at, int allowance, bool withRoll = true);

// Colours of the pictures' pieces.
inline const Engine::Color kCorridorColour(0.75f, 0.7f, 0.55f, 1.0f);
inline const Engine::Color kHighlightColour(0.95f, 0.85f, 0.3f, 1.0f);
inline const Engine::Color kDarkenColour(0.12f, 0.12f, 0.16f, 1.0f);

}  // namespace BoardSceneTesting
