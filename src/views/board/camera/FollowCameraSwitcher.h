#pragma once
// Chooses among the token-follow cameras so that walls do not hide the
// token. It sits on the rig's follow target (the point the follow cameras
// track, hung under the acting token). When it starts it makes its own
// transform the follow target of its four cameras, switches the follow and
// top-view cameras on and the left and right ones off.
//
// The rig tells it the live camera's name: for "FollowTokenTopView" or
// "FollowToken" it starts working, tests for an obstruction and switches
// the top view on; for any other name it stops and switches the follow and
// top-view cameras off; the left and right cameras go off in every case.
// Each frame while working it casts a ray from the follow camera towards
// itself, up to kObstructionDistance: a hit tagged "CamCollider_LEFT"
// switches the left camera on, "CamCollider_RIGHT" the right one, any other
// hit the top view (the others keep their state); a clear line switches the
// follow camera on and the other three off.
//
// The ray is cast by the probe given before it starts; without one it
// takes the physics world's of its scene (PhysicsRaycastProbe). Main
// thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Transform;
}

namespace Vesko::View {

class TokenCameraTest;

class FollowCameraSwitcher : public Engine::Cloneable<FollowCameraSwitcher> {
public:
  static constexpr float kObstructionDistance = 100.0f;
  static constexpr const char* kLeftTag = "CamCollider_LEFT";
  static constexpr const char* kRightTag = "CamCollider_RIGHT";

  // What a ray hit: the collider's tag and the point.
  struct RayHit {
    std::string tag;
    Engine::Vector3 point{0.0f};
  };
  // Casts a ray from origin along the unit direction up to maxDistance;
  // none when it hits nothing.
  using RaycastProbe =
      std::function<std::optional<RayHit>(const Engine::Vector3& origin, const Engine::Vector3& direction, float maxDistance)>;

  FollowCameraSwitcher() = default;
  // A copy has the cameras and the probe, not the working state.
  FollowCameraSwitcher(const FollowCameraSwitcher& other);

  // The four cameras (objects carrying a VirtualCamera), before it starts.
  void SetCameras(Engine::SceneObject* follow, Engine::SceneObject* topView, Engine::SceneObject* left,
                  Engine::SceneObject* right);
  void SetRaycastProbe(RaycastProbe probe) { m_Raycast = std::move(probe); }

  // The rig's live camera changed to this name.
  void OnActiveCameraChanged(const std::string& cameraName);

  bool UsingFollowCameras() const { return m_UsingFollowCameras; }
  const std::optional<RayHit>& LastHitInfo() const { return m_LastHitInfo; }

protected:
  void Start() override;
  void Update() override;

private:
  // Casts the obstruction ray; true on a hit (kept in m_LastHitInfo).
  bool _ObstructionTest();
  static void _SetActive(const Engine::Ref<Engine::SceneObject>& camera, bool active);

  Engine::Ref<Engine::SceneObject> m_FollowCamera;
  Engine::Ref<Engine::SceneObject> m_FollowCameraTopView;
  Engine::Ref<Engine::SceneObject> m_FollowCameraLeft;
  Engine::Ref<Engine::SceneObject> m_FollowCameraRight;
  RaycastProbe m_Raycast;
  std::optional<RayHit> m_LastHitInfo;
  bool m_UsingFollowCameras = false;
  Engine::Ref<Engine::Transform> m_Trf;
  Engine::Ref<TokenCameraTest> m_TokenTest;
};

}  // namespace Vesko::View
