#pragma once
// The views of the in-game screen, built in code into the in-game canvas so
// that the match presenter finds them among the loaded scenes and
// initialises them (each starts hidden until a step shows it):
//
//   canvas root
//     Vignette                     first child: the darkened edges and the
//                                  full vignette, under everything else
//     SafeArea/IngameLayout
//       Header   PlayerOrderView   the turn-order strip of avatar frames
//       Left     PlayerInteractionView, RequestView, ReplyView   an exchange
//                TurnStatusBannerView, StartTurnView, TurnEndOptionsView,
//                ConfirmReadyView, AccusationOutcomeView,
//                PostWrongAccusationView    the turn's banners and prompts
//       Right    (the viri sheet)
//     FadeEffect                   the full-screen colour fade
//     PlayerScoreView              the score sheet, drawn for 1920 x 1080
//     CompareViriSheetView         the comparison of sheets, likewise
//
// Sizes are in the canvas's reference units (3840 x 2160); the trees drawn
// for 1920 x 1080 sit in a layer of that size scaled by two. The banners,
// buttons, plates, vignettes and outcome stamps are the match's drawn kit
// (HudKit), sliced to their sizes; without it, pictures painted in code.

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class IngameHudTemplate {
public:
  struct Containers {
    // The canvas's root object, parent of the full-screen layers.
    Engine::SceneObject* root = nullptr;
    Engine::UI::RectTransform* header = nullptr;
    Engine::UI::RectTransform* left = nullptr;
    Engine::UI::RectTransform* right = nullptr;
  };

  // The turn-order strip's frames are drawn at one and a half times their template size.
  static constexpr float kFrameScale = 1.5f;
  // The Ready button: its distance from the column's right edge, and the
  // share of the column's height it stands higher while the sheet is open
  // for writing (above the request strip's cards).
  static constexpr float kReadyMargin = 60.0f;
  static constexpr float kReadyLift = 0.32f;
  static constexpr const char* kEndTurnTerm = "Buttons/Button/EndTurn";
  static constexpr const char* kAccuseTerm = "Buttons/Button/Accuse";
  static constexpr const char* kReadyTerm = "Buttons/Button/Ready";

  // Builds every view into the containers; a missing container or root
  // leaves out the views that go there.
  static void BuildInto(const Containers& containers);
};

}  // namespace Vesko::View
