#pragma once
// The board scene's doors and secret-passage sound players, set up when the
// board loads and cleaned up with it: every door trigger under the board's
// root is given the match and the board's corridor squares, and every
// passage sound player the match theme's sounds and a place in the board
// view (by room name), where the move presentation arms it.

namespace Engine {
class Transform;
}
namespace Vesko {
class GameBoard;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class BoardView;

class BoardDoors {
public:
  // The board view must hold the loaded board's square views; they outlive
  // the doors' discovery.
  static void Init(Engine::Transform& boardRoot, Logic::GameContext& gameContext, const GameBoard& board,
                   BoardView& boardView);
  static void Cleanup(Engine::Transform& boardRoot, Logic::GameContext& gameContext);
};

}  // namespace Vesko::View
