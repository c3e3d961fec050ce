/*
 * Turns visibility requests from a dispatcher into steps that switch the view's own scene object
 * on or off. Init stores a handle to that object before subscribing, so that a request always
 * finds it set.
 */
#include "views/match/localplay/InGameCompanionAppCallToAction.h"

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/logic/GameContext.h"

namespace Vesko::View {

void InGameCompanionAppCallToAction::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  m_ScenodeRef = sceneObject();
  m_Subscribed = gameContext.GetEventDispatcher();
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState
        .Subscribe<&InGameCompanionAppCallToAction::_OnVisibilityChanged>(this);
}

void InGameCompanionAppCallToAction::Cleanup() {
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState
        .Unsubscribe<&InGameCompanionAppCallToAction::_OnVisibilityChanged>(this);
  m_Subscribed = nullptr;
  BaseView::Cleanup();
}

Feedback::FeedbackPtr InGameCompanionAppCallToAction::_OnVisibilityChanged(bool visible) {
  // The step may run after this view is gone, so it captures a copy of the weak handle instead of
  // this, and does nothing once the object no longer exists.
  Engine::Ref<Engine::SceneObject> object = m_ScenodeRef;
  return std::make_shared<Feedback::FeedbackCall>([object, visible] {
    if (Engine::SceneObject* live = object.get()) live->SetActive(visible);
  });
}

}  // namespace Vesko::View
