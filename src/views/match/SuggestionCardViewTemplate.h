#pragma once
// The object tree of the card widget, built in code and registered under
// kTemplateName, so that a template file naming that builder (the in-game
// view templates) makes card widgets:
//
//   SuggestionCardView (rectangle 220 x 320, a clear picture that takes the
//   pointer, the widget and its input handler)
//     Highlight       a warm frame behind the card, lit while hovered, off
//     FollowUpTarget  a frame behind the card in a player's colour, off
//     Back            the card back, filling the card
//     Front           the front face: the theme's card frame, filling the card
//       (SuspectTint  a suspect card's tint, made when needed)
//       Picture       the card's picture in the frame's panel
//       Corners       brackets at the corners, tinted
//       Name          the card's name along the bottom
//     CardFade        a dark overlay, off
//     FollowUpMarker  a small marker above the card, off

#include <memory>
#include <string>

namespace Engine {
struct Color;
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
}

namespace Vesko::View {

class SuggestionCardView;

class SuggestionCardViewTemplate {
public:
  static constexpr const char* kTemplateName = "SuggestionCardView";
  static constexpr float kWidth = 220.0f;
  static constexpr float kHeight = 320.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // The same tree named templateName, with the widget component that
  // addView adds to the root (a class derived from the card widget).
  static Engine::SceneObject* BuildCard(const char* templateName,
                                        SuggestionCardView* (*addView)(Engine::SceneObject* root));
  // The corners' brackets, white on clear (one sprite for every card).
  static std::shared_ptr<Engine::Sprite> CornersSprite();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();

  // Builders' pieces, shared with the trees that hold card widgets: a child
  // stretched over its parent, grown by the margin on every side; a picture
  // of one colour that lets the pointer through.
  static Engine::SceneObject* AddFilling(Engine::SceneObject* parent, const std::string& name, float margin = 0.0f);
  static Engine::UI::Image* AddPicture(Engine::SceneObject* object, const Engine::Color& color);
};

}  // namespace Vesko::View
