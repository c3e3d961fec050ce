/*
 * One step picks its camera while it is built and leaves the switching to a child state step; the
 * other waits for its start and resets the whole rig.
 */
#include "views/steps/camera/FeedbackDeactivateActiveCamera.h"

#include <memory>

#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "views/board/CameraOverMind.h"

namespace Vesko::Feedback {

FeedbackDeactivateActiveCamera::FeedbackDeactivateActiveCamera(Logic::GameContext& gameContext,
                                                               View::CameraOverMind* cameraOverMind) {
  Engine::SceneObject* active = cameraOverMind ? cameraOverMind->GetActiveCamera() : nullptr;
  // With a new state of false the child never reports a camera name to the rig.
  Add(std::make_shared<FeedbackSetVirtualCameraState>(gameContext, cameraOverMind, active, false, true));
}

void FeedbackDeactivateActiveCameras::OnStart() {
  if (View::CameraOverMind* rig = m_CameraOverMind.get()) rig->Reset();
}

}  // namespace Vesko::Feedback
