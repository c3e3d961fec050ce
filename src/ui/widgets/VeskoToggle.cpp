/*
 * Keeps a boolean and shows it with a sliding or fading knob, two swapped pictures and a label.
 * Clicks and submits pass CanFlip and reach Set, which stores the value, updates the label and, on
 * an active object, runs PlayEffect. For a tween _DoToggle swaps the pictures and either places
 * the knob or starts a routine, whose handle m_ToggleCoroutine also answers IsSliding. Start and
 * OnEnable replay the effect instantly, so a value set while inactive appears then.
 */
#include "ui/widgets/VeskoToggle.h"

#include <algorithm>

#include "engine/async/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/widgets/VeskoToggleGroup.h"

namespace Vesko::UI {

namespace {

const Engine::Vector2 kOffAnchor(0.0f, 0.5f);
const Engine::Vector2 kOnAnchor(1.0f, 0.5f);

}  // namespace

// A member added to the class has to be added here too, or copies start with its default.
// m_ToggleCoroutine is left out: a copied handle would refer to the original's slide, and the
// copy's IsSliding and _DoToggle would act on that one.
VeskoToggle::VeskoToggle(const VeskoToggle& other)
    : Cloneable(other),
      toggleTransition(other.toggleTransition),
      m_Feedback(other.m_Feedback),
      m_OnGraphic(other.m_OnGraphic),
      m_OffGraphic(other.m_OffGraphic),
      m_State(other.m_State),
      m_Graphic(other.m_Graphic),
      m_Group(other.m_Group),
      m_IsOn(other.m_IsOn) {}

// [SECTION] Template settings

void VeskoToggle::SetCursor(Engine::UI::Image* cursor) { m_Feedback.m_Cursor = cursor; }
void VeskoToggle::SetCanvasGroup(Engine::UI::CanvasGroup* group) { m_Feedback.m_CanvasGroup = group; }
void VeskoToggle::SetOnGraphic(Engine::UI::Image* image) { m_OnGraphic = image; }
void VeskoToggle::SetOffGraphic(Engine::UI::Image* image) { m_OffGraphic = image; }
void VeskoToggle::SetStateLabel(Engine::UI::TextLabel* label) { m_State = label; }
void VeskoToggle::SetGraphic(Engine::UI::Graphic* knob) { m_Graphic = knob; }
Engine::UI::Graphic* VeskoToggle::graphic() const { return m_Graphic.get(); }

// [SECTION] Life

void VeskoToggle::Awake() {
  Selectable::Awake();
  m_Feedback.TakeSettings();
}

void VeskoToggle::Start() {
  Selectable::Start();
  // The knob's scale is recorded here and later states multiply it. Without a knob null is passed,
  // and the sound names are still resolved.
  m_Feedback.Start(m_Graphic.get() != nullptr ? m_Graphic.get()->transform() : nullptr);
  PlayEffect(true);
}

void VeskoToggle::OnEnable() {
  Selectable::OnEnable();
  PlayEffect(true);
}

void VeskoToggle::DoStateTransition(SelectionState state, bool instant) {
  Selectable::DoStateTransition(state, instant);
  Engine::UI::Graphic* knob = m_Graphic.get();
  m_Feedback.Apply(*this, state, knob != nullptr ? knob->transform() : nullptr);
}

// [SECTION] State

void VeskoToggle::UpdateStateLocalisation() {
  if (Engine::UI::TextLabel* label = m_State.get()) label->SetText(U::GetLocalization(m_IsOn ? kOnTerm : kOffTerm));
}

bool VeskoToggle::IsSliding() const { return Engine::RoutineScheduler::IsRunning(m_ToggleCoroutine); }

void VeskoToggle::Set(bool value, bool notify) {
  if (value == m_IsOn) return;
  // Stored before the listeners run, so a listener reading isOn sees the new value, and a nested
  // call with that same value returns at once.
  m_IsOn = value;
  UpdateStateLocalisation();
  const Engine::SceneObject* object = sceneObject();
  if (object == nullptr || !object->activeInHierarchy()) return;
  PlayEffect(false);
  if (notify) onValueChanged.Invoke(m_IsOn);
}

void VeskoToggle::PlayEffect(bool instant) {
  Engine::UI::Graphic* knob = m_Graphic.get();
  switch (toggleTransition) {
    case ToggleTransition::Tween:
      // Full alpha is restored, since a knob faded out under the Fade transition would otherwise
      // slide unseen.
      if (knob != nullptr) knob->canvasRenderer()->SetAlpha(1.0f);
      _DoToggle(instant);
      break;
    case ToggleTransition::Fade:
      if (knob != nullptr) knob->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeDuration, true);
      break;
    case ToggleTransition::None:
      break;
  }
}

void VeskoToggle::PlaceKnob(float t, bool on) const {
  Engine::UI::RectTransform* knob = m_Graphic.get() ? m_Graphic.get()->rectTransform() : nullptr;
  if (knob == nullptr) return;
  // t runs from 0 at the end being left to 1 at the end being reached. With t = 0.75 the anchor's
  // x is 0.75 when turning on and 0.25 when turning off.
  const Engine::Vector2 from = on ? kOffAnchor : kOnAnchor;
  const Engine::Vector2 to = on ? kOnAnchor : kOffAnchor;
  const Engine::Vector2 anchor = from + (to - from) * t;
  knob->SetPivot(Engine::Vector2(0.5f));
  knob->SetAnchors(anchor, anchor);
  knob->SetAnchoredPosition(Engine::Vector2(0.0f));
}

void VeskoToggle::_DoToggle(bool instant) {
  // The old slide is stopped before another starts, as two routines would both move the knob.
  if (m_ToggleCoroutine) StopRoutine(m_ToggleCoroutine);
  m_ToggleCoroutine = Engine::RoutineHandle{};
  if (Engine::UI::Image* on = m_OnGraphic.get()) on->canvasRenderer()->SetAlpha(m_IsOn ? 1.0f : 0.0f);
  if (Engine::UI::Image* off = m_OffGraphic.get()) off->canvasRenderer()->SetAlpha(m_IsOn ? 0.0f : 1.0f);
  // The pictures are already swapped at this point, so a toggle without a knob still shows its
  // state.
  if (m_Graphic.get() == nullptr || m_Graphic.get()->rectTransform() == nullptr) return;
  if (instant || !isActiveAndEnabled()) {
    PlaceKnob(1.0f, m_IsOn);
    return;
  }
  // Across the whole switch from the other end, whatever the knob's place.
  m_ToggleCoroutine = StartRoutine([](Engine::Ref<VeskoToggle> self, bool on, float duration) -> Engine::Routine {
    // The lambda captures nothing: its parameters live in the coroutine's frame, while captures
    // would belong to the temporary lambda, which is gone before the slide ends.
    float elapsed = 0.0f;
    while (elapsed < duration) {
      // Read anew on each pass, because the toggle may be destroyed while the routine waits for
      // the next frame.
      VeskoToggle* toggle = self.get();
      if (toggle == nullptr) co_return;
      // u is the share of time still to go, so 1 - u * u starts fast and slows towards the end.
      // After 0.175 s of 0.35 s u is 0.5 and the knob has covered 0.75 of the way.
      const float u = 1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f);
      toggle->PlaceKnob(1.0f - u * u, on);
      elapsed += Engine::Time::deltaTime();
      co_await Engine::WaitForEndOfFrame{};
    }
    // It lands at the end, whatever the frames' lengths.
    if (VeskoToggle* toggle = self.get()) {
      toggle->PlaceKnob(1.0f, on);
      toggle->m_ToggleCoroutine = Engine::RoutineHandle{};
    }
  }(Engine::Ref<VeskoToggle>(this), m_IsOn, kSlideDuration));
}

void VeskoToggle::OnDidApplyAnimationProperties() {
  // Only a fading knob's alpha tells the state (a sliding one is always
  // opaque): when an animation moved it to the other state, the state is
  // shown and announced again.
  Engine::UI::Graphic* knob = m_Graphic.get();
  if (toggleTransition == ToggleTransition::Fade && knob != nullptr) {
    const bool shownOn = knob->canvasRenderer()->GetAlpha() > 1e-6f;
    if (shownOn != m_IsOn) {
      UpdateStateLocalisation();
      PlayEffect(false);
      onValueChanged.Invoke(m_IsOn);
    }
  }
  Selectable::OnDidApplyAnimationProperties();
}

// [SECTION] Group

VeskoToggleGroup* VeskoToggle::group() const { return m_Group.get(); }

void VeskoToggle::SetGroup(VeskoToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void VeskoToggle::SetToggleGroup(VeskoToggleGroup* newGroup, bool setMemberValue) {
  // Leaving comes first, so passing the current group again moves an active toggle to the end of
  // its list. That order matters to EnsureValidState, which favours the first member.
  if (VeskoToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
  if (setMemberValue) m_Group = newGroup;
  if (newGroup != nullptr && IsActive()) {
    newGroup->RegisterToggle(this);
    // Has to follow the registration, since NotifyToggleOn refuses a toggle that is not in the
    // list.
    if (m_IsOn) newGroup->NotifyToggleOn(this, true);
  }
}

// [SECTION] Input

void VeskoToggle::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == Engine::UI::InputButton::Left && CanFlip()) m_Feedback.PlayClickSound();
}

void VeskoToggle::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  if (eventData.button != Engine::UI::InputButton::Left || !CanFlip()) return;
  Set(!m_IsOn, true);
}

void VeskoToggle::OnSubmit(Engine::UI::BaseEventData& /*eventData*/) {
  if (!CanFlip() || IsSliding()) return;
  m_Feedback.PlayClickSound();
  Set(!m_IsOn, true);
}

}  // namespace Vesko::UI
