/*
 * Moves a magnifying glass around a circle and keeps its mask and a fingerprint in place relative
 * to it. Update advances the angle, then places the glass, the mask and the fingerprint in that
 * order, each step relying on the one before. The mask's offset has to be recorded before the
 * first Update moves the mask.
 */
#include "ui/widgets/VeskoLoadingIndicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI {

// The angle is not copied, so a copy starts its circle from 0.
VeskoLoadingIndicator::VeskoLoadingIndicator(const VeskoLoadingIndicator& other)
    : Cloneable(other),
      m_RectTransform(other.m_RectTransform),
      m_MagnifyingGlass(other.m_MagnifyingGlass),
      m_Fingerprint(other.m_Fingerprint),
      m_Mask(other.m_Mask),
      m_AngularSpeed(other.m_AngularSpeed),
      m_MaskOffset(other.m_MaskOffset) {}

void VeskoLoadingIndicator::SetParts(Engine::UI::RectTransform* indicator, Engine::UI::RectTransform* magnifyingGlass,
                                     Engine::UI::RectTransform* fingerprint, Engine::UI::RectTransform* mask) {
  m_RectTransform = indicator;
  m_MagnifyingGlass = magnifyingGlass;
  m_Fingerprint = fingerprint;
  m_Mask = mask;
  // Parts set in code count as set when created.
  if (mask != nullptr) m_MaskOffset = mask->anchoredPosition();
}

void VeskoLoadingIndicator::Awake() {
  UIBehaviour::Awake();
  // Replaces an offset copied or set earlier when a mask is present; without one the earlier value
  // stays.
  if (const Engine::UI::RectTransform* mask = m_Mask.get()) m_MaskOffset = mask->anchoredPosition();
}

float VeskoLoadingIndicator::Radius() const {
  const Engine::UI::RectTransform* indicator = m_RectTransform.get();
  const Engine::UI::RectTransform* glass = m_MagnifyingGlass.get();
  if (indicator == nullptr || glass == nullptr) return 0.0f;
  const Engine::Vector2 own = indicator->rect().size();
  const Engine::Vector2 lens = glass->rect().size();
  // Half the free space on each axis, and the smaller one wins. An indicator of 100 by 80 with a
  // glass of 40 by 40 gives 30 and 20, so the radius is 20.
  const float x = std::max(0.0f, own.x * 0.5f - lens.x * 0.5f);
  const float y = std::max(0.0f, own.y * 0.5f - lens.y * 0.5f);
  return std::min(x, y);
}

void VeskoLoadingIndicator::Update() {
  Engine::UI::RectTransform* indicator = m_RectTransform.get();
  Engine::UI::RectTransform* glass = m_MagnifyingGlass.get();
  Engine::UI::RectTransform* fingerprint = m_Fingerprint.get();
  Engine::UI::RectTransform* mask = m_Mask.get();
  // The angle also stands still while a part is missing.
  if (indicator == nullptr || glass == nullptr || fingerprint == nullptr || mask == nullptr) return;
  // Turns become radians: 0.5 turns per second over 0.02 seconds adds about 0.063.
  m_CurrentAngle += 2.0f * std::numbers::pi_v<float> * m_AngularSpeed * Engine::Time::deltaTime();
  const float radius = Radius();
  glass->SetAnchoredPosition(Engine::Vector2(std::cos(m_CurrentAngle) * radius, std::sin(m_CurrentAngle) * radius));
  // The offset is taken in the glass's local space, so the glass's rotation and scale apply to it.
  mask->SetPosition(glass->TransformPoint(Engine::Vector3(m_MaskOffset, 0.0f)));
  // The indicator's centre: the point at anchor (0.5, 0.5) of its rect.
  const Engine::Rect r = indicator->rect();
  // Starting from the rect's minimum makes this independent of the pivot: a minimum of (-50, -40)
  // and a size of 100 by 80 give (0, 0).
  const Engine::Vector2 centre = r.min() + r.size() * Engine::Vector2(0.5f);
  // Done last, because moving the mask carries the fingerprint under it along.
  fingerprint->SetPosition(indicator->TransformPoint(Engine::Vector3(centre, 0.0f)));
}

}  // namespace Vesko::UI
