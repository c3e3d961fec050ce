#pragma once
// The game's button: the engine's button with a label, an optional
// background and hover cursor, a scale and label tint per state, the press
// and hover sounds of the shared control settings, and a short pressed look
// when it is submitted by keyboard or gamepad.
//
//   state        scale                                           hover  background
//   Highlighted  HighlightScale (pointer-cursor variant, settings)  on   shown
//   Pressed      PressedScale (with settings)                     off    hidden
//   Selected     1                                                off    hidden
//   Disabled     1                                                off    shown
//   Normal       1                                                off    shown
//
// The state colour (colour-tint transition) goes to the canvas group's
// alpha when there is one, else the label cross-fades to it. A button that
// has not started (its default scale still zero) is never scaled. The hover
// cursor exists only on the menu variant with a pointer (HoverUtils).
// A submit plays the press sound (even when not interactable), presses, and
// when interactable shows Pressed for the colour block's fade duration in
// unscaled time; only the left pointer button clicks and sounds.

#include <string>
#include <string_view>

#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Button.h"
#include "ui/widgets/WidgetFeedback.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::UI {

class VeskoButton : public Engine::Cloneable<VeskoButton, Engine::UI::Button> {
public:
  VeskoButton() = default;
  // Listeners stay with the original; a copy runs none of its tweens.
  VeskoButton(const VeskoButton& other);

  // [SECTION] Template settings
  // The label; unset, the first label among the button's children
  // (inactive ones too).
  void SetLabel(Engine::UI::TextLabel* label);
  Engine::UI::TextLabel* Label() const;
  void SetBackground(Engine::UI::Image* background);
  void SetCursor(Engine::UI::Image* cursor);
  Engine::UI::Image* Cursor() const;
  void SetOverrideCursorTexture(bool value) { m_OverrideCursorTexture = value; }
  void SetCanvasGroup(Engine::UI::CanvasGroup* group);
  Engine::UI::CanvasGroup* CanvasGroup() const;
  void SetClickSound(EButtonSound sound) { m_Feedback.m_ClickSound = sound; }
  void SetHoverSound(EButtonSound sound) { m_Feedback.m_HoverSound = sound; }
  void SetOverrideHoverSfx(bool value) { m_OverrideHoverSfx = value; }

  // [SECTION] Operations
  // Raises the click event when active and interactable.
  void Press() override;
  // As a click: nothing while the button is inactive or not interactable.
  void InvokeClick() { Press(); }
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;
  // The press sound and the click event, whatever the button's state.
  virtual void ForceSubmission();

  // Sets the label's text when there is a label.
  void SetText(const std::string& text);
  // The label's text, or the empty text without a label.
  std::string GetText() const;
  void ChangeTextVisibility(bool visible);
  // The sprite of the target graphic when it is an image.
  void ChangeButtonSprite(std::shared_ptr<Engine::Sprite> sprite);
  void SetShouldPlayClickSound(bool value) { m_PlayClickSound = value; }
  // Shows the selected look where the normal one would be.
  void SetRemainSelectedOnFocusLost(bool value) { m_RemainSelectedOnFocusLost = value; }
  void CacheAudioSounds();
  // Cross-fades the graphic's colour, alpha included, ignoring the time
  // scale; nothing without a graphic.
  static void StartColorTween(Engine::UI::Graphic* graphic, const Engine::Color& colour, float duration);

  // Raised when the hover cursor is switched on or off.
  Engine::Event<bool> OnHoverStateChanged;

  const std::string& ClickAudioName() const { return m_Feedback.m_ClickAudioName; }
  const std::string& HoverAudioName() const { return m_Feedback.m_HoverAudioName; }
  const Engine::Vector3& DefaultScale() const { return m_Feedback.m_DefaultScale; }
  int HoverTweenId() const { return m_Feedback.m_HoverTweenId; }

  std::string_view className() const override { return "VeskoButton"; }

protected:
  void Awake() override;
  void Start() override;
  void DoStateTransition(SelectionState state, bool instant) override;

private:
  void PlayPressSound() const;

  Engine::Ref<Engine::UI::TextLabel> m_Label;
  Engine::Ref<Engine::UI::Image> m_Background;
  bool m_OverrideCursorTexture = false;
  bool m_OverrideHoverSfx = false;
  // Cursor, canvas group, sounds, settings, audio names, default scale and
  // hover tween.
  WidgetFeedback m_Feedback;
  bool m_AudioCached = false;
  bool m_RemainSelectedOnFocusLost = false;
  bool m_PlayClickSound = true;
  Engine::RoutineHandle m_SubmitFlash;
};

}  // namespace Vesko::UI
