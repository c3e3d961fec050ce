#pragma once
// A toggle's two-knob look: the on knob shows while it is on, the off knob
// while it is off (exactly one of them).

#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Toggle;
}

namespace Qzt::Hub::Utils {

class ToggleKnobChange : public Engine::Component {
public:
  // Set on the template.
  Engine::Ref<Engine::SceneObject> m_OnKnob;
  Engine::Ref<Engine::SceneObject> m_OffKnob;

  void SetToggleValue(bool isOn);
  void SetInteractable(bool interactable);

  std::string_view className() const override { return "Qzt.Hub.Utils.ToggleKnobChange"; }
  void Awake() override;
  void OnDestroy() override;

private:
  void OnValueChanged(bool isOn);

  Engine::Ref<Engine::UI::Toggle> m_Toggle;
  Engine::ListenerId m_Listener = 0;
};

}  // namespace Qzt::Hub::Utils
