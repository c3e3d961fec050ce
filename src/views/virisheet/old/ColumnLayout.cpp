/*
 * Places a transform's children in equal bands by their anchors, so the bands follow the parent's
 * height without fixed sizes. RecalculateLayout gathers the children that count, insets its own
 * rect, then hands out the bands from the bottom up, using the alignment and spacing that Reflect
 * or the setters supply.
 */
#include "views/virisheet/old/ColumnLayout.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/json/Archive.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/utils/RectTransformExtensions.h"

namespace Vesko::View::ViriSheet {

using Utils::RectTransformExtensions;

void ColumnLayout::Reflect(Engine::Json::Archive& a) {
  int alignment = static_cast<int>(m_ChildAlignment);
  a("m_ChildAlignment", alignment);
  // Any value but 1 becomes Top, so an unknown number can't produce an undefined direction.
  m_ChildAlignment = alignment == 1 ? EDirection(1) : EDirection(0);
  a("m_Spacing", m_Spacing);
}

void ColumnLayout::RegisterTemplateComponent() { Engine::ComponentRegistry::Register<ColumnLayout>("ColumnLayout"); }

void ColumnLayout::RecalculateLayout() {
  Engine::Transform* own = transform();
  if (own == nullptr) return;
  std::vector<Engine::Transform*> children;
  for (int i = 0; i < own->childCount(); ++i) {
    Engine::Transform* child = own->GetChild(i);
    const auto* element = child->sceneObject()->GetComponent<Engine::UI::LayoutElement>();
    if (element != nullptr && element->ignoreLayout()) continue;
    children.push_back(child);
  }
  // With spacing 8, each band gives up 4 at both edges, so neighbours lie 4 + 4 = 8 apart.
  const float half = m_Spacing / 2.0f;
  if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(own)) {
    RectTransformExtensions::SetTopOffset(*rect, half);
    RectTransformExtensions::SetBottomOffset(*rect, half);
  }
  if (children.empty()) return;
  const float band = 1.0f / static_cast<float>(children.size());
  float f = 0.0f;
  const auto place = [&](Engine::Transform* child) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(child);
    if (rect == nullptr) return;
    rect->SetAnchors(Engine::Vector2(0.0f, f), Engine::Vector2(1.0f, f + band));
    f += band;
    rect->SetPivot(Engine::Vector2(0.5f));
    RectTransformExtensions::SetBottomOffset(*rect, half);
    RectTransformExtensions::SetTopOffset(*rect, half);
  };
  // Anchors grow upwards, so Top places the last child first: of four, it gets 0 to 0.25 and the
  // first child 0.75 to 1.
  if (m_ChildAlignment == EDirection::Top)
    for (auto it = children.rbegin(); it != children.rend(); ++it) place(*it);
  else
    for (Engine::Transform* child : children) place(child);
}

}  // namespace Vesko::View::ViriSheet
