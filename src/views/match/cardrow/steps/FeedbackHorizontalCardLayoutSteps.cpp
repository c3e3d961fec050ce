#include "views/match/cardrow/steps/FeedbackHorizontalCardLayoutSteps.h"

#include <memory>

#include "views/match/cardrow/HorizontalCardLayout.h"

namespace Vesko::Feedback {

void FeedbackResetHorizontalCardLayout::OnEnd() {
  if (auto* layout = m_Layout.get()) layout->ResetView();
}

void FeedbackHighlightCardInViriCardPicker::OnEnd() {
  if (auto* layout = m_Layout.get()) layout->SelectCard(m_IdToHighlight, -1);
}

void FeedbackChangeHorizontalCardsLayoutCategory::OnStart() {
  // The base start is not called: the sequence stays idle (finished), and
  // its end plays the steps appended here.
  View::HorizontalCardLayout* layout = m_Layout.get();
  if (!layout) return;
  layout->ResetView();
  Add(layout->ConstructFillLayoutWithCardsFeedback(m_NewCategory, m_CardsToLock));
  Add(layout->GenerateActivateCardsFeedback());
  if (m_PreviouslySelectedId != Data::GameCardId(Data::GameCardId::NONE))
    Add(std::make_shared<FeedbackHighlightCardInViriCardPicker>(layout, m_PreviouslySelectedId));
}

}  // namespace Vesko::Feedback
