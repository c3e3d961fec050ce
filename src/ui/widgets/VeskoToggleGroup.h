#pragma once
// Keeps at most one of its toggles on, or exactly one unless switching off
// is allowed. It enforces that only when it starts or is enabled
// (EnsureValidState) and when a toggle that is on joins it; the toggles do
// not ask it when they change.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Vesko::UI {

class VeskoToggle;

class VeskoToggleGroup : public Engine::Cloneable<VeskoToggleGroup, Engine::UI::UIBehaviour> {
public:
  VeskoToggleGroup() = default;
  VeskoToggleGroup(const VeskoToggleGroup& other) = default;

  bool allowSwitchOff() const { return m_AllowSwitchOff; }
  void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

  void RegisterToggle(VeskoToggle* toggle);
  void UnregisterToggle(VeskoToggle* toggle);
  // Every other member off. A toggle that is not a member is refused with
  // the error "Toggle {0} is not part of ToggleGroup {1}" (logged).
  void NotifyToggleOn(VeskoToggle* toggle, bool notify = true);

  bool AnyTogglesOn() const;
  // The members that are on, in list order.
  std::vector<VeskoToggle*> ActiveToggles() const;
  VeskoToggle* GetFirstActiveToggle() const;
  // Every member off, whatever allowSwitchOff says.
  void SetAllTogglesOff(bool notify = true);
  // Without allowSwitchOff and with no member on, the first member goes on;
  // then of several that are on only the first stays on.
  void EnsureValidState();

  std::vector<VeskoToggle*> Toggles() const;

protected:
  void Start() override;
  void OnEnable() override;

private:
  bool m_AllowSwitchOff = false;
  std::vector<Engine::Ref<VeskoToggle>> m_Toggles;
};

}  // namespace Vesko::UI
