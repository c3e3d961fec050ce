#pragma once
// The object tree of a card option, built in code and registered under
// kTemplateName, so that a template file naming that builder (the in-game
// view templates) makes card options:
//
//   SuggestionCardOptionView (rectangle 360 x 96, the option and a picture
//   that takes the pointer)
//     Picture         the card's "PickerOption" picture, left
//     Label           the card's name
//     OptionFade      a dark copy of the picture over it, off
//     Selected        the selected mark, off
//     AccusationMark  the priority mark, off
//     Hover           the hover image, off
//     HeldBy          the held-by-player badge (tinted background), off

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class SuggestionCardOptionViewTemplate {
public:
  static constexpr const char* kTemplateName = "SuggestionCardOptionView";
  static constexpr float kWidth = 360.0f;
  static constexpr float kHeight = 96.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
