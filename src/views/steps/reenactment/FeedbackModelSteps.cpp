/*
 * Holds two small steps that do their work in their end: one logs and then sets a matcap texture
 * on a model, the other triggers the photographer. Both check that their target still exists at
 * that moment.
 */
#include "views/steps/reenactment/FeedbackModelSteps.h"

#include <string>

#include "core/logging/M.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Component.h"
#include "views/board/PhotographerController.h"
#include "views/board/reenactment/IMatCapChangeableModel.h"

namespace Vesko::Feedback {

FeedbackChangeMatcap::FeedbackChangeMatcap(View::IMatCapChangeableModel* matCapChangeableModel,
                                           std::shared_ptr<Engine::Texture2D> matcap)
    : m_MatCapChangeableModel(matCapChangeableModel), m_MatcapToApply(std::move(matcap)) {}

void FeedbackChangeMatcap::OnEnd() {
  View::IMatCapChangeableModel* model = m_MatCapChangeableModel.get();
  // The interface is cast only to get a name for the log. A null model, or one that is not a
  // component, is logged as "null".
  const auto* component = dynamic_cast<const Engine::Component*>(model);
  const std::string modelName = component ? component->name() : std::string("null");
  const std::string matcapName = m_MatcapToApply ? m_MatcapToApply->name() : std::string("null");
  QztLogger::M::Log(kLogChannel, "Changing matcap (" + matcapName + ") on " + modelName);
  // The texture is not checked, so a null matcap reaches the model as null.
  if (model) model->FEEDBACK_SetMatCap(m_MatcapToApply);
}

FeedbackTakePhoto::FeedbackTakePhoto(View::PhotographerController* controller) : m_Controller(controller) {}

void FeedbackTakePhoto::OnEnd() {
  if (View::PhotographerController* controller = m_Controller.get()) controller->TakeTheShot();
}

}  // namespace Vesko::Feedback
