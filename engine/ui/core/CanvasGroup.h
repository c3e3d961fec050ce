#pragma once
// CanvasGroup: alpha, interactivity and hit blocking for everything below
// it. Alphas of nested groups multiply; ignoreParentGroups stops a group
// from taking the values of the groups above it. interactable false makes
// selectables below it non-interactable; blocksRaycasts false lets hits
// pass through the graphics below it.

#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class CanvasGroup : public Cloneable<CanvasGroup, UIBehaviour>, public ICanvasRaycastFilter {
public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float alpha() const { return m_Alpha; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool value);
  bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

  // The product of the alphas of the enabled groups at and above object
  // (up to and including one that ignores parent groups).
  static float GetInheritedAlpha(const SceneObject* object);
  // False when an enabled group at or above object is not interactable.
  static bool AllowsInteraction(const SceneObject* object);
  // False when an enabled group at or above object does not block raycasts.
  static bool BlocksRaycasts(const SceneObject* object);

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

private:
  void Changed();

  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
};

}  // namespace Engine::UI
