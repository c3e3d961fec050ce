/*
 * Rotates a transform each frame in proportion to frame time, so the rate stays independent of the
 * frame rate; a target set before Awake is kept.
 */
#include "ui/motion/SpinAnimation.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Vesko::UI::Motion {

void SpinAnimation::Awake() {
  if (!m_transform) m_transform = transform();
}

void SpinAnimation::Update() {
  Engine::Transform* target = m_transform.get();
  if (target == nullptr) return;
  target->Rotate(m_axis * (m_speed * Engine::Time::deltaTime()), Engine::Space::Self);
}

}  // namespace Vesko::UI::Motion
