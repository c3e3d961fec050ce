#pragma once
// Sets the suggestion preview up for a pick when it starts: the slots get
// the cards chosen so far and the picking player's card back, the preview
// shows, not interactable, and every slot is made not interactable. A slot
// is switched on when its category has no chosen card (or the empty one),
// and on a companion phone always; on the main screen a slot with a chosen
// card keeps its visibility (the room slot waits for the intro card to
// land in it). Everything starts at once; a destroyed preview is left alone.

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/GameCardId.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class SuggestionPreview;

class FeedbackSetupSuggestionPreview : public Feedback::ParallelFeedback {
public:
  FeedbackSetupSuggestionPreview(Logic::GameContext& gameContext, SuggestionPreview* suggestionPreview,
                                 std::map<int, Data::GameCardId> selectedCardsByCategoryIndex,
                                 std::string pickingPlayerId);

  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  Engine::Ref<SuggestionPreview> m_SuggestionPreview;
  std::map<int, Data::GameCardId> m_SelectedCards;
  std::string m_PickingPlayerId;
};

// Selects that category in the preview when it starts, as a press on its
// slot would (the slot-selected event is raised); finished at once.
class FeedbackSuggestionPreviewSelectCategory : public Feedback::Feedback {
public:
  FeedbackSuggestionPreviewSelectCategory(SuggestionPreview* suggestionPreview, int selectedCategoryIndex);

  void OnStart() override;

private:
  Engine::Ref<SuggestionPreview> m_SuggestionPreview;
  int m_SelectedCategoryIndex;
};

}  // namespace Vesko::View
