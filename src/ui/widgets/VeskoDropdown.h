#pragma once
// The game's dropdown (the display options, the age gate's day and month):
// the engine's dropdown with the widgets' state feedback on its own
// transform (WidgetFeedback), a click sound, an arrow turned to 180 degrees
// about z exactly while the list is open, and the list's scroll speed taken
// from the shared control settings when no menu factory exists or the menu
// variant is the pointer one (other variants keep the template's). The
// list fades in and out over 0.15 s.

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/controls/Dropdown.h"
#include "ui/widgets/WidgetFeedback.h"

namespace Vesko::UI {

class VeskoDropdown : public Engine::Cloneable<VeskoDropdown, Engine::UI::Dropdown> {
public:
  VeskoDropdown() = default;
  // Listeners stay with the original.
  VeskoDropdown(const VeskoDropdown& other);

  void SetCursor(Engine::UI::Image* cursor);
  void SetCanvasGroup(Engine::UI::CanvasGroup* group);
  void SetArrow(Engine::SceneObject* arrow);
  void SetClickSound(EButtonSound sound) { m_Feedback.m_ClickSound = sound; }
  void SetHoverSound(EButtonSound sound) { m_Feedback.m_HoverSound = sound; }
  const WidgetFeedback& Feedback() const { return m_Feedback; }

  // The scroll speed rule above, applied to the first scroll view below the
  // dropdown (inactive ones too); done when the dropdown starts.
  void ApplyScrollSensitivity();

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

  std::string_view className() const override { return "VeskoDropdown"; }

protected:
  void Awake() override;
  void Start() override;
  void DoStateTransition(SelectionState state, bool instant) override;

private:
  void TurnArrow(bool open);

  WidgetFeedback m_Feedback;
  Engine::Ref<Engine::SceneObject> m_Arrow;
};

}  // namespace Vesko::UI
