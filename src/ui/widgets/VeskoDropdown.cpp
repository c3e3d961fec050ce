/*
 * Adds feedback, sound and list behaviour to the engine's dropdown by extending its lifecycle and
 * event overrides, with the base method run first in each. Awake takes the shared settings and
 * hooks the arrow to the open and close events. Start depends on that: it starts the feedback and
 * reads the same settings for the scroll speed. Later state changes go through DoStateTransition
 * into m_Feedback.
 */
#include "ui/widgets/VeskoDropdown.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/MenuVariant.h"

namespace Vesko::UI {

// The arrow listeners capture this, so they are not carried over; the copy hooks up its own in
// Awake.
VeskoDropdown::VeskoDropdown(const VeskoDropdown& other)
    : Cloneable(other), m_Feedback(other.m_Feedback), m_Arrow(other.m_Arrow) {}

void VeskoDropdown::SetCursor(Engine::UI::Image* cursor) { m_Feedback.m_Cursor = cursor; }
void VeskoDropdown::SetCanvasGroup(Engine::UI::CanvasGroup* group) { m_Feedback.m_CanvasGroup = group; }
void VeskoDropdown::SetArrow(Engine::SceneObject* arrow) { m_Arrow = arrow; }

void VeskoDropdown::Awake() {
  Dropdown::Awake();
  if (Engine::UI::RectTransform* list = templateRect()) list->sceneObject()->SetActive(false);
  if (Engine::UI::Image* caption = captionImage()) caption->SetEnabled(caption->sprite() != nullptr);
  m_Feedback.TakeSettings();
  onOpened().Add(this, [this] { TurnArrow(true); });
  onClosed().Add(this, [this] { TurnArrow(false); });
}

void VeskoDropdown::Start() {
  Dropdown::Start();
  m_Feedback.Start(transform());
  ApplyScrollSensitivity();
  RefreshShownValue();
}

// Runs after Awake, since the settings come from TakeSettings there. An empty variant passes the
// first test and gets the shared speed like the pointer variant.
void VeskoDropdown::ApplyScrollSensitivity() {
  const auto variant = CurrentMenuType();
  if (variant && *variant != MenuSystem::MenuFactory::EMenuType::Steam) return;
  const UIControlSettings* settings = m_Feedback.m_Settings.get();
  if (settings == nullptr) return;
  // The true argument includes inactive children, which matters because Awake has switched the
  // list template off.
  Engine::UI::ScrollRect* scroll = GetComponentInChildren<Engine::UI::ScrollRect>(true);
  if (scroll == nullptr) {
    QztLogger::M::LogError("VeskoDropdown", "Dropdown " + name() + " has no scroll view to give the scroll speed");
    return;
  }
  scroll->SetScrollSensitivity(settings->ScrollSensitivity);
}

void VeskoDropdown::TurnArrow(bool open) {
  Engine::SceneObject* arrow = m_Arrow.get();
  if (arrow == nullptr) return;
  arrow->transform()->SetLocalEulerAngles(open ? Engine::Vector3(0.0f, 0.0f, 180.0f) : Engine::Vector3(0.0f));
}

void VeskoDropdown::DoStateTransition(SelectionState state, bool instant) {
  Dropdown::DoStateTransition(state, instant);
  m_Feedback.Apply(*this, state, transform());
}

void VeskoDropdown::OnPointerDown(Engine::UI::PointerEventData& eventData) {
  Dropdown::OnPointerDown(eventData);
  // A right click, or a press on a disabled dropdown, reaches the base but makes no sound.
  if (eventData.button == Engine::UI::InputButton::Left && IsActive() && IsInteractable())
    m_Feedback.PlayClickSound();
}

}  // namespace Vesko::UI
