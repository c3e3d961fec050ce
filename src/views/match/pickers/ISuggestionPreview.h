#pragma once
// What the suggestion and accusation pickers ask of the suggestion preview
// above their options: one slot per card category, each empty or showing the
// card picked for it. The preview builds the steps; the pickers play them
// (the set-up and category selection in their opening sequence, card flips
// and the room card's flight on their own step container or the match's).
// Pressing a slot raises SlotSelectedEvent with the slot's category index,
// and so does selecting a category through the preview's select step.

#include <map>
#include <string>

#include "engine/runtime/Event.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class BaseView;
class SuggestionCardView;

class ISuggestionPreview {
public:
  // Category index to the card picked for it (0: none yet).
  using SelectedCards = std::map<int, Data::GameCardId>;

  ISuggestionPreview() = default;
  // A copy (a widget made from a template) starts without listeners.
  ISuggestionPreview(const ISuggestionPreview& /*other*/) {}
  ISuggestionPreview& operator=(const ISuggestionPreview& /*other*/) { return *this; }
  virtual ~ISuggestionPreview() = default;

  // Sets the slots up with the cards and the picking player's card back,
  // makes the preview visible and not interactable, switches on each slot
  // without a card (on a companion phone every slot) and makes every slot
  // not interactable; all at once when it starts.
  virtual Feedback::FeedbackPtr CreateSetupFeedback(Logic::GameContext& gameContext,
                                                    const SelectedCards& selectedCardsByCategoryIndex,
                                                    const std::string& pickingPlayerId) = 0;
  // Raises the slot of that category and raises SlotSelectedEvent with it.
  virtual Feedback::FeedbackPtr CreateSelectCategoryFeedback(int selectedCategoryIndex) = 0;
  // The slot turns over to show the card (the empty card: the placeholder).
  virtual Feedback::FeedbackPtr CreateUpdateCardFeedback(int slotIndex, Data::GameCardId card,
                                                         const std::string& cardBackId) = 0;
  // The room intro card flies into the room slot, and leaves it again.
  virtual Feedback::FeedbackPtr CreateRoomCardIntroFeedback(SuggestionCardView* roomIntroCard) = 0;
  virtual Feedback::FeedbackPtr CreateRoomCardExitFeedback(SuggestionCardView* roomIntroCard) = 0;

  virtual int SlotCount() const = 0;
  // The slot's view (visibility and interactability), null outside 0 to
  // SlotCount() - 1.
  virtual BaseView* SlotView(int slotIndex) = 0;
  // The preview as a view (visibility and interactability).
  virtual BaseView* AsView() = 0;

  Engine::Event<int> SlotSelectedEvent;
};

}  // namespace Vesko::View
