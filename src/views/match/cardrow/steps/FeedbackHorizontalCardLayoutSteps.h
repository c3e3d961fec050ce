#pragma once
// The steps of the horizontal card row: resetting it, emphasising a card
// and switching it to another category. Each acts only while the row still
// exists.

#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"

namespace Vesko::View {
class HorizontalCardLayout;
}

namespace Vesko::Feedback {

// End: the row's ResetView.
class FeedbackResetHorizontalCardLayout : public Feedback {
public:
  explicit FeedbackResetHorizontalCardLayout(View::HorizontalCardLayout* horizontalCardLayout)
      : m_Layout(horizontalCardLayout) {}
  void OnEnd() override;

private:
  Engine::Ref<View::HorizontalCardLayout> m_Layout;
};

// End: emphasises the card with that id, without selecting it.
class FeedbackHighlightCardInViriCardPicker : public Feedback {
public:
  FeedbackHighlightCardInViriCardPicker(View::HorizontalCardLayout* horizontalCardLayout, Data::GameCardId idToHighlight)
      : m_Layout(horizontalCardLayout), m_IdToHighlight(idToHighlight) {}
  void OnEnd() override;

private:
  Engine::Ref<View::HorizontalCardLayout> m_Layout;
  Data::GameCardId m_IdToHighlight;
};

// Start: resets the row and appends its filling with the new category, its
// activation and, when a card was chosen before, that card's emphasis. The
// sequence is not started: it reports finished at once and its end plays
// every appended step, so the new row stands in its final state within the
// frame of the change.
class FeedbackChangeHorizontalCardsLayoutCategory : public SequentialFeedback {
public:
  // Declared with the category change, which builds the new row itself;
  // this step does nothing.
  class FeedbackGenerateHorizontalCardsLayoutCategoryCards : public Feedback {
  public:
    FeedbackGenerateHorizontalCardsLayoutCategoryCards(View::HorizontalCardLayout* cardLayout,
                                                        DataStore::ECardCategory newCategory)
        : m_Layout(cardLayout), m_NewCategory(newCategory) {}

  private:
    Engine::Ref<View::HorizontalCardLayout> m_Layout;
    DataStore::ECardCategory m_NewCategory;
  };

  FeedbackChangeHorizontalCardsLayoutCategory(View::HorizontalCardLayout* cardLayout,
                                              DataStore::ECardCategory newCategory, Data::GameCardSet cardsToLock,
                                              Data::GameCardId previouslySelectedId)
      : m_Layout(cardLayout),
        m_NewCategory(newCategory),
        m_CardsToLock(cardsToLock),
        m_PreviouslySelectedId(previouslySelectedId) {}

  void OnStart() override;

private:
  Engine::Ref<View::HorizontalCardLayout> m_Layout;
  DataStore::ECardCategory m_NewCategory;
  Data::GameCardSet m_CardsToLock;
  Data::GameCardId m_PreviouslySelectedId;
};

}  // namespace Vesko::Feedback
