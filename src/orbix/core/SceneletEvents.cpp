/*
 * Create builds the host object, adds the component and then hands it the bus. After that each
 * engine callback turns into one broadcast of the matching message, with focus and pause choosing
 * between two by their flag. While no bus is set, every callback does nothing.
 */
#include "orbix/core/SceneletEvents.h"

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "orbix/core/Messages.h"

namespace Orbix::Core {

using namespace Orbix::Core::Message;

SceneletEvents* SceneletEvents::Create(MessageBus::IMessageBus* bus) {
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
  SceneletEvents* events = object->AddComponent<SceneletEvents>();
  // The bus arrives only once AddComponent has returned, so Awake must not rely on it, and the
  // callbacks test it for null.
  events->SetMessageBus(bus);
  return events;
}

void SceneletEvents::Awake() {
  // Names the object again, so a component added without Create gets the same name.
  sceneObject()->SetName(kObjectName);
  Engine::SceneObject::DontDestroyOnLoad(sceneObject());
}

void SceneletEvents::Update() {
  if (m_MessageBus) m_MessageBus->Broadcast(UpdateMessage::Instance(Engine::Time::deltaTime()));
}

void SceneletEvents::FixedUpdate() {
  if (m_MessageBus) m_MessageBus->Broadcast(FixedUpdateMessage::Instance(Engine::Time::fixedDeltaTime()));
}

void SceneletEvents::LateUpdate() {
  if (m_MessageBus) m_MessageBus->Broadcast(LateUpdateMessage::Instance());
}

void SceneletEvents::OnApplicationFocus(bool focused) {
  if (!m_MessageBus) return;
  if (focused)
    m_MessageBus->Broadcast(ApplicationGainedFocusMessage());
  else
    m_MessageBus->Broadcast(ApplicationLostFocusMessage());
}

void SceneletEvents::OnApplicationPause(bool paused) {
  if (!m_MessageBus) return;
  if (paused)
    m_MessageBus->Broadcast(ApplicationPausedMessage());
  else
    m_MessageBus->Broadcast(ApplicationResumedMessage());
}

void SceneletEvents::OnApplicationQuit() {
  if (m_MessageBus) m_MessageBus->Broadcast(OnApplicationQuitMessage());
}

}  // namespace Orbix::Core
