#pragma once
// What the suggestion and accusation pickers ask of the companion phone's
// horizontal card row: the steps that show it with a category's cards, that
// switch it to another category (in its final state within the frame, the
// card picked before emphasised again) and that empty it, and the event it
// raises when a card becomes the emphasised one (null when it is cleared).

#include "engine/runtime/Event.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"

namespace Vesko::View {

class BaseView;
class SuggestionCardView;

class IPickerCardRow {
public:
  IPickerCardRow() = default;
  // A copy (a widget made from a template) starts without listeners.
  IPickerCardRow(const IPickerCardRow& /*other*/) {}
  IPickerCardRow& operator=(const IPickerCardRow& /*other*/) { return *this; }
  virtual ~IPickerCardRow() = default;

  virtual Feedback::FeedbackPtr CreateShowFeedback(DataStore::ECardCategory initialCategory,
                                                   Data::GameCardSet cardsToLock) = 0;
  virtual Feedback::FeedbackPtr CreateChangeCategoryFeedback(DataStore::ECardCategory newCategory,
                                                             Data::GameCardSet cardsToLock,
                                                             Data::GameCardId previouslySelectedId) = 0;
  virtual Feedback::FeedbackPtr CreateResetFeedback() = 0;
  // The row as a view (interactability).
  virtual BaseView* AsView() = 0;

  Engine::Event<SuggestionCardView*> OnNewCardHovered;
};

}  // namespace Vesko::View
