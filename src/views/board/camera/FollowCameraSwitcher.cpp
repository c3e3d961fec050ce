/*
 * Chooses among four follow cameras by testing each frame whether something blocks the line from
 * m_FollowCamera toward this object. Start makes the cameras follow this object and sets their
 * first on and off states. OnActiveCameraChanged turns the switching on or off, and Update acts
 * only while it is on, picking a camera by the obstacle's tag.
 */
#include "views/board/camera/FollowCameraSwitcher.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "views/board/camera/PhysicsRaycastProbe.h"
#include "views/board/camera/TokenCameraTest.h"

namespace Vesko::View {

void TokenCameraTest::Start() { Engine::Destroy(sceneObject()); }

FollowCameraSwitcher::FollowCameraSwitcher(const FollowCameraSwitcher& other)
    : Cloneable(other),
      m_FollowCamera(other.m_FollowCamera),
      m_FollowCameraTopView(other.m_FollowCameraTopView),
      m_FollowCameraLeft(other.m_FollowCameraLeft),
      m_FollowCameraRight(other.m_FollowCameraRight),
      m_Raycast(other.m_Raycast) {}

void FollowCameraSwitcher::SetCameras(Engine::SceneObject* follow, Engine::SceneObject* topView,
                                      Engine::SceneObject* left, Engine::SceneObject* right) {
  m_FollowCamera = follow;
  m_FollowCameraTopView = topView;
  m_FollowCameraLeft = left;
  m_FollowCameraRight = right;
}

void FollowCameraSwitcher::_SetActive(const Engine::Ref<Engine::SceneObject>& camera, bool active) {
  if (Engine::SceneObject* object = camera.get()) object->SetActive(active);
}

void FollowCameraSwitcher::Start() {
  m_Trf = transform();
  // A probe that is already set, such as one taken over by a copy, is kept.
  if (!m_Raycast) m_Raycast = PhysicsRaycastProbe(sceneObject()->scene());
  m_TokenTest = GetComponentInChildren<TokenCameraTest>(true);
  for (const auto* camera : {&m_FollowCamera, &m_FollowCameraTopView, &m_FollowCameraLeft, &m_FollowCameraRight})
    if (Engine::SceneObject* object = camera->get())
      if (auto* virtualCamera = object->GetComponent<Engine::VirtualCamera>()) virtualCamera->followTarget = transform();
  _SetActive(m_FollowCamera, true);
  _SetActive(m_FollowCameraTopView, true);
  _SetActive(m_FollowCameraLeft, false);
  _SetActive(m_FollowCameraRight, false);
}

bool FollowCameraSwitcher::_ObstructionTest() {
  // Cleared first so that an early return leaves no old hit behind.
  m_LastHitInfo.reset();
  Engine::SceneObject* follow = m_FollowCamera.get();
  if (!follow || !m_Raycast) return false;
  const Engine::Vector3 origin = follow->transform()->position();
  const Engine::Vector3 toTarget = transform()->position() - origin;
  const float length = glm::length(toTarget);
  // A camera on the token has no line to test.
  if (length <= 1e-6f) return false;
  m_LastHitInfo = m_Raycast(origin, toTarget / length, kObstructionDistance);
  return m_LastHitInfo.has_value();
}

void FollowCameraSwitcher::OnActiveCameraChanged(const std::string& cameraName) {
  // These texts must stay equal to CAM_TOKEN_FOLLOW_TOP and CAM_TOKEN_FOLLOW in
  // BoardCameraOverMind. Both names are treated alike: the top view goes on, and the next Update
  // picks by the ray.
  if (cameraName == "FollowTokenTopView" || cameraName == "FollowToken") {
    m_UsingFollowCameras = true;
    _ObstructionTest();
    _SetActive(m_FollowCameraTopView, true);
  } else {
    m_UsingFollowCameras = false;
    _SetActive(m_FollowCamera, false);
    _SetActive(m_FollowCameraTopView, false);
  }
  _SetActive(m_FollowCameraLeft, false);
  _SetActive(m_FollowCameraRight, false);
}

void FollowCameraSwitcher::Update() {
  // Without this check the next frame could switch a follow camera back on after another camera
  // went live.
  if (!m_UsingFollowCameras) return;
  // A true result means m_LastHitInfo holds a value, so its tag can be read.
  if (_ObstructionTest()) {
    const std::string& tag = m_LastHitInfo->tag;
    if (tag == kLeftTag)
      _SetActive(m_FollowCameraLeft, true);
    else if (tag == kRightTag)
      _SetActive(m_FollowCameraRight, true);
    else
      _SetActive(m_FollowCameraTopView, true);
  } else {
    // A clear line leaves m_FollowCamera as the only one on. The blocked branches just switch
    // cameras on, so a side camera stays on until the line clears or the live camera changes.
    _SetActive(m_FollowCamera, true);
    _SetActive(m_FollowCameraTopView, false);
    _SetActive(m_FollowCameraLeft, false);
    _SetActive(m_FollowCameraRight, false);
  }
}

}  // namespace Vesko::View
