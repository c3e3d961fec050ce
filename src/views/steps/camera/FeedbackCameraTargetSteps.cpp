/*
 * Steps that each make one change to the camera rig when they end. The constructors only store the
 * rig, the camera's name and the new value; OnEnd resolves the handles and calls the matching rig
 * method, or does nothing if the rig is gone. Steps queued in a row therefore take effect in the
 * order in which they end, not in which they were built. Cameras are passed on by name, so finding
 * the right one is left to the rig.
 */
#include "views/steps/camera/FeedbackCameraTargetSteps.h"

#include <utility>

#include "views/board/CameraOverMind.h"

namespace Vesko::Feedback {

// Shared base of the steps that address one camera by name. The name is not checked here.
NamedCameraFeedback::NamedCameraFeedback(View::CameraOverMind* cameraOverMind, std::string cameraToChange)
    : m_CameraOverMind(cameraOverMind), m_CameraToChangeName(std::move(cameraToChange)) {}

FeedbackSetCameraFollowTarget::FeedbackSetCameraFollowTarget(Logic::GameContext& /*gameContext*/,
                                                             View::CameraOverMind* cameraOverMind,
                                                             std::string cameraToChange, Engine::Transform* newFollow)
    : NamedCameraFeedback(cameraOverMind, std::move(cameraToChange)), m_NewFollow(newFollow) {}

void FeedbackSetCameraFollowTarget::OnEnd() {
  // Only the rig is tested. If the target was destroyed in the meantime, null is passed on as the
  // new follow target.
  if (View::CameraOverMind* rig = _Rig()) rig->FEEDBACK_SetCameraFollowTarget(m_CameraToChangeName, m_NewFollow.get());
}

FeedbackSetCameraLookAt::FeedbackSetCameraLookAt(Logic::GameContext& /*gameContext*/,
                                                 View::CameraOverMind* cameraOverMind, std::string cameraToChangeName,
                                                 Engine::Transform* newFollow)
    : NamedCameraFeedback(cameraOverMind, std::move(cameraToChangeName)), m_NewFollow(newFollow) {}

void FeedbackSetCameraLookAt::OnEnd() {
  // Differs from the follow step only in the rig method called; a target that is gone is likewise
  // passed as null.
  if (View::CameraOverMind* rig = _Rig()) rig->FEEDBACK_SetCameraLookAt(m_CameraToChangeName, m_NewFollow.get());
}

FeedbackSetCameraPosition::FeedbackSetCameraPosition(Logic::GameContext& /*gameContext*/,
                                                     View::CameraOverMind* cameraOverMind, std::string cameraToChange,
                                                     const Engine::Vector3& newPosition,
                                                     bool /*applyViriSheetOffset*/)
    : NamedCameraFeedback(cameraOverMind, std::move(cameraToChange)), m_NewPosition(newPosition) {}

void FeedbackSetCameraPosition::OnEnd() {
  // The position goes to the rig exactly as it was given to the constructor.
  if (View::CameraOverMind* rig = _Rig()) rig->FEEDBACK_ChangeCameraPosition(m_CameraToChangeName, m_NewPosition);
}

FeedbackRotateCameraAtTarget::FeedbackRotateCameraAtTarget(Logic::GameContext& /*gameContext*/,
                                                           View::CameraOverMind* cameraOverMind,
                                                           std::string cameraToChange, Engine::Transform* lookAt)
    : NamedCameraFeedback(cameraOverMind, std::move(cameraToChange)), m_LookAt(lookAt) {}

// Hands over the target's transform rather than a stored position or angle, so a target that moved
// after the step was built is still seen where it is now.
void FeedbackRotateCameraAtTarget::OnEnd() {
  if (View::CameraOverMind* rig = _Rig()) rig->FEEDBACK_CameraLookAt(m_CameraToChangeName, m_LookAt.get());
}

FeedbackSetCameraRotation::FeedbackSetCameraRotation(Logic::GameContext& /*gameContext*/,
                                                     View::CameraOverMind* cameraOverMind, std::string cameraToChange,
                                                     const Engine::Quaternion& newRot)
    : NamedCameraFeedback(cameraOverMind, std::move(cameraToChange)), m_NewRot(newRot) {}

// In contrast to turning towards a target, this rotation is fixed when the step is built and does
// not depend on where anything stands at the end.
void FeedbackSetCameraRotation::OnEnd() {
  if (View::CameraOverMind* rig = _Rig()) rig->FEEDBACK_SetRotation(m_CameraToChangeName, m_NewRot);
}

// Names no camera, because it concerns the parent of the rig's follow target. It therefore holds
// its own rig handle instead of using the named-camera base.
FeedbackChangeCameraFollowTargetParent::FeedbackChangeCameraFollowTargetParent(Logic::GameContext& /*gameContext*/,
                                                                               View::CameraOverMind* cameraOverMind,
                                                                               Engine::Transform* newParent)
    : m_CameraOverMind(cameraOverMind), m_Transform(newParent) {}

void FeedbackChangeCameraFollowTargetParent::OnEnd() {
  // The new parent is resolved only now; if it is gone, the rig receives null.
  if (View::CameraOverMind* rig = m_CameraOverMind.get()) rig->FEEDBACK_ChangeFollowTargetParent(m_Transform.get());
}

}  // namespace Vesko::Feedback
