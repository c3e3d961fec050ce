/*
 * Switches one rectangle's object on or off each late frame by the way it faces, leaving it alone
 * while the rectangle or its root canvas is missing.
 */
#include "ui/effects/UIContentDisabler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/effects/RootCanvasLookup.h"
#include "ui/utils/UScene.h"

namespace Vesko::UI::Effects {

void UIContentDisabler::LateUpdate() {
  Engine::UI::RectTransform* affected = m_AffectedTransform.get();
  if (affected == nullptr) return;
  const Engine::UI::Canvas* root = RootCanvasOf(*affected, m_RootCanvas);
  if (root == nullptr) return;
  const bool facing = U::IsTransformFacingForward(*affected, root);
  // SetActive is called only when the state really changes.
  if (affected->sceneObject()->activeSelf() != facing) affected->sceneObject()->SetActive(facing);
}

}  // namespace Vesko::UI::Effects
