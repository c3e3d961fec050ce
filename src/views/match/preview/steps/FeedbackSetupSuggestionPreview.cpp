/*
 * Holds two steps that act on the suggestion preview when they start, not when they are built. The
 * first fills the preview, then adds child steps for visibility and input and lets the parallel
 * base run them. The second passes a category on to the preview. Both do nothing to a preview that
 * has been destroyed by then.
 */
#include "views/match/preview/steps/FeedbackSetupSuggestionPreview.h"

#include <memory>
#include <utility>

#include "game/logic/GameContext.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/preview/SuggestionPreview.h"
#include "views/match/preview/SuggestionPreviewSlotView.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetInteractable;
using Feedback::Common::FeedbackViewSetVisible;

FeedbackSetupSuggestionPreview::FeedbackSetupSuggestionPreview(
    Logic::GameContext& gameContext, SuggestionPreview* suggestionPreview,
    std::map<int, Data::GameCardId> selectedCardsByCategoryIndex, std::string pickingPlayerId)
    : m_GameContext(&gameContext),
      m_SuggestionPreview(suggestionPreview),
      m_SelectedCards(std::move(selectedCardsByCategoryIndex)),
      m_PickingPlayerId(std::move(pickingPlayerId)) {}

void FeedbackSetupSuggestionPreview::OnStart() {
  if (SuggestionPreview* preview = m_SuggestionPreview.get()) {
    preview->FEEDBACK_Setup(*m_GameContext, m_SelectedCards, U::GetCardBackId(*m_GameContext, m_PickingPlayerId));
    Add(std::make_shared<FeedbackViewSetInteractable>(preview, false));
    Add(std::make_shared<FeedbackViewSetVisible>(preview, true));
    const bool companion = U::IsCompanionApp(*m_GameContext);
    const std::vector<SuggestionPreviewSlotView*> slots = preview->Slots();
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
      SuggestionPreviewSlotView* slot = slots[static_cast<std::size_t>(k)];
      // A missing slot is skipped, but k still advances, so the later slots keep their category
      // index.
      if (!slot) continue;
      const auto chosen = m_SelectedCards.find(k);
      // With only category 2 chosen, the main screen switches on slots 0 and 1 and leaves slot 2
      // as it is, while a companion phone switches on all three.
      if (chosen == m_SelectedCards.end() || chosen->second == Data::GameCardId::NONE || companion)
        Add(std::make_shared<FeedbackViewSetVisible>(slot, true));
      Add(std::make_shared<FeedbackViewSetInteractable>(slot, false));
    }
  }
  // The base start comes last because the children it is to start are only added above.
  ParallelFeedback::OnStart();
}

FeedbackSuggestionPreviewSelectCategory::FeedbackSuggestionPreviewSelectCategory(SuggestionPreview* suggestionPreview,
                                                                                 int selectedCategoryIndex)
    : m_SuggestionPreview(suggestionPreview), m_SelectedCategoryIndex(selectedCategoryIndex) {}

void FeedbackSuggestionPreviewSelectCategory::OnStart() {
  if (SuggestionPreview* preview = m_SuggestionPreview.get()) preview->FEEDBACK_SelectCategory(m_SelectedCategoryIndex);
}

}  // namespace Vesko::View
