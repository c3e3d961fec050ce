/*
 * Shows and hides a hover cursor as the pointer enters and leaves, both handlers going through
 * Toggle. Awake finds the cursor's image and the shared settings, and Start fills in the picture
 * and sound name that Toggle later hands to HoverUtils.
 */
#include "ui/widgets/VeskoHover.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/HoverUtils.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI {

// The settings, image, sound name and tween id are left at their defaults; the copy's own Awake
// and Start fill in the first three.
VeskoHover::VeskoHover(const VeskoHover& other)
    : Cloneable(other),
      m_HoverCursor(other.m_HoverCursor),
      m_OverrideCursorTexture(other.m_OverrideCursorTexture),
      m_HoverSfx(other.m_HoverSfx),
      m_OverrideHoverSfx(other.m_OverrideHoverSfx) {}

void VeskoHover::SetHoverCursor(Engine::SceneObject* cursor) {
  m_HoverCursor = cursor;
  m_Cursor = cursor != nullptr ? cursor->GetComponent<Engine::UI::Image>() : nullptr;
}

bool VeskoHover::IsHovering() const {
  const Engine::SceneObject* cursor = m_HoverCursor.get();
  return cursor != nullptr && cursor->activeInHierarchy();
}

void VeskoHover::Awake() {
  UIBehaviour::Awake();
  m_Settings = UIControlSettings::Published();
  // A copy has the cursor object but not its image, so the image is looked up again here.
  if (Engine::SceneObject* cursor = m_HoverCursor.get()) m_Cursor = cursor->GetComponent<Engine::UI::Image>();
}

void VeskoHover::Start() {
  UIBehaviour::Start();
  if (m_Settings) {
    if (Engine::UI::Image* cursor = m_Cursor.get(); cursor != nullptr && !m_OverrideCursorTexture)
      cursor->SetSprite(m_Settings->HoverTexture);
    if (!m_OverrideHoverSfx) m_HoverSfx = m_Settings->HoverSfx;
  }
  // The name is worked out once, so a SetHoverSfx after Start does not change it.
  m_HoverAudioName = ButtonSoundName(m_HoverSfx);
}

void VeskoHover::Toggle(bool state) {
  if (!HoverUtils::IsCursorAvailableForCurrentPlatform()) return;
  HoverUtils::ToggleHoverCursor(m_Cursor.get(), m_Settings.get(), state, m_HoverAudioName, m_HoverTweenId);
}

void VeskoHover::OnPointerEnter(Engine::UI::PointerEventData&) { Toggle(true); }
void VeskoHover::OnPointerExit(Engine::UI::PointerEventData&) { Toggle(false); }

}  // namespace Vesko::UI
