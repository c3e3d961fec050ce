/*
 * Resolves the camera at the start and moves it at the end, so a step built from a name needs its
 * start to run before its end. Both constructors fill the same name field, which serves as the key
 * for the lookup.
 */
#include "views/steps/camera/FeedbackSetVirtualCameraParent.h"

#include <utility>

#include "views/board/CameraOverMind.h"

namespace Vesko::Feedback {

FeedbackSetVirtualCameraParent::FeedbackSetVirtualCameraParent(Logic::GameContext& /*gameContext*/,
                                                               View::CameraOverMind* cameraOverMind,
                                                               std::string cameraToChange,
                                                               Engine::Transform* newParent)
    : m_CameraOverMind(cameraOverMind), m_CameraToChangeName(std::move(cameraToChange)), m_NewParent(newParent) {}

FeedbackSetVirtualCameraParent::FeedbackSetVirtualCameraParent(Logic::GameContext& /*gameContext*/,
                                                               View::CameraOverMind* cameraOverMind,
                                                               Engine::SceneObject* cameraToChange,
                                                               Engine::Transform* newParent)
    : m_CameraOverMind(cameraOverMind),
      m_CameraToChange(cameraToChange),
      m_CameraToChangeName(cameraToChange ? cameraToChange->name() : std::string()),
      m_NewParent(newParent) {}

void FeedbackSetVirtualCameraParent::OnStart() {
  // A live camera object wins over the name. One that was given but has since gone is looked up
  // again by the name taken from it at construction.
  if (m_CameraToChange.get() || m_CameraToChangeName.empty()) return;
  if (View::CameraOverMind* rig = m_CameraOverMind.get()) m_CameraToChange = rig->GetCameraByName(m_CameraToChangeName);
}

void FeedbackSetVirtualCameraParent::OnEnd() {
  Engine::SceneObject* camera = m_CameraToChange.get();
  if (!camera) return;
  Engine::Transform* transform = camera->transform();
  // The parent is not checked: one that is gone is passed on as null.
  transform->SetParent(m_NewParent.get(), false);
  // The pose is local, so it is set after the new parent to count from that parent.
  transform->SetLocalPositionAndRotation(Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Vesko::Feedback
