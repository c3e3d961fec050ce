#pragma once
// The in-game UI canvas over the board, built in code and registered under
// kTemplateName:
//
//   IngameCanvas          canvas scaled from 3840 x 2160 by its height, its
//                         raycaster and the UI root view
//     SafeArea            the panel fitted into the screen's safe area
//       IngameLayout      the three containers over the board
//         Header, Left    the containers of the turn views
//         Right           the viri sheet's column, holding the sheet
//
// The match presenter initialises the root view, which sets the layout up
// for the match; the sheet is one of the in-game views the presenter finds
// and initialises. The containers start as the wide screens' layout; the
// layout's Init applies the template of the screen's aspect class.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class IngameCanvasTemplate {
public:
  static constexpr const char* kTemplateName = "IngameCanvas";
  static constexpr float kReferenceWidth = 3840.0f;
  static constexpr float kReferenceHeight = 2160.0f;

  // A new tree (outside any scene, active); the caller owns it. The viri
  // sheet comes from its registered template (none when it is not
  // registered).
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
