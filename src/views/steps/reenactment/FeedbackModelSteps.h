#pragma once
// Two steps on board models, in their end and finished at once: a model's
// matcap texture swapped, and the arrest photograph taken.

#include <memory>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class Texture2D;
}
namespace Vesko::View {
class IMatCapChangeableModel;
class PhotographerController;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackChangeMatcap : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackChangeMatCap";

  FeedbackChangeMatcap(View::IMatCapChangeableModel* matCapChangeableModel, std::shared_ptr<Engine::Texture2D> matcap);
  void OnEnd() override;

private:
  Engine::Ref<View::IMatCapChangeableModel> m_MatCapChangeableModel;
  std::shared_ptr<Engine::Texture2D> m_MatcapToApply;
};

class FeedbackTakePhoto : public Feedback {
public:
  explicit FeedbackTakePhoto(View::PhotographerController* controller);
  void OnEnd() override;

private:
  Engine::Ref<View::PhotographerController> m_Controller;
};

}  // namespace Vesko::Feedback
