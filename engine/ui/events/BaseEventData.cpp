/*
 * Event data looks up its event system through a Ref on each call; when that gives null, the
 * getters return null and a selection request does nothing.
 */
#include "engine/ui/events/BaseEventData.h"

#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine::UI {

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const { return m_EventSystem.get(); }

BaseInputModule* BaseEventData::currentInputModule() const {
  EventSystem* es = m_EventSystem.get();
  return es ? es->currentInputModule() : nullptr;
}

SceneObject* BaseEventData::selectedObject() const {
  EventSystem* es = m_EventSystem.get();
  return es ? es->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object) {
  // Passes itself along, so the selection change carries this event's data.
  if (EventSystem* es = m_EventSystem.get()) es->SetSelectedGameObject(object, this);
}

}  // namespace Engine::UI
