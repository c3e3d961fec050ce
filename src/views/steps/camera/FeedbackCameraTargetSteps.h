#pragma once
// The camera steps that pass one setting of a named virtual camera to the
// rig in their end: what it follows, what it looks at, its local position,
// a single turn towards a target, its rotation, and where the rig's shared
// follow point hangs. Nothing happens when the rig is gone.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "views/steps/camera/SimpleCameraFeedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class CameraOverMind;
}

namespace Vesko::Feedback {

// The rig and the camera's name that the steps below share.
class NamedCameraFeedback : public SimpleCameraFeedback {
public:
  const std::string& CameraName() const { return m_CameraToChangeName; }

protected:
  NamedCameraFeedback(View::CameraOverMind* cameraOverMind, std::string cameraToChange);
  // Null when the rig is gone.
  View::CameraOverMind* _Rig() const { return m_CameraOverMind.get(); }

  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
  std::string m_CameraToChangeName;
};

class FeedbackSetCameraFollowTarget : public NamedCameraFeedback {
public:
  FeedbackSetCameraFollowTarget(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                std::string cameraToChange, Engine::Transform* newFollow);
  void OnEnd() override;

private:
  Engine::Ref<Engine::Transform> m_NewFollow;
};

class FeedbackSetCameraLookAt : public NamedCameraFeedback {
public:
  FeedbackSetCameraLookAt(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                          std::string cameraToChangeName, Engine::Transform* newFollow);
  void OnEnd() override;

private:
  Engine::Ref<Engine::Transform> m_NewFollow;
};

class FeedbackSetCameraPosition : public NamedCameraFeedback {
public:
  // applyViriSheetOffset is accepted and not used.
  FeedbackSetCameraPosition(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                            std::string cameraToChange, const Engine::Vector3& newPosition, bool applyViriSheetOffset);
  void OnEnd() override;

private:
  Engine::Vector3 m_NewPosition;
};

class FeedbackRotateCameraAtTarget : public NamedCameraFeedback {
public:
  FeedbackRotateCameraAtTarget(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                               std::string cameraToChange, Engine::Transform* lookAt);
  void OnEnd() override;

private:
  Engine::Ref<Engine::Transform> m_LookAt;
};

class FeedbackSetCameraRotation : public NamedCameraFeedback {
public:
  FeedbackSetCameraRotation(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                            std::string cameraToChange, const Engine::Quaternion& newRot);
  void OnEnd() override;

private:
  Engine::Quaternion m_NewRot;
};

class FeedbackChangeCameraFollowTargetParent : public SimpleCameraFeedback {
public:
  FeedbackChangeCameraFollowTargetParent(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                         Engine::Transform* newParent);
  void OnEnd() override;

private:
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
  Engine::Ref<Engine::Transform> m_Transform;
};

}  // namespace Vesko::Feedback
