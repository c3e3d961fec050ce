#pragma once
// The base of input modules: components next to an EventSystem that turn
// one kind of input into UI events. The event system asks each module in
// turn whether it wants to run (ShouldActivateModule), switches between
// them (ActivateModule / DeactivateModule), lets all of them update every
// frame (UpdateModule) and the active one Process.
//
// Input is read through input(): the module's own default provider over the
// engine input state, or the one given with SetInputOverride.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::UI {

class EventSystem;
class PointerEventData;

class BaseInputModule : public Component {
public:
  virtual void Process() = 0;
  virtual bool IsModuleSupported() const { return true; }
  virtual bool ShouldActivateModule();
  virtual void DeactivateModule() {}
  virtual void ActivateModule() {}
  virtual void UpdateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

  BaseInput* input();
  BaseInput* inputOverride() const { return m_InputOverride.get(); }
  void SetInputOverride(std::shared_ptr<BaseInput> input) { m_InputOverride = std::move(input); }

  EventSystem* eventSystem() const;

  // The first valid hit, or an empty result.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // The main direction of (x, y), or None inside the dead zone.
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  // The nearest object that is an ancestor of both (or either itself).
  static SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b);

protected:
  BaseInputModule() = default;
  BaseInputModule(const BaseInputModule& other);

  void OnEnable() override;
  void OnDisable() override;

  // Sends exit events to what the pointer leaves and enter events to what it
  // comes into, up to the common root of the old and new target; while the
  // target stays, a moving pointer sends move events to everything hovered.
  void HandlePointerExitAndEnter(PointerEventData& currentPointerData, SceneObject* newEnterTarget);

  // Reused event data of this module, reset on every call.
  AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> m_RaycastResultCache;

private:
  Ref<EventSystem> m_EventSystem;
  std::shared_ptr<BaseInput> m_InputOverride;
  std::unique_ptr<BaseInput> m_DefaultInput;
  std::unique_ptr<AxisEventData> m_AxisEventData;
  std::unique_ptr<BaseEventData> m_BaseEventData;
};

}  // namespace Engine::UI
