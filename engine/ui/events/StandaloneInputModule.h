#pragma once
// The input module for mouse, touch, keyboard and gamepad: pointer presses,
// clicks (with click counts), drags, drops and scrolling from the mouse or
// touches, and move / submit / cancel to the selected object from the named
// axes and buttons of its input provider. A held direction repeats after
// repeatDelay, then inputActionsPerSecond times a second.

#include <string>

#include "engine/ui/events/PointerInputModule.h"

namespace Engine::UI {

class StandaloneInputModule : public Cloneable<StandaloneInputModule, PointerInputModule> {
public:
  StandaloneInputModule() = default;
  StandaloneInputModule(const StandaloneInputModule& other);

  const std::string& horizontalAxis() const { return m_HorizontalAxis; }
  void SetHorizontalAxis(std::string name) { m_HorizontalAxis = std::move(name); }
  const std::string& verticalAxis() const { return m_VerticalAxis; }
  void SetVerticalAxis(std::string name) { m_VerticalAxis = std::move(name); }
  const std::string& submitButton() const { return m_SubmitButton; }
  void SetSubmitButton(std::string name) { m_SubmitButton = std::move(name); }
  const std::string& cancelButton() const { return m_CancelButton; }
  void SetCancelButton(std::string name) { m_CancelButton = std::move(name); }
  float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void SetInputActionsPerSecond(float perSecond) { m_InputActionsPerSecond = perSecond; }
  float repeatDelay() const { return m_RepeatDelay; }
  void SetRepeatDelay(float seconds) { m_RepeatDelay = seconds; }
  // Process even when no input asked for this module.
  bool forceModuleActive() const { return m_ForceModuleActive; }
  void SetForceModuleActive(bool force) { m_ForceModuleActive = force; }
  // Dead zone of the move axes.
  float moveDeadZone() const { return m_MoveDeadZone; }
  void SetMoveDeadZone(float deadZone) { m_MoveDeadZone = deadZone; }

  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void UpdateModule() override;
  void Process() override;

protected:
  virtual bool ProcessTouchEvents();
  virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  virtual void ProcessMouseEvent(int id = 0);
  virtual void ProcessMousePress(MouseButtonEventData& data);
  virtual void ReleaseMouse(PointerEventData& pointerEvent, SceneObject* currentOverGo);
  virtual bool SendUpdateEventToSelectedObject();
  virtual bool SendMoveEventToSelectedObject();
  virtual bool SendSubmitEventToSelectedObject();
  Vector2 GetRawMoveVector();

  // Presses on the same object within this many seconds count up clickCount.
  static constexpr float kMultiClickSeconds = 0.3f;

private:
  void PressPointer(PointerEventData& pointerEvent, SceneObject* currentOverGo);

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10.0f;
  float m_RepeatDelay = 0.5f;
  float m_MoveDeadZone = 0.6f;
  bool m_ForceModuleActive = false;

  float m_PrevActionTime = 0.0f;
  bool m_HasPrevAction = false;
  Vector2 m_LastMoveVector{0.0f};
  int m_ConsecutiveMoveCount = 0;
  Vector2 m_LastMousePosition{0.0f};
  Vector2 m_MousePosition{0.0f};
  Ref<SceneObject> m_CurrentFocusedGameObject;
  int m_InputPointerId = 0;
  bool m_HasInputPointer = false;
};

}  // namespace Engine::UI
