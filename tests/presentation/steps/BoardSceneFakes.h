#pragma once
// Stand-ins of the board scene's objects for the board-scene step tests:
// a camera rig of named cameras, a token mover whose walk is a script of
// events over frames, a board, cutscenes, a photographer and a room's
// reenactment with its models. Each writes what it is asked into a log.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/CameraOverMind.h"

namespace BoardSceneFakes {

using Log = std::shared_ptr<std::vector<std::string>>;
inline Log NewLog() { return std::make_shared<std::vector<std::string>>(); }

// A rig whose virtual cameras are child objects, made by AddCamera.
class FakeCameraOverMind : public Engine::Cloneable<FakeCameraOverMind>, public Vesko::View::CameraOverMind {
public:
  Log log = NewLog();
  bool fourByThree = false;

  // A new camera object, inactive, under the rig.
  Engine::SceneObject* AddCamera(const std::string& name);
  // The camera's object made active as the rig's active one.
  void Activate(const std::string& name);
  bool IsActive(const std::string& name) const;
  void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }

  Engine::SceneObject* GetActiveCamera() const override;
  Engine::SceneObject* GetCameraByName(const std::string& name) const override;
  void Reset() override;
  void FEEDBACK_SetActiveCameraName(const std::string& name) override;
  void FEEDBACK_SetCameraFollowTarget(const std::string& name, Engine::Transform* target) override;
  void FEEDBACK_SetCameraLookAt(const std::string& name, Engine::Transform* target) override;
  void FEEDBACK_ChangeCameraPosition(const std::string& name, const Engine::Vector3& position) override;
  void FEEDBACK_CameraLookAt(const std::string& name, Engine::Transform* target) override;
  void FEEDBACK_SetRotation(const std::string& name, const Engine::Quaternion& rotation) override;
  void FEEDBACK_ChangeFollowTargetParent(Engine::Transform* parent) override;
  void FEEDBACK_ResetCamera(const std::string& name) override;
  Engine::Camera* MainCamera() const override { return m_MainCamera.get(); }

private:
  std::map<std::string, Engine::Ref<Engine::SceneObject>> m_Cameras;
  std::string m_Active;
  Engine::Ref<Engine::Camera> m_MainCamera;
};

// The name of a transform's object, "null" for none.
std::string NameOf(const Engine::Transform* transform);

}  // namespace BoardSceneFakes
