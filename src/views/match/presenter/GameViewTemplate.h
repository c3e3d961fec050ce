#pragma once
// The match presenter's object, built in code and registered under
// kTemplateName, so that the presenter's template file ("Views/Ingame/
// GameView", which names this builder) makes a GameView: an object named
// "GameView" carrying the presenter, with its "BoardView" (the 3D board)
// and "RollDiceView" (the roll's view) children and, once registered, the
// in-game UI canvas (the layout and the viri sheet) as its UI root, with
// the roll view's prompt and result banners in its left column and, over
// it all, the board's cursor for the keys and the gamepad. The
// board scene's work hands it its board, camera rig and dice; the in-game
// views are found in the loaded scenes when it initialises.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class VeskoVirtualCursor;

class GameViewTemplate {
public:
  static constexpr const char* kTemplateName = "GameView";
  // The cursor's ring, in canvas units.
  static constexpr float kCursorSize = 96.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
  // The board cursor on a layer over the whole canvas, its ring and the
  // glow it becomes over a lit square hidden until the board enables it.
  static VeskoVirtualCursor* BuildBoardCursor(Engine::SceneObject* canvasRoot);
};

}  // namespace Vesko::View
