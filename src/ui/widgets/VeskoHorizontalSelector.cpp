/*
 * Turns navigation and submit events on the row into presses of its two arrow buttons. Awake
 * fetches the shared settings, and Start then resolves the cursor picture and sound name from
 * them, so values set on the row must be in place before Start.
 */
#include "ui/widgets/VeskoHorizontalSelector.h"

#include "engine/ui/core/Image.h"
#include "engine/ui/events/AxisEventData.h"
#include "game/utils/UButtonSounds.h"
#include "ui/controls/VeskoButton.h"
#include "ui/utils/UIControlSettings.h"

namespace Vesko::UI {

void VeskoHorizontalSelector::SetPreviousButton(VeskoButton* button) { m_PreviousButton = button; }
void VeskoHorizontalSelector::SetNextButton(VeskoButton* button) { m_NextButton = button; }
void VeskoHorizontalSelector::SetHoverCursor(Engine::UI::Image* cursor) { m_HoverCursor = cursor; }

void VeskoHorizontalSelector::Awake() {
  Cloneable::Awake();
  m_Settings = UIControlSettings::Published();
}

void VeskoHorizontalSelector::Start() {
  Cloneable::Start();
  if (m_Settings) {
    if (Engine::UI::Image* cursor = m_HoverCursor.get(); cursor && !m_OverrideCursorTexture)
      cursor->SetSprite(m_Settings->HoverTexture);
    // Without the override flag the shared sound replaces whatever SetHoverSfx stored earlier.
    if (!m_OverrideHoverSfx) m_HoverSfx = m_Settings->HoverSfx;
  }
  m_HoverAudioName = m_HoverSfx == EButtonSound::None ? std::string() : U::GetCorrespondingSound(m_HoverSfx);
}

void VeskoHorizontalSelector::OnMove(Engine::UI::AxisEventData& eventData) {
  using Engine::UI::MoveDirection;
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      // The arrow gets the move event as its submit event, and the base is not called, so the
      // selection stays on the row. A missing arrow makes the move do nothing.
      if (VeskoButton* previous = m_PreviousButton.get()) previous->OnSubmit(eventData);
      break;
    case MoveDirection::Right:
      if (VeskoButton* next = m_NextButton.get()) next->OnSubmit(eventData);
      break;
    case MoveDirection::Up:
    case MoveDirection::Down:
      Selectable::OnMove(eventData);
      break;
    case MoveDirection::None:
      break;
  }
}

void VeskoHorizontalSelector::OnSubmit(Engine::UI::BaseEventData& eventData) {
  if (VeskoButton* next = m_NextButton.get()) next->OnSubmit(eventData);
}

}  // namespace Vesko::UI
