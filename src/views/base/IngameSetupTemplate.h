#pragma once
// The match's set-up as the players see it, built in code into the in-game
// canvas's root so that the match presenter finds the three set-up views
// among the loaded scenes and initialises them (each starts hidden until
// the set-up's start shows it). One layer over the whole screen, with a
// canvas of its own that draws above the screen fade:
//
//   GameSetupLayer (canvas)
//     ClassicGameModeSetupView    the deal: three piles slide up from below
//                                 the screen to the left of the middle, the
//                                 envelope in from the right; the dealt cards
//                                 fly to the turn-order strip's frames; the
//                                 hand fans out along an arc below the middle
//     VariantGameModeSetupView    the key tokens: up from below to the
//                                 middle, spread along an arc, then to the
//                                 frames
//     ViriCardsGameModeSetupView  the viri cards: down from above to the
//                                 middle, shuffled, then out below
//
// Sizes in the canvas's reference units (3840 x 2160), from the middle.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class IngameSetupTemplate {
public:
  // The cards on the table and the presented hand, as the card template's size.
  static constexpr float kCardScale = 1.5f;
  static constexpr float kViriCardScale = 1.2f;
  static constexpr float kKeyTokenSize = 150.0f;
  static constexpr float kEnvelopeWidth = 620.0f;
  static constexpr float kEnvelopeHeight = 380.0f;
  // The piles' middles along the table, and the envelope's place beside them.
  static constexpr float kPileXs[3] = {-1200.0f, -600.0f, 0.0f};
  static constexpr float kEnvelopeX = 800.0f;
  // Below (or above) the screen's edge: where the pieces come from and go.
  static constexpr float kOffScreen = 1500.0f;

  // Builds the layer and its views into the canvas's root; the turn-order
  // strip (PlayerOrderView) found under it is the one the deal goes to.
  static void BuildInto(Engine::SceneObject* root);
};

}  // namespace Vesko::View
