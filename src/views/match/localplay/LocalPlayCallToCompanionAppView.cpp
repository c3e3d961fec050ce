/*
 * Answers visibility requests from a dispatcher with steps that show or hide this view. The
 * registry pointer taken at Init is kept for Cleanup, which unsubscribes and clears it, so that a
 * repeated Cleanup skips that part.
 */
#include "views/match/localplay/LocalPlayCallToCompanionAppView.h"

#include "engine/scene/Ref.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/logic/GameContext.h"

namespace Vesko::View {

void LocalPlayCallToCompanionAppView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  m_Subscribed = gameContext.GetEventDispatcher();
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ChangeCompanionAppCallToCompanionAppVisibility
        .Subscribe<&LocalPlayCallToCompanionAppView::_OnVisibilityChanged>(this);
}

void LocalPlayCallToCompanionAppView::Cleanup() {
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ChangeCompanionAppCallToCompanionAppVisibility
        .Unsubscribe<&LocalPlayCallToCompanionAppView::_OnVisibilityChanged>(this);
  m_Subscribed = nullptr;
  BaseView::Cleanup();
}

Feedback::FeedbackPtr LocalPlayCallToCompanionAppView::_OnVisibilityChanged(bool visible) {
  // The lambda holds a weak handle, not this, because the step can outlive the view. Visibility
  // changes when the step runs, not when the dispatcher calls this method.
  Engine::Ref<LocalPlayCallToCompanionAppView> self(this);
  return std::make_shared<Feedback::FeedbackCall>([self, visible] {
    if (LocalPlayCallToCompanionAppView* live = self.get()) live->SetVisible(visible);
  });
}

}  // namespace Vesko::View
