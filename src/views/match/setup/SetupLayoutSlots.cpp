/*
 * Makes and removes the rectangles that a curve layout positions, so that a view can read its
 * target poses from the layout instead of computing them.
 */
#include "views/match/setup/SetupLayoutSlots.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "views/layout/ICurveLayout.h"

namespace Vesko::View {

Engine::UI::RectTransform* AddSetupLayoutSlot(ICurveLayout& layout, const std::string& name,
                                              const Engine::Vector2& size) {
  Engine::Transform* parent = layout.LayoutTransform();
  Engine::SceneObject* slot = Engine::SceneObject::Create(name, parent ? parent->sceneObject() : nullptr);
  auto* rect = slot->AddComponent<Engine::UI::RectTransform>();
  // With both anchors at the parent's centre, the size delta is the slot's full size: {150, 100}
  // gives 150 by 100.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  slot->transform()->SetLocalScale(Engine::Vector3(1.0f));
  layout.AddNewTransform(rect);
  return rect;
}

void RemoveSetupLayoutSlots(ICurveLayout* layout, std::vector<Engine::Ref<Engine::UI::RectTransform>>& slots) {
  for (const auto& ref : slots) {
    Engine::UI::RectTransform* rect = ref.get();
    if (!rect) continue;
    // The slot leaves the layout before its object is destroyed, so that the layout is not left
    // with a dead entry.
    if (layout) layout->RemoveTransform(rect);
    Engine::Object::Destroy(rect->sceneObject());
  }
  slots.clear();
}

}  // namespace Vesko::View
