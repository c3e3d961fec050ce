/*
 * Tracks member toggles by reference and switches them on or off as a set. Toggles() turns
 * m_Toggles into plain pointers, leaving out members that are gone, and the queries and bulk
 * changes work on that list. Toggles register through their SetToggleGroup, and the order of
 * registration decides which member EnsureValidState keeps on.
 */
#include "ui/widgets/VeskoToggleGroup.h"

#include <algorithm>
#include <string>

#include "core/logging/M.h"
#include "ui/widgets/VeskoToggle.h"

namespace Vesko::UI {

std::vector<VeskoToggle*> VeskoToggleGroup::Toggles() const {
  std::vector<VeskoToggle*> members;
  for (const auto& t : m_Toggles)
    if (VeskoToggle* toggle = t.get()) members.push_back(toggle);
  return members;
}

void VeskoToggleGroup::Start() {
  UIBehaviour::Start();
  EnsureValidState();
}

void VeskoToggleGroup::OnEnable() {
  UIBehaviour::OnEnable();
  EnsureValidState();
}

void VeskoToggleGroup::RegisterToggle(VeskoToggle* toggle) {
  if (toggle == nullptr) return;
  // Dead references are dropped here, so toggles destroyed without unregistering do not pile up in
  // the list.
  std::erase_if(m_Toggles, [](const Engine::Ref<VeskoToggle>& t) { return t.get() == nullptr; });
  for (const auto& t : m_Toggles)
    if (t.get() == toggle) return;
  m_Toggles.emplace_back(toggle);
}

void VeskoToggleGroup::UnregisterToggle(VeskoToggle* toggle) {
  std::erase_if(m_Toggles, [&](const Engine::Ref<VeskoToggle>& t) { return t.get() == nullptr || t.get() == toggle; });
}

void VeskoToggleGroup::NotifyToggleOn(VeskoToggle* toggle, bool notify) {
  // A snapshot is walked because Set may call listeners, and one that registers or unregisters a
  // toggle would invalidate iterators into m_Toggles.
  const std::vector<VeskoToggle*> members = Toggles();
  if (toggle == nullptr || std::find(members.begin(), members.end(), toggle) == members.end()) {
    QztLogger::M::LogError("VeskoToggleGroup", "Toggle " + (toggle ? toggle->name() : std::string("null")) +
                                                   " is not part of ToggleGroup " + name());
    return;
  }
  for (VeskoToggle* t : members)
    if (t != toggle) t->Set(false, notify);
}

bool VeskoToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<VeskoToggle*> VeskoToggleGroup::ActiveToggles() const {
  std::vector<VeskoToggle*> on;
  for (VeskoToggle* t : Toggles())
    if (t->isOn()) on.push_back(t);
  return on;
}

VeskoToggle* VeskoToggleGroup::GetFirstActiveToggle() const {
  for (VeskoToggle* t : Toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void VeskoToggleGroup::SetAllTogglesOff(bool notify) {
  for (VeskoToggle* t : Toggles()) t->Set(false, notify);
}

void VeskoToggleGroup::EnsureValidState() {
  const std::vector<VeskoToggle*> members = Toggles();
  if (!m_AllowSwitchOff && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(members.front());
  }
  // Read again, since listeners of the step above may have changed which members are on. With the
  // second, fourth and fifth on, the second stays and the other two go off.
  const std::vector<VeskoToggle*> on = ActiveToggles();
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace Vesko::UI
