/*
 * Caches the header's rectangle and width in Awake and raises the size event on width changes; a
 * change of height alone raises none.
 */
#include "ui/motion/StickyScrollHeader.h"

#include <cmath>

#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI::Motion {

void StickyScrollHeader::Awake() {
  m_Rect = GetComponent<Engine::UI::RectTransform>();
  if (m_Rect) m_LastRecordedWidth = m_Rect->rect().width;
}

void StickyScrollHeader::OnRectTransformDimensionsChange() {
  Engine::UI::RectTransform* rect = m_Rect.get();
  if (rect == nullptr) return;
  const Engine::Rect r = rect->rect();
  if (std::abs(r.width - m_LastRecordedWidth) <= kWidthChangeThreshold) return;
  // The width is recorded only when reported, so small steps add up: from 100, a step to 100.06 is
  // silent and the next to 100.12 fires.
  m_LastRecordedWidth = r.width;
  m_OnHeaderChangedSize.Invoke(r.width, r.height);
}

}  // namespace Vesko::UI::Motion
