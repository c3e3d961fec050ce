/*
 * Builds the marker's show as a sequence that switches the graphic on, then scales up and back.
 * The scaling acts on the component's own object, while the on and off switch acts on the graphic
 * inside it.
 */
#include "views/match/interaction/AccusationMarkerView.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"

namespace Vesko::View {

Engine::SceneObject* AccusationMarkerView::Graphic() const { return m_GO.get(); }

void AccusationMarkerView::Init() {
  if (auto* graphic = m_GO.get()) graphic->SetActive(false);
}

Feedback::FeedbackPtr AccusationMarkerView::CreateShowFeedback() {
  // The step may run after this object is gone, so the lambda holds a Ref and not a bare this
  // pointer.
  Engine::Ref<Engine::SceneObject> self(sceneObject());
  auto scaleTo = [self](float scale) {
    return std::make_shared<Feedback::FeedbackLT>(
        [self, scale]() -> Engine::Tween::GlidexDescr* {
          Engine::SceneObject* object = self.get();
          // The object is looked up when the tween is created; without it there is no tween.
          if (!object) return nullptr;
          return &Engine::Tween::Glidex::Scale(object, Engine::Vector3(scale), kShowHalfDuration);
        },
        true);
  };
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(m_GO.get(), true));
  sequence->Add(scaleTo(kShowScale));
  // Ends at scale 1, so the marker rests at its normal size.
  sequence->Add(scaleTo(1.0f));
  return sequence;
}

}  // namespace Vesko::View
