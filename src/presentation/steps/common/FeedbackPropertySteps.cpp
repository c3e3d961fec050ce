/*
 * Carries out each step's change in a single call, using values stored at construction and
 * skipping the call when the target's reference yields null.
 */
#include "presentation/steps/common/FeedbackPropertySteps.h"

#include "engine/assets/Sprite.h"
#include "engine/tween/Glidex.h"

namespace Vesko::Feedback::Common {

void FeedbackChangeParent::OnEnd() {
  // Only the transform being moved is tested; the new parent is handed on as it is, null included.
  if (Engine::UI::RectTransform* transform = m_ChangeParent.get()) transform->SetParent(m_NewParent.get());
}

void FeedbackSetImageSprite::OnEnd() {
  if (Engine::UI::Image* image = m_WhereToChange.get()) image->SetSprite(m_NewSprite);
}

void FeedbackSetCanvasOverrideSorting::OnEnd() {
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) canvas->SetOverrideSorting(m_NewState);
}

void FeedbackSetCanvasSortOrder::OnEnd() {
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) canvas->SetSortingOrder(m_SortOrder);
}

void FeedbackSetComponentStatus::OnEnd() {
  if (Engine::Component* component = m_Component.get()) component->SetEnabled(m_NewStatus);
}

void FeedbackCancelGlidexs::OnStart() {
  if (Engine::SceneObject* sceneObject = m_SceneObject.get()) Engine::Tween::Glidex::Cancel(sceneObject);
}

}  // namespace Vesko::Feedback::Common
