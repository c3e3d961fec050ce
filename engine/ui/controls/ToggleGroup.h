#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless
// allowSwitchOff). Toggles join it through Toggle::SetGroup while enabled.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup, UIBehaviour> {
public:
  ToggleGroup() = default;
  // Members join copies by themselves.
  ToggleGroup(const ToggleGroup& other) : Cloneable(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}

  bool allowSwitchOff() const { return m_AllowSwitchOff; }
  void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other member off. A toggle that is not a member is an
  // error (logged; nothing changes).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

  bool AnyTogglesOn() const;
  // The members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Every member off, even when switching off is not allowed.
  void SetAllTogglesOff(bool sendCallback = true);
  // Without allowSwitchOff, turns the first member on when none is; with
  // several on, leaves only the first of them on.
  void EnsureValidState();

  std::vector<Toggle*> toggles() const;

protected:
  void Start() override;
  void OnEnable() override;

  bool m_AllowSwitchOff = false;
  std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine::UI
