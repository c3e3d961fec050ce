#pragma once
// Switching the rig's cameras off. FeedbackDeactivateActiveCamera switches
// off the camera that is active when the step is built (not when it runs):
// its one child is a state step for that camera, and with no active camera
// that child changes nothing. FeedbackDeactivateActiveCameras switches
// every camera of the rig off when it starts.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/SequentialFeedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class CameraOverMind;
}

namespace Vesko::Feedback {

class FeedbackDeactivateActiveCamera : public SequentialFeedback {
public:
  FeedbackDeactivateActiveCamera(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind);
};

class FeedbackDeactivateActiveCameras : public Feedback {
public:
  FeedbackDeactivateActiveCameras(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind)
      : m_GameContext(&gameContext), m_CameraOverMind(cameraOverMind) {}

  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
};

}  // namespace Vesko::Feedback
