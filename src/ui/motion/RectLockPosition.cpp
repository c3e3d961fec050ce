/*
 * Reads the position once in Start and writes it back in LateUpdate; without a rectangle transform
 * both do nothing.
 */
#include "ui/motion/RectLockPosition.h"

#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI::Motion {

void RectLockPosition::Start() {
  m_Rect = GetComponent<Engine::UI::RectTransform>();
  if (m_Rect) m_StartPosition = m_Rect->position();
}

void RectLockPosition::LateUpdate() {
  if (Engine::UI::RectTransform* rect = m_Rect.get()) rect->SetPosition(m_StartPosition);
}

}  // namespace Vesko::UI::Motion
