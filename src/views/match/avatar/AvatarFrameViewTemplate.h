#pragma once
// The object tree of an avatar frame, built in code and registered under
// kTemplateName, so that a template file naming that builder (the in-game
// view templates) makes avatar frames:
//
//   AvatarFrameView (rectangle 160 x 210, a clear picture that takes the
//   pointer, the frame view)
//     Highlight            the selection glow around the frame, off
//     Content              what the active-player slide moves
//       Backing            (kit) a smoked plate behind the portrait
//       Frame              the frame picture (kit: the brass frame, drawn
//                          over the portrait's edge)
//       Avatar             the portrait
//       Ornament           (no kit) a strip along the frame's top
//       NameBanner         the name on a plate in the player's colour
//       ReplyIndicator     beside the portrait, off
//       KeyQuestionIndicator  the key token counter, off
//       ChosenLocation     the viri-card location badge, off
//       PlatformIcon       the cross-play icon, off
//       RevealedCard       holder of a card revealed for a viri card
//       CardFan            the dealt cards' arc over the portrait's foot
//     ArrowWrapper         above the frame, off
//       Arrow              the selection arrow
//       ArrowHovered       its hovered form, off
//
// "Kit" is the match's drawn kit (HudKit), when it loads; without it the
// frame and name plate are flat colours.
//

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class AvatarFrameViewTemplate {
public:
  static constexpr const char* kTemplateName = "AvatarFrameView";
  static constexpr float kWidth = 160.0f;
  static constexpr float kHeight = 210.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
