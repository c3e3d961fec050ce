#pragma once
// The match presenter's object, built in code and registered under
// kTemplateName, so that the presenter's template file ("Views/Ingame/
// GameView", which names this builder) makes a GameView: an object named
// "GameView" carrying the presenter, with its "BoardView" (the 3D board)
// and "RollDiceView" (the roll's view) children and, once registered, the
// in-game UI canvas (the layout and the viri sheet) as its UI root, with
// the roll view's prompt and result banners in its left column. The
// board scene's work hands it its board, camera rig and dice; the in-game
// views are found in the loaded scenes when it initialises.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class GameViewTemplate {
public:
  static constexpr const char* kTemplateName = "GameView";

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
