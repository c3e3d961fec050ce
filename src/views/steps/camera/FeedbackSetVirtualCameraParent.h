#pragma once
// Hangs one of the rig's virtual cameras under a new parent at the
// parent's origin, unturned, in its end. The camera is given, or fetched
// from the rig by name when the step starts; nothing happens without one.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class CameraOverMind;
}

namespace Vesko::Feedback {

class FeedbackSetVirtualCameraParent : public Feedback {
public:
  FeedbackSetVirtualCameraParent(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                 std::string cameraToChange, Engine::Transform* newParent);
  FeedbackSetVirtualCameraParent(Logic::GameContext& gameContext, View::CameraOverMind* cameraOverMind,
                                 Engine::SceneObject* cameraToChange, Engine::Transform* newParent);

  void OnStart() override;
  void OnEnd() override;

  const std::string& CameraName() const { return m_CameraToChangeName; }
  Engine::Transform* NewParent() const { return m_NewParent.get(); }

private:
  Engine::Ref<View::CameraOverMind> m_CameraOverMind;
  Engine::Ref<Engine::SceneObject> m_CameraToChange;
  std::string m_CameraToChangeName;
  Engine::Ref<Engine::Transform> m_NewParent;
};

}  // namespace Vesko::Feedback
