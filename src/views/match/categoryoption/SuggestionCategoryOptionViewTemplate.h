#pragma once
// The object tree of the category button, built in code and registered
// under kTemplateName; registering also installs the options' creator, so
// that the pickers make their category options from this template:
//
//   SuggestionCategoryOptionView (rectangle 300 x 96, the button's dark
//   plate, the button and the view)
//     Highlight  a warm frame behind the plate, pulsing while on
//     Icon       the category's icon on the left
//     Name       the category's name

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class SuggestionCategoryOptionViewTemplate {
public:
  static constexpr const char* kTemplateName = "SuggestionCategoryOptionView";
  static constexpr float kWidth = 300.0f;
  static constexpr float kHeight = 96.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it) and installs
  // the creator of category options.
  static void Register();
};

}  // namespace Vesko::View
