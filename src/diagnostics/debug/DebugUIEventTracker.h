#pragma once
// Watches the UI event system's selection and describes the player's
// presses on what is selected: a button's next click, a toggle's next
// change (not the option rows of a dropdown's list) and a dropdown as soon
// as it is selected, each with the control's place in the hierarchy
// ("Canvas -> Menu -> PlayButton"). One subscription at a time: it moves
// with the selection.

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Qzt::Debugging {

class DebugUIEventTracker {
public:
  using UIEventDelegate = std::function<void(const std::string& description)>;

  ~DebugUIEventTracker();

  int AddUIEventListener(UIEventDelegate listener);
  void RemoveUIEventListener(int id);
  bool HasListeners() const { return !m_Listeners.empty(); }

  // The per-frame check of the selection.
  void Update();
  // Describes a press of object as one of kind type ("Button", ...).
  void LogCustomClick(Engine::SceneObject* object, const std::string& type);

  // The names from the root down to object, joined by " -> ".
  static std::string HierarchyPath(const Engine::SceneObject* object);

private:
  void _Raise(const std::string& description);
  void _OnObjectPressed(Engine::SceneObject* object, const std::string& type);
  void _OnButtonPressed();
  void _OnToggleChanged(bool value);
  void _Unregister();

  std::vector<std::pair<int, UIEventDelegate>> m_Listeners;
  int m_NextListener = 1;
  Engine::Ref<Engine::SceneObject> m_PreviousSelected;
  bool m_HadSelection = false;
  std::function<void()> unregisterPrevious;
};

}  // namespace Qzt::Debugging
