/*
 * Spreads interface elements along a Bezier curve, spaced by their widths. Adding or removing an
 * element only changes the list; positions change when UpdateLayout runs. That method measures the
 * curve in the layout's local space, picks the starting distance from the alignment, then walks
 * the curve from one element to the next.
 */
#include "views/layout/CurveLayout.h"

#include <algorithm>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/Bezier.h"

namespace Vesko::View {

using Engine::UI::RectTransform;
using Engine::Vector3;
using Utils::Bezier;

// The element list is not copied, so a copy has to be given its own elements.
CurveLayout::CurveLayout(const CurveLayout& other)
    : Cloneable(other),
      m_CurvePoints(other.m_CurvePoints),
      m_Spacing(other.m_Spacing),
      m_AdjustRotation(other.m_AdjustRotation),
      m_Tolerance(other.m_Tolerance),
      m_ChildAlignment(other.m_ChildAlignment),
      m_IgnoreInactiveElements(other.m_IgnoreInactiveElements) {}

void CurveLayout::SetCurvePoints(std::vector<RectTransform*> points) {
  m_CurvePoints.assign(points.begin(), points.end());
}

Engine::Transform* CurveLayout::LayoutTransform() const { return transform(); }

// Duplicates are not filtered: an element added twice takes two places, and RemoveTransform
// removes the first of them only.
void CurveLayout::AddNewTransform(RectTransform* rect) { m_Elements.push_back(rect); }

void CurveLayout::RemoveTransform(RectTransform* rect) {
  const auto it = std::find(m_Elements.begin(), m_Elements.end(), rect);
  if (it != m_Elements.end()) m_Elements.erase(it);
}

// The index follows the order of adding and counts inactive elements too.
RectTransform* CurveLayout::GetTransformAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Elements.size())) return nullptr;
  return m_Elements[static_cast<std::size_t>(index)].get();
}

void CurveLayout::UpdateLayout() {
  Engine::Transform* layout = transform();
  std::vector<Vector3> points;
  for (const auto& point : m_CurvePoints)
    if (RectTransform* rect = point.get()) points.push_back(layout->InverseTransformPoint(rect->position()));
  // With fewer than four usable points nothing changes: elements, curve length and active list
  // stay as they were.
  if (points.size() < 4) return;
  m_CurveLength = Bezier::GetLength(points, m_Tolerance);

  m_ActiveElements.clear();
  for (const auto& ref : m_Elements)
    if (RectTransform* element = ref.get(); element && (!m_IgnoreInactiveElements || element->sceneObject()->activeSelf()))
      m_ActiveElements.push_back(element);
  // Past this point there is at least one element, which the count minus one and widths.front()
  // below rely on.
  if (m_ActiveElements.empty()) return;

  std::vector<float> widths;
  float row = m_Spacing * static_cast<float>(m_ActiveElements.size() - 1);
  for (RectTransform* element : m_ActiveElements) {
    widths.push_back(element->rect().width);
    row += widths.back();
  }
  // Distance along the curve of the first element's position. With a curve of 600, three elements
  // 100 wide and spacing 20, the row is 340: right alignment starts at 360 and puts the last
  // element at 600, centre starts at 180, and other alignments start at 0.
  float distance = 0.0f;
  if (m_ChildAlignment == EAlignment::MiddleRight)
    distance = m_CurveLength - row + widths.front();
  else if (m_ChildAlignment == EAlignment::MiddleCenter)
    distance = (m_CurveLength - row + widths.front()) * 0.5f;
  // A row too long for the curve starts at the curve's beginning.
  distance = std::max(distance, 0.0f);

  int segment = 0;
  float t = 0.0f;
  Bezier::Travel(points, 0, 0.0f, distance, segment, t, m_Tolerance);
  for (std::size_t i = 0; i < m_ActiveElements.size(); ++i) {
    RectTransform* element = m_ActiveElements[i];
    element->SetPosition(layout->TransformPoint(Bezier::Evaluate(points, segment, t)));
    if (m_AdjustRotation) {
      const Vector3 forward = layout->forward();
      const Vector3 tangent = layout->TransformDirection(Bezier::Derivative(points, segment, t));
      // The element keeps facing as the layout does, while its up direction is square to the
      // tangent, so it tilts with the curve.
      element->SetRotation(Engine::Quat::LookRotation(forward, glm::cross(forward, tangent)));
    }
    // Half of this element, the spacing and half of the next: 50 + 20 + 50 = 120 in the example
    // above.
    float step = widths[i] * 0.5f;
    if (i + 1 < m_ActiveElements.size()) step += m_Spacing + widths[i + 1] * 0.5f;
    // Segment and t go in and come out as a cursor, so each step continues from the element just
    // placed.
    Bezier::Travel(points, segment, t, step, segment, t, m_Tolerance);
  }
}

}  // namespace Vesko::View
