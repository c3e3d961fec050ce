#pragma once
// The data every UI event carries: whether a handler used it up, and the
// event system it came from (through which handlers change the selection).

#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class EventSystem;
class BaseInputModule;

class AbstractEventData {
public:
  virtual ~AbstractEventData() = default;
  virtual void Reset() { m_Used = false; }
  // A handler that consumed the event says so; later handlers may check.
  virtual void Use() { m_Used = true; }
  virtual bool used() const { return m_Used; }

protected:
  bool m_Used = false;
};

class BaseEventData : public AbstractEventData {
public:
  explicit BaseEventData(EventSystem* eventSystem);

  EventSystem* eventSystem() const;
  BaseInputModule* currentInputModule() const;
  // The event system's selection; setting it selects through the event
  // system with this data (null clears the selection).
  SceneObject* selectedObject() const;
  void SetSelectedObject(SceneObject* object);

private:
  Ref<EventSystem> m_EventSystem;
};

}  // namespace Engine::UI
