/*
 * Plays the camera rig for step tests: requests become lines of text in a log, and a few of them
 * also change the child objects that stand for cameras. Being active has two parts, the object's
 * own active flag and the name in m_Active, and GetActiveCamera returns a camera only when both
 * agree. Activate sets both, while FEEDBACK_SetActiveCameraName sets the name alone.
 */
#include "BoardSceneFakes.h"

#include <cstdio>

namespace BoardSceneFakes {

namespace {

// %g drops trailing zeros, so 2.0 is logged as "2" and 0.5 as "0.5"; expected log lines must be
// written that way.
std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string NameOf(const Engine::Transform* transform) {
  return transform && transform->sceneObject() ? transform->sceneObject()->name() : "null";
}

Engine::SceneObject* FakeCameraOverMind::AddCamera(const std::string& name) {
  Engine::SceneObject* camera = Engine::SceneObject::Create(name, sceneObject());
  camera->SetActive(false);
  m_Cameras[name] = camera;
  return camera;
}

// An unknown name is still remembered as active, after the lookup has logged it as missing.
void FakeCameraOverMind::Activate(const std::string& name) {
  if (Engine::SceneObject* camera = GetCameraByName(name)) camera->SetActive(true);
  m_Active = name;
}

// Reads the map directly, so asking adds no "missing" line to the log. It also ignores
// fourByThree: when Activate has switched on a suffixed variant, ask for it by its full name.
bool FakeCameraOverMind::IsActive(const std::string& name) const {
  const auto it = m_Cameras.find(name);
  return it != m_Cameras.end() && it->second.get() && it->second->activeSelf();
}

Engine::SceneObject* FakeCameraOverMind::GetActiveCamera() const {
  // The check for an empty name keeps a rig without an active camera from logging a "missing"
  // line.
  Engine::SceneObject* camera = m_Active.empty() ? nullptr : GetCameraByName(m_Active);
  return camera && camera->activeSelf() ? camera : nullptr;
}

Engine::SceneObject* FakeCameraOverMind::GetCameraByName(const std::string& name) const {
  // The suffixed variant is preferred when there is one; otherwise the plain name is used and
  // nothing is logged about the variant.
  if (fourByThree) {
    const auto variant = m_Cameras.find(name + k43Suffix);
    if (variant != m_Cameras.end() && variant->second.get()) return variant->second.get();
  }
  const auto it = m_Cameras.find(name);
  if (it == m_Cameras.end() || !it->second.get()) {
    log->push_back("missing " + name);
    return nullptr;
  }
  return it->second.get();
}

void FakeCameraOverMind::Reset() {
  log->push_back("reset");
  for (auto& [name, camera] : m_Cameras)
    if (camera.get()) camera->SetActive(false);
  m_Active.clear();
}

void FakeCameraOverMind::FEEDBACK_SetActiveCameraName(const std::string& name) {
  log->push_back("active " + name);
  m_Active = name;
}

void FakeCameraOverMind::FEEDBACK_SetCameraFollowTarget(const std::string& name, Engine::Transform* target) {
  log->push_back("follow " + name + " " + NameOf(target));
}

void FakeCameraOverMind::FEEDBACK_SetCameraLookAt(const std::string& name, Engine::Transform* target) {
  log->push_back("look at " + name + " " + NameOf(target));
}

void FakeCameraOverMind::FEEDBACK_ChangeCameraPosition(const std::string& name, const Engine::Vector3& position) {
  log->push_back("position " + name + " " + Num(position.x) + "," + Num(position.y) + "," + Num(position.z));
}

void FakeCameraOverMind::FEEDBACK_CameraLookAt(const std::string& name, Engine::Transform* target) {
  log->push_back("turn " + name + " " + NameOf(target));
}

void FakeCameraOverMind::FEEDBACK_SetRotation(const std::string& name, const Engine::Quaternion& rotation) {
  log->push_back("rotation " + name + " " + Num(rotation.w) + "," + Num(rotation.x) + "," + Num(rotation.y) + "," +
                 Num(rotation.z));
}

void FakeCameraOverMind::FEEDBACK_ChangeFollowTargetParent(Engine::Transform* parent) {
  log->push_back("follow point under " + NameOf(parent));
}

void FakeCameraOverMind::FEEDBACK_ResetCamera(const std::string& name) {
  // Logged before the lookup, so an unknown name leaves "reset X" followed by "missing X". For a
  // known camera the parent and local position are restored; its rotation and m_Active stay as
  // they were.
  log->push_back("reset " + name);
  Engine::SceneObject* camera = GetCameraByName(name);
  if (!camera) return;
  camera->SetActive(false);
  camera->transform()->SetParent(transform(), false);
  camera->transform()->SetLocalPosition(Engine::Vector3(0.0f));
}

}  // namespace BoardSceneFakes
