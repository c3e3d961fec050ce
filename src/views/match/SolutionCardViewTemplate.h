#pragma once
// The object tree of a solution card: the card widget's tree (see
// SuggestionCardViewTemplate) with a SolutionCardView as its widget,
// registered under kTemplateName.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class SolutionCardViewTemplate {
public:
  static constexpr const char* kTemplateName = "SolutionCardView";
  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
