/*
 * Reuses the suggestion card's tree builder and passes it a callback that puts a SolutionCardView
 * on the root, so both kinds of card share one layout.
 */
#include "views/match/SolutionCardViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "views/match/SolutionCardView.h"
#include "views/match/SuggestionCardViewTemplate.h"

namespace Vesko::View {

Engine::SceneObject* SolutionCardViewTemplate::Build() {
  return SuggestionCardViewTemplate::BuildCard(kTemplateName, [](Engine::SceneObject* root) -> SuggestionCardView* {
    return root->AddComponent<SolutionCardView>();
  });
}

// Hands over the function only; no tree is built here.
void SolutionCardViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
