/*
 * Applies each step's change in OnEnd after resolving the weak reference to a plain pointer, so a
 * target that is gone turns the step into a no-op.
 */
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"

#include "engine/scene/Object.h"

namespace Vesko::Feedback {

void FeedbackScenodeChangeState::OnEnd() {
  if (Engine::SceneObject* scenode = m_Scenode.get()) scenode->SetActive(m_NewState);
}

void FeedbackComponentChangeState::OnEnd() {
  if (Engine::Component* component = m_Component.get()) component->SetEnabled(m_NewState);
}

void FeedbackScenodeDestroy::OnEnd() {
  if (Engine::SceneObject* scenode = m_Scenode.get()) Engine::Destroy(scenode);
}

}  // namespace Vesko::Feedback
