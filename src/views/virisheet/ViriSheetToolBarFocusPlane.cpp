/*
 * Moves and colours the planes that leave a hole around a focused rectangle. SetFocusTarget starts
 * a tween on the scene object, _Animate turns its value into progress that cannot run backwards,
 * and _UpdatePlanes derives the planes' places and colour from that progress. Layout redraws
 * through the same _UpdatePlanes without starting a tween. The stored progress carries over from
 * one focus change to the next, so an interrupted change continues from where it stood.
 */
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::View {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Tween::EGlidexEase;
using Engine::Tween::Glidex;
using Engine::UI::RectTransform;

void ViriSheetToolBarFocusPlane::Start() { _Setup(); }

void ViriSheetToolBarFocusPlane::_Setup() {
  if (Engine::UI::Image* full = m_FullPlane.get())
    if (auto* rect = full->GetComponent<RectTransform>()) rect->SetSizeDelta({1.0f, 1.0f});
  for (std::size_t j = 0; j < m_Planes.size(); ++j) {
    Engine::UI::Image* plane = m_Planes[j].get();
    if (!plane) continue;
    if (auto* rect = plane->GetComponent<RectTransform>()) {
      // A size of one unit makes the local scale set in _UpdatePlanes the plane's actual size. The
      // pivots make the four planes meet like a pinwheel around the hole, so they do not overlap
      // and darken twice.
      rect->SetSizeDelta({1.0f, 1.0f});
      rect->SetPivot(PIVOTS[j]);
    }
    plane->SetColor(m_StartColour);
  }
  _UpdatePlanes(0.0f, nullptr);
}

// The old target is kept before it is overwritten, because the fade-out still needs a cell to open
// away from. A second null in a row leaves no previous target either, and the planes then only
// change colour where they are.
void ViriSheetToolBarFocusPlane::SetFocusTarget(RectTransform* target, float /*unusedMargin*/) {
  m_PreviousTarget = m_FocusTarget;
  m_FocusTarget = target;
  Engine::SceneObject* object = sceneObject();
  Glidex::Cancel(object);
  Engine::UI::Image* full = m_FullPlane.get();
  if (target) {
    if (full) full->SetRaycastTarget(true);
    Engine::Ref<RectTransform> focus(target);
    Glidex::Value(object, [this, focus](float v) { _Animate(v, true, focus.get()); }, 0.0f, 1.0f, FOCUS_TIME)
        .SetEase(EGlidexEase::EaseOutCubic);
    return;
  }
  if (full) full->SetRaycastTarget(false);
  Engine::Ref<RectTransform> previous = m_PreviousTarget;
  Glidex::Value(object, [this, previous](float v) { _Animate(v, false, previous.get()); }, 1.0f, 0.0f, FOCUS_TIME)
      .SetEase(EGlidexEase::EaseInCubic);
}

void ViriSheetToolBarFocusPlane::Layout(float margin) {
  m_Margin = margin;
  // During a fade-out the focus target is already null, so the previous one keeps the hole on the
  // cell being left.
  RectTransform* target = m_FocusTarget.get() ? m_FocusTarget.get() : m_PreviousTarget.get();
  _UpdatePlanes(m_CurrentAnimationProgress, target);
}

// With progress at 0.6 from an interrupted fade, a gain tween starting at 0 holds 0.6 until its
// own value passes it; a loss tween starting at 1 likewise waits until it falls below.
void ViriSheetToolBarFocusPlane::_Animate(float v, bool gain, RectTransform* target) {
  const float progress = gain ? std::max(v, m_CurrentAnimationProgress) : std::min(v, m_CurrentAnimationProgress);
  m_CurrentAnimationProgress = progress;
  _UpdatePlanes(progress, target);
}

RectTransform* ViriSheetToolBarFocusPlane::_RootRect() const {
  const Engine::Component* anchor = m_FullPlane.get() ? static_cast<const Engine::Component*>(m_FullPlane.get()) : this;
  if (const auto* graphic = m_FullPlane.get())
    if (Engine::UI::Canvas* canvas = graphic->canvas())
      if (Engine::UI::Canvas* root = canvas->rootCanvas()) return root->GetComponent<RectTransform>();
  // Outside a canvas the topmost rectangle stands for the screen.
  RectTransform* top = nullptr;
  // The walk does not stop at the first match: each rectangle found higher up replaces the last.
  // The result is null when there is none.
  for (Engine::Transform* t = anchor->transform(); t; t = t->parent())
    if (auto* rect = t->GetComponent<RectTransform>()) top = rect;
  return top;
}

void ViriSheetToolBarFocusPlane::_UpdatePlanes(float t, RectTransform* target) {
  // An inactive or disabled component leaves its planes untouched, though _Animate has already
  // stored the progress by then.
  if (!isActiveAndEnabled()) return;
  const float p = std::clamp(t, 0.0f, 1.0f);
  const Engine::Color colour{m_StartColour.r + (m_FocusColour.r - m_StartColour.r) * p,
                             m_StartColour.g + (m_FocusColour.g - m_StartColour.g) * p,
                             m_StartColour.b + (m_FocusColour.b - m_StartColour.b) * p,
                             m_StartColour.a + (m_FocusColour.a - m_StartColour.a) * p};
  RectTransform* root = _RootRect();
  if (!target || !root) {
    for (const auto& ref : m_Planes)
      if (Engine::UI::Image* plane = ref.get()) plane->SetColor(colour);
  } else {
    const std::array<Vector3, 4> c = root->GetWorldCorners();
    const Engine::Rect local = target->rect();
    Engine::Transform* targetTransform = target->transform();
    const std::array<Vector3, 4> corners{Vector3(local.x, local.y, 0.0f), Vector3(local.x, local.y + local.height, 0.0f),
                                         Vector3(local.x + local.width, local.y + local.height, 0.0f),
                                         Vector3(local.x + local.width, local.y, 0.0f)};
    std::array<Vector3, 4> tc{};
    for (std::size_t j = 0; j < 4; ++j) tc[j] = targetTransform->TransformPoint(corners[j]);
    const Vector3 m =
        targetTransform->TransformPoint(Vector3(local.x + local.width / 2.0f, local.y + local.height / 2.0f, 0.0f));

    std::array<Vector3, 4> s = c;
    if (m_UniformFocus) {
      std::array<Vector3, 4> n{};
      // Each target corner is followed along the ray from the centre to one screen edge, and the
      // longest distance is used for all four, so they travel equally far. A centred 100 by 100
      // target on a 1920 by 1080 root centred on the origin starts as a 1920 by 1920 hole.
      float u = 0.0f;
      for (std::size_t j = 0; j < 4; ++j) {
        const Vector3 d = tc[j] - m;
        const float length = glm::length(d);
        n[j] = length > 0.00001f ? d / length : Vector3(0.0f);
        const float along = glm::dot(n[j], DIRECTIONS[j]);
        // A zero direction never reaches an edge: it adds no distance.
        const float k = along != 0.0f ? glm::dot(tc[j] - c[j], DIRECTIONS[j]) / along : 0.0f;
        u = std::max(u, glm::length(k * n[j]));
      }
      for (std::size_t j = 0; j < 4; ++j) s[j] = tc[j] + u * n[j];
    }

    Engine::Transform* fullTransform = m_FullPlane.get() ? m_FullPlane->transform() : transform();
    for (std::size_t j = 0; j < 4; ++j) {
      Engine::UI::Image* plane = m_Planes[j].get();
      if (!plane) continue;
      const Vector3 point = s[j] + p * (tc[j] - s[j]);
      Engine::Transform* planeTransform = plane->transform();
      // The size comes from the start corner, not the moving point, so it stays constant while the
      // hole closes. A start corner at (-960, -540) gives 1920 by 1080, converted from world units
      // into the full plane's local ones.
      planeTransform->SetLocalScale(fullTransform->InverseTransformVector(
          Vector3(std::fabs(2.0f * s[j].x), std::fabs(2.0f * s[j].y), std::fabs(2.0f * s[j].z))));
      Engine::Transform* parent = planeTransform->parent();
      const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
      // The margin is added in the parent's space after the conversion, so it is in the parent's
      // units and applies at every progress.
      planeTransform->SetLocalPosition(inParent + EXPAND[j] * m_Margin);
      plane->SetColor(colour);
    }
  }
  if (Engine::UI::Image* full = m_FullPlane.get(); full && root) {
    full->transform()->SetPosition(root->transform()->position());
    if (auto* fullRect = full->GetComponent<RectTransform>()) {
      const Engine::Rect r = root->rect();
      fullRect->SetSizeDelta({r.width, r.height});
    }
  }
  m_CurrentAnimationProgress = t;
}

void ViriSheetToolBarFocusPlane::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { OnPlaneClicked.Invoke(this); }

}  // namespace Vesko::View
