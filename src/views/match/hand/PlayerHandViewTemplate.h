#pragma once
// The object tree of the hand view, built in code:
//
//   PlayerHandView (rectangle 1600 x 400, the view)
//     BgBanner        the background band (its bar is stretched to 1.2 x
//                     the view's width when the hand opens)
//       Label         the reply's prompt, in a band of its own above the cards
//     CardContainers  kContainers slots of a card each, in one row, laid out
//                     by CardCentres for the cards of the hand, off until a
//                     card is placed
//     CloseButton     top right, off until the hand is opened for browsing
//
// The view starts hidden; Init hides it anyway.

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class PlayerHandViewTemplate {
public:
  static constexpr float kWidth = 1600.0f;
  static constexpr float kHeight = 400.0f;
  static constexpr int kContainers = 9;
  // The room between two cards side by side.
  static constexpr float kGap = 24.0f;
  static constexpr float kPromptHeight = 90.0f;
  static constexpr float kPromptFontSize = 56.0f;
  // On the match screen the hand has a canvas of its own sorted at this
  // order, above the in-game canvas's layers, the fade and the game set-up's
  // (which lifts the sheet to 6), with its own raycaster: nothing drawn over
  // the column takes the clicks meant for its cards.
  static constexpr int kCanvasSortingOrder = 8;

  // The horizontal centres of count cards of that width in a row of the
  // view's width, centred: a gap apart, or closer when they would not fit
  // (never overlapping while they fit side by side).
  static std::vector<float> CardCentres(int count, float cardWidth, float rowWidth = kWidth);

  // A new tree under parent (none: outside any scene's hierarchy).
  static Engine::SceneObject* Build(Engine::SceneObject* parent = nullptr);
};

}  // namespace Vesko::View
