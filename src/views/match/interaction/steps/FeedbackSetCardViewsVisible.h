#pragma once
// Shows or hides a view together with each of its card views, giving each
// card view the view's interactable state as it is when the step starts.
// The changes are common view steps added to this parallel group and
// started at once. The view is held weakly: one gone by then is left alone.

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::Feedback {

template <class TView>
class FeedbackSetCardViewsVisible : public ParallelFeedback {
public:
  FeedbackSetCardViewsVisible(TView* view, bool visible) : m_View(view), m_Visible(visible) {}

  void OnStart() override {
    if (TView* view = m_View.get()) {
      Add(std::make_shared<Common::FeedbackViewSetVisible>(view, m_Visible));
      const bool interactable = view->Interactable();
      for (View::SuggestionCardView* card : view->SuggestionCardViews()) {
        Add(std::make_shared<Common::FeedbackViewSetVisible>(card, m_Visible));
        Add(std::make_shared<Common::FeedbackViewSetInteractable>(card, interactable));
      }
    }
    ParallelFeedback::OnStart();
  }

private:
  Engine::Ref<TView> m_View;
  bool m_Visible;
};

}  // namespace Vesko::Feedback
