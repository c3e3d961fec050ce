/*
 * Creates a child object whose rectangle follows its parent's size through its anchors.
 */
#include "frontend/boot/BootLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko {

Engine::UI::RectTransform* Stretched(const char* name, Engine::SceneObject* parent) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
  auto* rect = object->GetComponent<Engine::UI::RectTransform>();
  if (!rect) rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors(Engine::Vector2(0.0f, 0.0f), Engine::Vector2(1.0f, 1.0f));
  // With the anchors on the parent's corners the size is relative to the parent, so zero means
  // equally large.
  rect->SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
  rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
  return rect;
}

}  // namespace Vesko
