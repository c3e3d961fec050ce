/*
 * Each late update, ManualUpdate asks VirtualCamera::Live for the current camera and places this
 * object on its pose, directly or mixed with a stored starting pose. A change of camera picks the
 * blend by the two names, stores the pose the object has now and restarts the elapsed time.
 * Enabling adds the frame hook and disabling removes it.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

float CameraBlend::Weight(float t) const {
  // A blend without length is complete even at t = 0, so ManualUpdate never starts it and never
  // divides by its duration.
  if (style == CameraBlendStyle::Cut || duration <= 0.0f) return 1.0f;
  t = Mathf::Clamp01(t);
  if (style == CameraBlendStyle::Linear) return t;
  return t * t * (3.0f - 2.0f * t);
}

CameraBrain::CameraBrain(const CameraBrain& other)
    : Cloneable<CameraBrain>(other), defaultBlend(other.defaultBlend), customBlends(other.customBlends) {}

CameraBlend CameraBrain::BlendBetween(const std::string& from, const std::string& to) const {
  // The first match wins, so a pair with empty names hides more specific pairs listed after it.
  for (const CameraPairBlend& pair : customBlends)
    if ((pair.from.empty() || pair.from == from) && (pair.to.empty() || pair.to == to)) return pair.blend;
  return defaultBlend;
}

void CameraBrain::OnEnable() {
  if (m_HookId == 0)
    m_HookId = FrameLoop::AddHook(FrameHook::LateUpdate, [this] { ManualUpdate(Time::deltaTime()); },
                                  LateUpdateOrder::CameraBrain);
}

void CameraBrain::OnDisable() {
  // The hook captures this, so it must be gone before the component is; OnDestroy comes through
  // here too, and the zeroed id makes a second call harmless.
  if (m_HookId != 0) FrameLoop::RemoveHook(m_HookId);
  m_HookId = 0;
}

void CameraBrain::OnDestroy() { OnDisable(); }

CameraPose CameraBrain::CurrentPose() const {
  CameraPose pose;
  pose.position = transform()->position();
  pose.rotation = transform()->rotation();
  if (const Camera* camera = GetComponent<Camera>()) pose.fieldOfView = camera->fieldOfView();
  return pose;
}

void CameraBrain::ManualUpdate(float dt) {
  VirtualCamera* live = VirtualCamera::Live();
  // If the old camera's reference already reads null, the pointers compare equal; m_HasLive then
  // shows that there was one and its state must be cleared.
  if (live != m_Live.get() || (live == nullptr && m_HasLive)) {
    const std::string previous = m_LiveName;
    const bool hadLive = m_HasLive;
    m_Live = live;
    m_HasLive = live != nullptr;
    m_LiveName = live != nullptr ? live->name() : std::string();
    // After a spell with no live camera the next one is cut to, like the first.
    if (live != nullptr && hadLive) {
      m_Blend = BlendBetween(previous, m_LiveName);
      m_From = CurrentPose();
      m_Elapsed = 0.0f;
      m_Blending = m_Blend.Weight(0.0f) < 1.0f;
    } else {
      m_Blending = false;
    }
  }
  if (live == nullptr) return;
  const CameraPose target = live->ComputePose();
  if (!m_Blending) {
    Apply(target);
    return;
  }
  m_Elapsed += dt;
  // In an eased blend of 2 s, 0.5 s elapsed gives t = 0.25 and a weight of about 0.156.
  const float w = m_Blend.Weight(m_Elapsed / m_Blend.duration);
  if (w >= 1.0f) m_Blending = false;
  CameraPose mixed;
  mixed.position = Vectors::LerpUnclamped(m_From.position, target.position, w);
  mixed.rotation = Quat::Slerp(m_From.rotation, target.rotation, w);
  mixed.fieldOfView = Mathf::LerpUnclamped(m_From.fieldOfView, target.fieldOfView, w);
  Apply(mixed);
}

void CameraBrain::Apply(const CameraPose& pose) {
  transform()->SetPositionAndRotation(pose.position, pose.rotation);
  if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

}  // namespace Engine
