/*
 * Adds looks, sounds and a short submit flash to the engine's button. Pointer clicks and submits
 * both go through Press, which checks the button's state, while ForceSubmission raises the click
 * directly. State changes go through DoStateTransition, which takes the scale, hover and colour
 * for a state from WidgetFeedback and applies them. Awake takes the shared settings, and Start
 * needs them for the cursor sprite and the sound names.
 */
#include "ui/controls/VeskoButton.h"

#include "engine/async/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI {

// The cached-audio flag and the submit routine's handle are left at their defaults, so a copy
// resolves its own sound names and never stops a routine that belongs to the original.
VeskoButton::VeskoButton(const VeskoButton& other)
    : Cloneable(other),
      m_Label(other.m_Label),
      m_Background(other.m_Background),
      m_OverrideCursorTexture(other.m_OverrideCursorTexture),
      m_OverrideHoverSfx(other.m_OverrideHoverSfx),
      m_Feedback(other.m_Feedback),
      m_RemainSelectedOnFocusLost(other.m_RemainSelectedOnFocusLost),
      m_PlayClickSound(other.m_PlayClickSound) {}

// [SECTION] Parts

void VeskoButton::SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }
void VeskoButton::SetBackground(Engine::UI::Image* background) { m_Background = background; }
void VeskoButton::SetCursor(Engine::UI::Image* cursor) { m_Feedback.m_Cursor = cursor; }
void VeskoButton::SetCanvasGroup(Engine::UI::CanvasGroup* group) { m_Feedback.m_CanvasGroup = group; }

Engine::UI::TextLabel* VeskoButton::Label() const {
  if (Engine::UI::TextLabel* label = m_Label.get()) return label;
  // The label found here is not stored, so the search runs on each call and follows changes among
  // the children.
  return GetComponentInChildren<Engine::UI::TextLabel>(true);
}

Engine::UI::Image* VeskoButton::Cursor() const { return m_Feedback.m_Cursor.get(); }
Engine::UI::CanvasGroup* VeskoButton::CanvasGroup() const { return m_Feedback.m_CanvasGroup.get(); }

// [SECTION] Life

void VeskoButton::Awake() {
  Button::Awake();
  m_Feedback.TakeSettings();
}

void VeskoButton::Start() {
  Button::Start();
  // The scale the transform has at this moment becomes the default, so a custom scale has to be
  // set before Start.
  m_Feedback.m_DefaultScale = transform()->localScale();
  const UIControlSettings* settings = m_Feedback.m_Settings.get();
  if (settings != nullptr && !m_OverrideCursorTexture) {
    if (Engine::UI::Image* cursor = Cursor()) cursor->SetSprite(settings->HoverTexture);
  }
  CacheAudioSounds();
}

void VeskoButton::CacheAudioSounds() {
  // The settings' hover sound replaces one given through SetHoverSound unless the override flag is
  // set. This has to happen before the names are resolved in the next step.
  if (!m_OverrideHoverSfx && m_Feedback.m_Settings) m_Feedback.m_HoverSound = m_Feedback.m_Settings->HoverSfx;
  m_Feedback.ResolveSoundNames();
  m_AudioCached = true;
}

// [SECTION] States

void VeskoButton::DoStateTransition(SelectionState state, bool instant) {
  // The state is swapped before the base call, so the engine's transition and the looks below
  // agree on Selected.
  if (m_RemainSelectedOnFocusLost && state == SelectionState::Normal) state = SelectionState::Selected;
  Button::DoStateTransition(state, instant);
  Engine::SceneObject* object = sceneObject();
  // The base class has already handled the change; an inactive button only skips the scale, tint,
  // cursor and background.
  if (object == nullptr || !object->activeInHierarchy()) return;
  const WidgetFeedback::Look look = WidgetFeedback::LookFor(state, m_Colors, m_Feedback.m_Settings.get());
  const bool background = state != SelectionState::Pressed && state != SelectionState::Selected;
  m_Feedback.ApplyScale(transform(), look.scale);
  if (m_Transition == Transition::ColorTint) {
    if (Engine::UI::CanvasGroup* group = CanvasGroup()) {
      // With a canvas group only the colour's alpha counts, and it is set at once even when the
      // change is not instant.
      group->SetAlpha(look.colour.a);
    } else {
      StartColorTween(Label(), look.colour, instant ? 0.0f : m_Colors.fadeDuration);
    }
  }
  if (m_Feedback.SwitchHoverCursor(look.hover)) OnHoverStateChanged.Invoke(look.hover);
  // A background on the button's own object is left alone, because deactivating it would switch
  // off the button itself.
  if (Engine::UI::Image* image = m_Background.get(); image != nullptr && image->sceneObject() != object)
    image->sceneObject()->SetActive(background);
}

void VeskoButton::StartColorTween(Engine::UI::Graphic* graphic, const Engine::Color& colour, float duration) {
  if (graphic == nullptr) return;
  graphic->CrossFadeColor(colour, duration, true, true);
}

// [SECTION] Input

void VeskoButton::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick().Invoke();
}

void VeskoButton::PlayPressSound() const {
  if (m_PlayClickSound) PlayUISound(m_Feedback.m_ClickAudioName);
}

void VeskoButton::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  // No sound is played here, since OnPointerDown has already played it when the button went down.
  if (eventData.button != Engine::UI::InputButton::Left) return;
  Press();
}

void VeskoButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  // Only the button that clicks sounds like a press.
  if (eventData.button != Engine::UI::InputButton::Left) return;
  if (IsInteractable()) PlayPressSound();
}

void VeskoButton::OnSubmit(Engine::UI::BaseEventData& /*eventData*/) {
  PlayPressSound();
  Press();
  // The click may have disabled or deactivated the button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  // An earlier flash is stopped first, or its end would cut the new pressed look short.
  if (m_SubmitFlash) StopRoutine(m_SubmitFlash);
  // The Ref and the fade time are passed as parameters because a coroutine keeps its own copies of
  // them. Captures would live in the temporary lambda, which is gone before the routine resumes.
  m_SubmitFlash = StartRoutine([](Engine::Ref<VeskoButton> self, float fadeTime) -> Engine::Routine {
    float elapsed = 0.0f;
    // With a fade of 0.1 s and frames of 0.04 s, elapsed goes 0.04, 0.08, 0.12, so the routine
    // waits three frames. With a fade of 0 it waits for none.
    while (elapsed < fadeTime) {
      elapsed += Engine::Time::unscaledDeltaTime();
      co_await Engine::NextFrame{};
    }
    if (VeskoButton* button = self.get()) {
      button->m_SubmitFlash = Engine::RoutineHandle{};
      // The state is read now and not remembered from the submit, since focus or the pointer may
      // have moved during the flash.
      button->DoStateTransition(button->currentSelectionState(), false);
    }
  }(Engine::Ref<VeskoButton>(this), m_Colors.fadeDuration));
}

void VeskoButton::ForceSubmission() {
  // This can be called before Start has resolved the sound names, so they are resolved here when
  // needed.
  if (!m_AudioCached) CacheAudioSounds();
  PlayPressSound();
  onClick().Invoke();
}

// [SECTION] Label and picture

void VeskoButton::SetText(const std::string& text) {
  if (Engine::UI::TextLabel* label = Label()) label->SetText(text);
}

std::string VeskoButton::GetText() const {
  const Engine::UI::TextLabel* label = Label();
  return label != nullptr ? label->text() : std::string();
}

void VeskoButton::ChangeTextVisibility(bool visible) {
  // Label also finds inactive labels, so a label hidden here can be shown again.
  if (Engine::UI::TextLabel* label = Label()) label->sceneObject()->SetActive(visible);
}

void VeskoButton::ChangeButtonSprite(std::shared_ptr<Engine::Sprite> sprite) {
  if (Engine::UI::Image* image = this->image()) image->SetSprite(std::move(sprite));
}

}  // namespace Vesko::UI
