#pragma once
// Switches one of the rig's virtual cameras on or off, in its end. The
// camera is given, or fetched from the rig by name when the step starts.
// Switched on, it becomes the rig's active camera. A camera to switch on
// that the rig does not have is logged and nothing changes.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "views/steps/camera/SimpleCameraFeedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class CameraOverMind;
}

namespace Vesko::Feedback {

class FeedbackSetVirtualCameraState : public SimpleCameraFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackSetVirtualCameraState";

  // The name is the camera's (empty for none).
  FeedbackSetVirtualCameraState(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                Engine::SceneObject* cameraToChange, bool newState, bool applyViriSheetOffset);
  FeedbackSetVirtualCameraState(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                std::string cameraToChange, bool newState, bool applyViriSheetOffset);
  // No rig and no camera: a step that changes nothing.
  FeedbackSetVirtualCameraState(Logic::GameContext& gameContext, bool newState, bool applyViriSheetOffset);

  void OnStart() override;
  void OnEnd() override;

  const std::string& CameraName() const { return m_CameraToChangeName; }
  bool NewState() const { return m_NewState; }
  bool ApplyViriSheetOffset() const { return m_ApplyViriSheetOffset; }

private:
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
  Engine::Ref<Engine::SceneObject> m_CameraToChange;
  std::string m_CameraToChangeName;
  bool m_NewState;
  bool m_ApplyViriSheetOffset;
};

}  // namespace Vesko::Feedback
