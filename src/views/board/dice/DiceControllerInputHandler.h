#pragma once
// The invisible pointer surface over the dice. Presses, drags and releases on
// its graphic come from the UI event system and go out as events with the
// screen position (and, for drags and releases, the event's movement); the
// graphic's hit-test flag is the dice input switch. Every frame it measures
// the device pointer's movement since the previous frame, which the dice
// controller reads for its throw statistics. The roll input action raises
// RollEvent while the handler is enabled and its input is on.

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine::UI {
class Graphic;
}
namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::View {

class DiceControllerInputHandler : public Engine::Cloneable<DiceControllerInputHandler>,
                                   public Engine::UI::IPointerDownHandler,
                                   public Engine::UI::IDragHandler,
                                   public Engine::UI::IPointerUpHandler {
public:
  static constexpr const char* kLogChannel = "DiceControllerInputHandler";

  DiceControllerInputHandler() = default;
  // A copy has the graphic, no listeners and no pointer history.
  DiceControllerInputHandler(const DiceControllerInputHandler& other)
      : Cloneable(other), m_RaycastableGraphic(other.m_RaycastableGraphic) {}

  // The graphic over the dice that takes the pointer.
  void SetRaycastableGraphic(Engine::UI::Graphic* graphic);
  Engine::UI::Graphic* RaycastableGraphic() const;
  // The graphic's hit-test flag (off without a graphic) and, with it, the
  // input manager's roll map: the roll key and button throw only while the
  // dice take a throw.
  void SetInputEnabled(bool enabled);
  bool RollMapEnabled() const { return m_RollMapEnabled; }
  bool InputEnabled() const;

  // The device pointer's position at the last frame and its movement then.
  Engine::Vector2 MousePointerPosition() const { return m_CurrentMousePointerPosition; }
  Engine::Vector2 MousePointerDelta() const { return m_MousePointerDelta; }

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  // The roll input action as it arrives (also for tests).
  void OnRollInput();

  // Screen position, depth 0.
  Engine::Event<const Engine::Vector3&> OnMousePointerDown;
  // Screen position and the event's movement.
  Engine::Event<const Engine::Vector3&, const Engine::Vector2&> OnMousePointerDrag;
  Engine::Event<const Engine::Vector3&, const Engine::Vector2&> OnMousePointerUp;
  Engine::Event<> RollEvent;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void _Attach();
  void _Detach();

  Engine::Ref<Engine::UI::Graphic> m_RaycastableGraphic;
  Engine::Ref<UI::Input::VeskoInputManager> m_Manager;
  Engine::Vector2 m_CurrentMousePointerPosition{0.0f};
  Engine::Vector2 m_MousePointerDelta{0.0f};
  bool m_HasPointerPosition = false;
  // This surface switched the roll map on (and has to switch it off).
  bool m_RollMapEnabled = false;
  int m_RollCallbackId = 0;
};

}  // namespace Vesko::View
