/*
 * Holds the member list and applies the group's rule by calling Set on the members. Toggle::Set
 * calls back into this class while that happens, so loops that call Set walk the snapshot from
 * toggles() and not m_Toggles itself. Join order matters: the earliest candidate wins when one
 * toggle must be picked.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/controls/Toggle.h"

namespace Engine::UI {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> result;
  for (const Ref<Toggle>& t : m_Toggles) {
    if (Toggle* toggle = t.get()) result.push_back(toggle);
  }
  return result;
}

void ToggleGroup::Start() {
  UIBehaviour::Start();
  EnsureValidState();
}

void ToggleGroup::OnEnable() {
  UIBehaviour::OnEnable();
  EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle == nullptr) return;
  // References whose toggle is gone are dropped first. A toggle already listed is not added again
  // and keeps its old place in the order.
  std::erase_if(m_Toggles, [](const Ref<Toggle>& t) { return t.get() == nullptr; });
  for (const Ref<Toggle>& t : m_Toggles) {
    if (t.get() == toggle) return;
  }
  m_Toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return t.get() == nullptr || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  const std::vector<Toggle*> members = toggles();
  if (toggle == nullptr || std::find(members.begin(), members.end(), toggle) == members.end()) {
    Log::Error("Toggle " + (toggle ? toggle->name() : std::string("null")) + " is not part of ToggleGroup " +
               (sceneObject() ? name() : std::string("?")));
    return;
  }
  for (Toggle* t : members) {
    if (t == toggle) continue;
    // Set returns early for a member that is already off, so only those that were on fade and
    // fire.
    t->Set(false, sendCallback);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles()) {
    if (t->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles()) {
    if (t->isOn()) on.push_back(t);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  std::vector<Toggle*> on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool oldAllow = m_AllowSwitchOff;
  // Lifted for the loop, because Set would otherwise turn the last member straight back on.
  m_AllowSwitchOff = true;
  for (Toggle* t : toggles()) t->Set(false, sendCallback);
  m_AllowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> members = toggles();
  if (!m_AllowSwitchOff && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(members.front());
  }
  std::vector<Toggle*> on = ActiveToggles();
  // With A, C and D on, in join order, A stays on while C and D are switched off.
  if (on.size() > 1) {
    Toggle* first = on.front();
    for (Toggle* t : on) {
      if (t != first) t->SetIsOn(false);
    }
  }
}

}  // namespace Engine::UI
