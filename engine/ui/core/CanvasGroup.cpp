/*
 * Keeps one canvas group's settings and answers, for a given scene object, what the groups at and
 * above it add up to. Setters store a value and announce it through Changed only when it differs,
 * and enabling, disabling or reparenting announces too. The three static queries share no cached
 * state: each walks the parent chain afresh through ForEachGroupUp.
 */
#include "engine/ui/core/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/UIComponentKinds.h"

namespace Engine::UI {

namespace {

// Visits the enabled groups from object up, stopping after one that
// ignores its parents; visit returns false to stop early.
template <class F>
void ForEachGroupUp(const SceneObject* object, F&& visit) {
  // A null object visits nothing, so the queries then return their starting values: alpha 1,
  // interactable and blocking.
  for (const SceneObject* o = object; o != nullptr; o = o->parent()) {
    bool stop = false;
    for (Component* c : o->components()) {
      auto* g = UIComponentAs<CanvasGroup>(c);
      // A disabled group is skipped before its ignoreParentGroups is read, so it cannot cut off
      // the groups above it.
      if (g == nullptr || g->IsDestroyed() || !g->enabled()) continue;
      if (!visit(*g)) return;
      // The walk ends only after this object's remaining components, so another group on the same
      // object still counts.
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  // NaN would poison every alpha below the group.
  alpha = alpha == alpha ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
  if (m_Alpha == alpha) return;
  m_Alpha = alpha;
  Changed();
}

void CanvasGroup::SetInteractable(bool value) {
  if (m_Interactable == value) return;
  m_Interactable = value;
  Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (m_BlocksRaycasts == value) return;
  m_BlocksRaycasts = value;
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (m_IgnoreParentGroups == value) return;
  m_IgnoreParentGroups = value;
  Changed();
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const { return m_BlocksRaycasts; }

void CanvasGroup::OnEnable() { Changed(); }
void CanvasGroup::OnDisable() { Changed(); }
void CanvasGroup::OnTransformParentChanged() { Changed(); }

void CanvasGroup::Changed() {
  if (SceneObject* o = sceneObject()) UIBehaviour::NotifyCanvasGroupChanged(o, true);
}

float CanvasGroup::GetInheritedAlpha(const SceneObject* object) {
  float alpha = 1.0f;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    // Nested alphas of 0.5 and 0.4 give 0.2.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
  bool allowed = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    // One refusal settles the answer, so returning false ends the walk there.
    if (!g.interactable()) allowed = false;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject* object) {
  bool blocks = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts()) blocks = false;
    return blocks;
  });
  return blocks;
}

}  // namespace Engine::UI
