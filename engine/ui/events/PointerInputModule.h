#pragma once
// The pointer half of input modules: one PointerEventData per pointer (the
// mouse's three buttons and every touch), raycasting the pointer, and the
// move and drag steps shared by mouse and touch.

#include <map>
#include <memory>

#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

class PointerInputModule : public BaseInputModule {
public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  // What one mouse button did this frame, with its pointer data.
  struct MouseButtonEventData {
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;
    bool PressedThisFrame() const {
      return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
      return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
    }
  };

  class MouseState {
  public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    MouseButtonEventData& GetButtonState(InputButton button);
    void SetButtonState(InputButton button, FramePressState state, PointerEventData* data);

  private:
    MouseButtonEventData m_Buttons[3];
  };

  bool IsPointerOverGameObject(int pointerId) override;

  // The pointer data of an id, made when create is set; true when it was
  // made by this call.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  PointerEventData* GetLastPointerEventData(int id) const;

protected:
  PointerInputModule() = default;
  PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

  void RemovePointerData(PointerEventData* data);
  PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  FramePressState StateForMouseButton(int buttonId);
  virtual MouseState& GetMousePointerEventData(int id = 0);

  static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);
  virtual void ProcessMove(PointerEventData& pointerEvent);
  virtual void ProcessDrag(PointerEventData& pointerEvent);

  // Sends exit to everything the pointers are over and clears the selection.
  void ClearSelection();
  // A press on something that does not handle selection deselects.
  void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent);

  std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;

private:
  MouseState m_MouseState;
};

}  // namespace Engine::UI
