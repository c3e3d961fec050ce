/*
 * Finds the camera at the start if only its name is known, then sets its active flag at the end
 * and, when switching on, tells the rig which camera is now active. The end works only with what
 * the constructor or the start left in the camera reference, so a step built from a name does
 * nothing useful without its start.
 */
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"

#include "core/logging/M.h"
#include "views/board/CameraOverMind.h"

namespace Vesko::Feedback {

FeedbackSetVirtualCameraState::FeedbackSetVirtualCameraState(Logic::GameContext& /*gameContext*/,
                                                             View::CameraOverMind* cameraOverMind,
                                                             Engine::SceneObject* cameraToChange, bool newState,
                                                             bool applyViriSheetOffset)
    : m_CameraOverMind(cameraOverMind),
      m_CameraToChange(cameraToChange),
      m_CameraToChangeName(cameraToChange ? cameraToChange->name() : std::string()),
      m_NewState(newState),
      m_ApplyViriSheetOffset(applyViriSheetOffset) {}

FeedbackSetVirtualCameraState::FeedbackSetVirtualCameraState(Logic::GameContext& /*gameContext*/,
                                                             View::CameraOverMind* cameraOverMind,
                                                             std::string cameraToChange, bool newState,
                                                             bool applyViriSheetOffset)
    : m_CameraOverMind(cameraOverMind),
      m_CameraToChangeName(std::move(cameraToChange)),
      m_NewState(newState),
      m_ApplyViriSheetOffset(applyViriSheetOffset) {}

// Camera and name both stay empty, so the start looks nothing up and the end finds no camera; with
// a new state of true it still logs the warning.
FeedbackSetVirtualCameraState::FeedbackSetVirtualCameraState(Logic::GameContext& /*gameContext*/, bool newState,
                                                             bool applyViriSheetOffset)
    : m_NewState(newState), m_ApplyViriSheetOffset(applyViriSheetOffset) {}

void FeedbackSetVirtualCameraState::OnStart() {
  // The name is a fallback, used when no camera was given or the given one has gone.
  if (m_CameraToChange.get() || m_CameraToChangeName.empty()) return;
  if (View::CameraOverMind* rig = m_CameraOverMind.get()) m_CameraToChange = rig->GetCameraByName(m_CameraToChangeName);
}

void FeedbackSetVirtualCameraState::OnEnd() {
  Engine::SceneObject* camera = m_CameraToChange.get();
  if (!camera) {
    // Nothing to switch off is nothing to do; a camera to switch on must exist.
    if (m_NewState) QztLogger::M::LogWarning(kLogChannel, "No camera to activate: \"" + m_CameraToChangeName + "\"");
    return;
  }
  camera->SetActive(m_NewState);
  // Switching off leaves the rig's record of the active camera as it was.
  if (!m_NewState) return;
  // The rig is told the object's own name, not the one used for the lookup. A rig that has gone
  // does not undo the switch above.
  if (View::CameraOverMind* rig = m_CameraOverMind.get()) rig->FEEDBACK_SetActiveCameraName(camera->name());
}

}  // namespace Vesko::Feedback
