#pragma once
// The match presenter's object, built in code and registered under
// kTemplateName, so that the presenter's template file ("Views/Ingame/
// GameView", which names this builder) makes a GameView:
//
//   GameView                 the presenter
//     BoardView              the 3D board
//     RollDiceView           the roll's view
//     UIRoot                 the in-game UI canvas over the board (the
//                            presenter's UI root, on the UI camera once
//                            initialised) with its scaler and raycaster
//       IngameLayout         fills the canvas; its three containers:
//         Header             across the top (the turn-order strip)
//         Left               the turn views' column
//         Right              the viri sheet's column
//
// and a copy of each registered template of kChildTemplates in its
// container (a program or test without that template presents without the
// view). The containers' anchors here are a fallback: the layout applies
// its aspect class's placements when it initialises. The board scene's
// work hands the presenter its board, camera rig and dice; the in-game
// views are found in the loaded scenes when it initialises.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class GameViewTemplate {
public:
  static constexpr const char* kTemplateName = "GameView";
  static constexpr const char* kUIRootName = "UIRoot";
  static constexpr const char* kLayoutName = "IngameLayout";
  static constexpr const char* kHeaderName = "Header";
  static constexpr const char* kLeftName = "Left";
  static constexpr const char* kRightName = "Right";

  // An in-game view made from a template of its own, and the layout
  // container it goes into.
  struct ChildTemplate {
    const char* templateName;
    const char* containerName;
  };
  static constexpr ChildTemplate kChildTemplates[] = {{"ViriSheetView", kRightName}};

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
