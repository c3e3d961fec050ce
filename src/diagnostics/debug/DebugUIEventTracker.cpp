#include "diagnostics/debug/DebugUIEventTracker.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"

namespace Qzt::Debugging {

namespace {

Engine::SceneObject* Selected() {
  Engine::UI::EventSystem* es = Engine::UI::EventSystem::current();
  return es ? es->currentSelectedGameObject() : nullptr;
}

}  // namespace

DebugUIEventTracker::~DebugUIEventTracker() { _Unregister(); }

int DebugUIEventTracker::AddUIEventListener(UIEventDelegate listener) {
  m_Listeners.emplace_back(m_NextListener, std::move(listener));
  return m_NextListener++;
}

void DebugUIEventTracker::RemoveUIEventListener(int id) {
  std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void DebugUIEventTracker::_Raise(const std::string& description) {
  const auto listeners = m_Listeners;
  for (const auto& [id, listener] : listeners) listener(description);
}

void DebugUIEventTracker::_Unregister() {
  if (unregisterPrevious) unregisterPrevious();
  unregisterPrevious = nullptr;
}

void DebugUIEventTracker::Update() {
  Engine::UI::EventSystem* es = Engine::UI::EventSystem::current();
  if (!es || !es->isActiveAndEnabled()) return;
  Engine::SceneObject* selected = es->currentSelectedGameObject();
  if (selected == m_PreviousSelected.get() && (selected != nullptr || !m_HadSelection)) return;
  _Unregister();
  if (selected) {
    if (auto* button = selected->GetComponent<Engine::UI::Button>()) {
      const Engine::ListenerId id = button->onClick().Add([this] { _OnButtonPressed(); });
      Engine::Ref<Engine::UI::Button> kept(button);
      unregisterPrevious = [kept, id] {
        if (auto* alive = kept.get()) alive->onClick().Remove(id);
      };
    } else if (auto* toggle = selected->GetComponent<Engine::UI::Toggle>()) {
      // The option rows of an open dropdown's list sit a few levels below it.
      const Engine::SceneObject* reached = selected;
      for (int i = 0; i < 4 && reached->parent(); ++i) reached = reached->parent();
      if (!reached->GetComponent<Engine::UI::Dropdown>()) {
        const Engine::ListenerId id = toggle->onValueChanged().Add([this](bool value) { _OnToggleChanged(value); });
        Engine::Ref<Engine::UI::Toggle> kept(toggle);
        unregisterPrevious = [kept, id] {
          if (auto* alive = kept.get()) alive->onValueChanged().Remove(id);
        };
      }
    } else if (auto* dropdown = selected->GetComponent<Engine::UI::Dropdown>()) {
      if (HasListeners()) {
        const auto& options = dropdown->options();
        const int value = dropdown->value();
        const std::string option =
            value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value)].text : "";
        _Raise("Dropdown '" + selected->name() + "' was set to '" + option + "'\n" + HierarchyPath(selected));
      }
    }
  }
  m_PreviousSelected = selected;
  m_HadSelection = selected != nullptr;
}

void DebugUIEventTracker::_OnButtonPressed() {
  if (!HasListeners()) return;
  if (Engine::SceneObject* selected = Selected()) _OnObjectPressed(selected, "Button");
}

void DebugUIEventTracker::LogCustomClick(Engine::SceneObject* object, const std::string& type) {
  if (object) _OnObjectPressed(object, type);
}

void DebugUIEventTracker::_OnObjectPressed(Engine::SceneObject* object, const std::string& type) {
  if (!HasListeners()) return;
  std::string label = object->name();
  if (object->childCount() == 1)
    if (const auto* text = object->GetChild(0)->GetComponent<Engine::UI::TextLabel>()) label = text->text();
  _Raise(type + " '" + label + "' was pressed.\n" + HierarchyPath(object));
}

void DebugUIEventTracker::_OnToggleChanged(bool value) {
  if (!HasListeners()) return;
  Engine::SceneObject* selected = Selected();
  if (!selected) return;
  std::string label = selected->name();
  if (const auto* text = selected->GetComponentInChildren<Engine::UI::TextLabel>()) label = text->text();
  _Raise("Toggle '" + label + "' was " + (value ? "checked" : "unchecked") + "\n" + HierarchyPath(selected));
}

std::string DebugUIEventTracker::HierarchyPath(const Engine::SceneObject* object) {
  std::vector<std::string> names;
  for (const Engine::SceneObject* at = object; at; at = at->parent()) names.push_back(at->name());
  std::reverse(names.begin(), names.end());
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : " -> ") + name;
  return path;
}

}  // namespace Qzt::Debugging
