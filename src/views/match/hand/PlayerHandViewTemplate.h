#pragma once
// The object tree of the hand view, built in code:
//
//   PlayerHandView (rectangle 1600 x 400, the view)
//     BgBanner        the background band (its bar is stretched to 1.2 x
//                     the view's width when the hand opens), with a label
//     CardContainers  kContainers slots of a card each, in one row, kSpacing
//                     apart, off until a card is placed
//     CloseButton     top right, off until the hand is opened for browsing
//
// The view starts hidden; Init hides it anyway.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class PlayerHandViewTemplate {
public:
  static constexpr float kWidth = 1600.0f;
  static constexpr float kHeight = 400.0f;
  static constexpr int kContainers = 9;
  static constexpr float kSpacing = 170.0f;

  // A new tree under parent (none: outside any scene's hierarchy).
  static Engine::SceneObject* Build(Engine::SceneObject* parent = nullptr);
};

}  // namespace Vesko::View
