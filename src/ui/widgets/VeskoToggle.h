#pragma once
// The game's on/off switch (the settings' switches, the consent switches,
// and through a subclass the case files' tabs): a selectable whose knob
// slides from one end of the switch to the other, with on and off pictures
// that swap at once, a label that reads the localised on or off text, the
// widgets' state feedback on the knob (WidgetFeedback) and a click sound.
//
// Showing the state (toggleTransition):
//   Tween  the knob slides for 0.35 s with a quadratic ease-out, always
//          across the whole switch from the other end (a change during a
//          slide starts it again); instant changes put it at its end
//   Fade   the knob fades in (on) or out (off) over 0.1 s, real time
//   None   nothing shown by the toggle itself
// A change while the toggle's object is inactive keeps the state and the
// label but shows nothing and tells nobody; enabling shows the state at
// once. A pointer click flips it (a second click restarts the slide); a
// submit plays the click sound and flips it, except while a slide runs.
// The toggle does not consult its group when its state changes; it joins a
// group only through SetGroup / SetToggleGroup.

#include <string_view>

#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/widgets/WidgetFeedback.h"

namespace Engine::UI {
class Graphic;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::UI {

class VeskoToggleGroup;

class VeskoToggle : public Engine::Cloneable<VeskoToggle, Engine::UI::Selectable>,
                    public Engine::UI::IPointerClickHandler,
                    public Engine::UI::ISubmitHandler {
public:
  enum class ToggleTransition { None = 0, Fade = 1, Tween = 2 };

  static constexpr const char* kOnTerm = "GeneralFrontend/Text/On";
  static constexpr const char* kOffTerm = "GeneralFrontend/Text/SettingNoAssist";
  static constexpr float kSlideDuration = 0.35f;
  static constexpr float kFadeDuration = 0.1f;

  VeskoToggle() = default;
  // Listeners stay with the original; a copy runs no slide.
  VeskoToggle(const VeskoToggle& other);

  // [SECTION] Template settings
  void SetCursor(Engine::UI::Image* cursor);
  void SetCanvasGroup(Engine::UI::CanvasGroup* group);
  void SetClickSound(EButtonSound sound) { m_Feedback.m_ClickSound = sound; }
  void SetHoverSound(EButtonSound sound) { m_Feedback.m_HoverSound = sound; }
  void SetOnGraphic(Engine::UI::Image* image);
  void SetOffGraphic(Engine::UI::Image* image);
  void SetStateLabel(Engine::UI::TextLabel* label);
  void SetToggleTransition(ToggleTransition transition) { toggleTransition = transition; }
  // The knob.
  void SetGraphic(Engine::UI::Graphic* knob);
  Engine::UI::Graphic* graphic() const;
  const WidgetFeedback& Feedback() const { return m_Feedback; }

  // [SECTION] State
  bool isOn() const { return m_IsOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Engine::Event<bool> onValueChanged;
  // The label reads the on or off text (owners call it once after loading).
  void UpdateStateLocalisation();
  // Whether the knob is sliding.
  bool IsSliding() const;

  // [SECTION] Group
  VeskoToggleGroup* group() const;
  // Joins the group (SetToggleGroup(group, true)) and shows the state at once.
  void SetGroup(VeskoToggleGroup* group);
  // Leaves the current group; takes the new one when setMemberValue; joins
  // it while active, telling it when this toggle is on.
  void SetToggleGroup(VeskoToggleGroup* newGroup, bool setMemberValue);

  // [SECTION] Input
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;

  std::string_view className() const override { return "VeskoToggle"; }

  ToggleTransition toggleTransition = ToggleTransition::Tween;

protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void DoStateTransition(SelectionState state, bool instant) override;
  void OnDidApplyAnimationProperties() override;

  void Set(bool value, bool notify);
  void PlayEffect(bool instant);
  // For subclasses that raise their own click (the case files' tabs).
  void _PlayClickSound() const { m_Feedback.PlayClickSound(); }

  friend class VeskoToggleGroup;

private:
  void _DoToggle(bool instant);
  void PlaceKnob(float t, bool on) const;
  bool CanFlip() const { return IsActive() && IsInteractable(); }

  WidgetFeedback m_Feedback;
  Engine::Ref<Engine::UI::Image> m_OnGraphic;
  Engine::Ref<Engine::UI::Image> m_OffGraphic;
  Engine::Ref<Engine::UI::TextLabel> m_State;
  Engine::RoutineHandle m_ToggleCoroutine;
  Engine::Ref<Engine::UI::Graphic> m_Graphic;
  Engine::Ref<VeskoToggleGroup> m_Group;
  bool m_IsOn = false;
};

}  // namespace Vesko::UI
