#pragma once
// EventSystem: the scene component that routes input to the UI. Each frame
// the current event system lets its input modules update, makes the first
// module that wants to run the active one, and has it process input
// (raycast the pointers, send pointer, drag, scroll and navigation events).
// It also keeps the selected object: the one that gets move, submit,
// cancel and update-selected events.
//
// Several may exist; the first enabled one is current.

#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

class EventSystem : public Cloneable<EventSystem> {
public:
  EventSystem() = default;
  EventSystem(const EventSystem& other);

  static EventSystem* current();
  // Makes this one current (it is moved to the front of the enabled ones).
  static void SetCurrent(EventSystem* eventSystem);

  // Send move, submit and cancel events to the selected object.
  bool sendNavigationEvents() const { return m_SendNavigationEvents; }
  void SetSendNavigationEvents(bool send) { m_SendNavigationEvents = send; }
  // Pixels a pointer must move before a drag starts.
  int pixelDragThreshold() const { return m_DragThreshold; }
  void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels; }

  // Selected when a module becomes active and nothing else is.
  SceneObject* firstSelectedGameObject() const { return m_FirstSelected.get(); }
  void SetFirstSelectedGameObject(SceneObject* object) { m_FirstSelected = object; }
  SceneObject* currentSelectedGameObject() const { return m_CurrentSelected.get(); }
  BaseInputModule* currentInputModule() const;
  // True while a selection change is sending its deselect/select events;
  // selecting from inside those handlers is refused.
  bool alreadySelecting() const { return m_SelectionGuard; }

  // Deselects the old selection, then selects the new one (null clears it).
  // The event data goes to their deselect/select handlers.
  void SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData);
  void SetSelectedGameObject(SceneObject* selected);
  // Raised after every change of the selection, with the new selection.
  Event<SceneObject*>& selectionChanged() { return m_SelectionChanged; }

  // Every hit of every enabled raycaster, sorted top-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // Orders two hits the way RaycastAll sorts them (true: a before b).
  static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

  // Whether the pointer (the mouse by default) is over an object of the UI.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The application window has focus.
  bool isFocused() const { return m_HasFocus; }

  // Re-reads the input modules of this object (they call it when enabled or
  // disabled).
  void UpdateModules();
  const std::vector<Ref<BaseInputModule>>& inputModules() const { return m_SystemInputModules; }

  // Runs one frame of input processing now (Update does it for the current
  // event system).
  void Tick();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void TickModules();
  void ChangeEventModule(BaseInputModule* module);

private:
  std::vector<Ref<BaseInputModule>> m_SystemInputModules;
  Ref<BaseInputModule> m_CurrentInputModule;
  Ref<SceneObject> m_FirstSelected;
  Ref<SceneObject> m_CurrentSelected;
  bool m_SendNavigationEvents = true;
  int m_DragThreshold = 10;
  bool m_SelectionGuard = false;
  bool m_HasFocus = true;
  Event<SceneObject*> m_SelectionChanged;
  std::vector<RaycastResult> m_SortScratch;
};

}  // namespace Engine::UI
