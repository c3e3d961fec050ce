/*
 * Keeps one on/off state in step with the graphic, the group and the listeners. Clicks and submits
 * go through InternalToggle and SetIsOn to Set, which settles the state with the group before it
 * fades the graphic and invokes the listeners. SetToggleGroup does the joining and leaving;
 * enabling and disabling call it without touching m_Group, so a toggle finds its group again when
 * it is next enabled.
 */
#include "engine/ui/controls/Toggle.h"

#include <cmath>

#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

Toggle::Toggle(const Toggle& other)
    : Cloneable(other),
      m_ToggleTransition(other.m_ToggleTransition),
      m_Graphic(other.m_Graphic),
      m_Group(other.m_Group),
      m_IsOn(other.m_IsOn) {}

Toggle::~Toggle() = default;

Graphic* Toggle::graphic() const { return m_Graphic.get(); }

void Toggle::SetGraphic(Graphic* graphic) {
  m_Graphic = graphic;
  PlayEffect(true);
}

ToggleGroup* Toggle::group() const { return m_Group.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

// An inactive toggle is only remembered in m_Group and registers once OnEnable runs. Registering
// comes before NotifyToggleOn, which rejects toggles that are not members.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
  if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
  if (setMemberValue) m_Group = newGroup;
  if (newGroup != nullptr && IsActive()) {
    newGroup->RegisterToggle(this);
    if (m_IsOn) newGroup->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(m_Group.get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::Start() {
  Selectable::Start();
  PlayEffect(true);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = m_Group.get()) {
    g->UnregisterToggle(this);
    // This toggle has left the list by now, so the group can turn on one that remains.
    g->EnsureValidState();
  }
  Selectable::OnDestroy();
}

void Toggle::OnDidApplyAnimationProperties() {
  // An animation that moved the graphic's alpha decides the state.
  if (Graphic* g = m_Graphic.get()) {
    const bool shownOn = std::fabs(g->canvasRenderer()->GetAlpha()) > 1e-6f;
    if (m_IsOn != shownOn) {
      m_IsOn = shownOn;
      Set(!shownOn, true);
    }
  }
  Selectable::OnDidApplyAnimationProperties();
}

void Toggle::Set(bool value, bool sendCallback) {
  if (m_IsOn == value) return;
  // Stored before the group is told: switching B on makes the group call Set(false) on A, and A
  // stays off only because AnyTogglesOn already sees B as on.
  m_IsOn = value;
  ToggleGroup* g = m_Group.get();
  if (g != nullptr && g->isActiveAndEnabled() && IsActive()) {
    // In a group that must keep one on, the last one on stays on.
    if (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      m_IsOn = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(m_ToggleTransition == ToggleTransition::None);
  if (sendCallback) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = m_Graphic.get();
  if (g == nullptr) return;
  g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace Engine::UI
