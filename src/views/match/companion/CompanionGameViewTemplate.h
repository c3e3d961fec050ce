#pragma once
// The phone's match presenter object, built in code and registered under
// kTemplateName, so that the template file "Views/Ingame/CompanionGameView"
// (which names this builder) makes a CompanionGameView:
//
//   CompanionGameView       the presenter
//     IngameCanvas          the in-game UI canvas (layout, viri sheet and
//                           the turn views) as its UI root, with the call
//                           to look at the main screen and the notice of a
//                           phone that left over it
//     CompanionBoardCanvas  the 2D board's portrait canvas (its camera
//                           becomes the front end's): a black background,
//                           the board's frame with its aspect fitter and the
//                           board, and the token template

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class CompanionGameViewTemplate {
public:
  static constexpr const char* kTemplateName = "CompanionGameView";
  static constexpr const char* kCallToActionTerm = "CompanionApp/Text/LookAtMainScreen";
  static constexpr float kBoardReferenceWidth = 1080.0f;
  static constexpr float kBoardReferenceHeight = 1920.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
  // The two notices of a local-play match on the UI canvas: the call to
  // look at the other screen (the phone's panel or the main screen's view)
  // and the notice of a phone that left.
  static void BuildPhoneNotices(Engine::SceneObject* canvasRoot);
  static void BuildMainScreenNotices(Engine::SceneObject* canvasRoot);
};

}  // namespace Vesko::View
