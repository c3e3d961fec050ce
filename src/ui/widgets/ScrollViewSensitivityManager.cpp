/*
 * Applies the sensitivity once, in Awake, so a scroll view or multiplier set afterwards has no
 * effect.
 */
#include "ui/widgets/ScrollViewSensitivityManager.h"

#include "engine/ui/controls/ScrollRect.h"
#include "ui/utils/UIControlSettings.h"

namespace Vesko::UI {

void ScrollViewSensitivityManager::SetScrollRect(Engine::UI::ScrollRect* scrollRect) { m_ScrollRect = scrollRect; }

void ScrollViewSensitivityManager::Awake() {
  // Unset, the scroll view on the same object.
  if (!m_ScrollRect.get()) m_ScrollRect = GetComponent<Engine::UI::ScrollRect>();
  Engine::UI::ScrollRect* scroll = m_ScrollRect.get();
  const auto& settings = UIControlSettings::Published();
  // A multiplier of 4 and a setting of 2 give 8; without settings the scroll view keeps its own
  // value.
  if (scroll && settings) scroll->SetScrollSensitivity(m_Multiplier * settings->ScrollSensitivity);
}

}  // namespace Vesko::UI
