#pragma once
// Turns one card-in-hand marker of a player's portrait on (increase) or off,
// in its end; nothing when the portrait is gone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/virisheet/IPlayerPortraitView.h"

namespace Vesko::Feedback {

class FeedbackViriSheetChangePlayerHandCounter : public Feedback {
public:
  FeedbackViriSheetChangePlayerHandCounter(View::IPlayerPortraitView* view, bool increase)
      : m_View(view), m_Increase(increase) {}

  void OnEnd() override {
    View::IPlayerPortraitView* view = m_View.get();
    if (!view) return;
    if (m_Increase)
      view->FEEDBACK_IncreaseNumberOfCardsInHand();
    else
      view->FEEDBACK_ReduceNumberOfCardsInHand();
  }

private:
  Engine::Ref<View::IPlayerPortraitView> m_View;
  bool m_Increase;
};

}  // namespace Vesko::Feedback
