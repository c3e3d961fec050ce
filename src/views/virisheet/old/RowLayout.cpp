/*
 * Turns child weights and a spacing value into anchors, so that the children share the parent's
 * width in proportion. RecalculateLayout reads the children afresh on each run and keeps nothing
 * between runs, so a change of alignment, spacing or children shows only after it is called again.
 */
#include "views/virisheet/old/RowLayout.h"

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

void RowLayout::Reflect(Engine::Json::Archive& a) {
  // The enum passes through the archive as an int, and any value other than 1 becomes Left.
  int alignment = static_cast<int>(m_ChildAlignment);
  a("m_ChildAlignment", alignment);
  m_ChildAlignment = alignment == 1 ? EDirection(1) : EDirection(0);
  a("m_Spacing", m_Spacing);
}

void RowLayout::RegisterTemplateComponent() { Engine::ComponentRegistry::Register<RowLayout>("RowLayout"); }

void RowLayout::RecalculateLayout() {
  Engine::Transform* own = transform();
  if (own == nullptr) return;
  struct Child {
    Engine::Transform* transform;
    float weight;
  };
  std::vector<Child> children;
  float total = 0.0f;
  for (int i = 0; i < own->childCount(); ++i) {
    Engine::Transform* child = own->GetChild(i);
    const auto* element = child->sceneObject()->GetComponent<Engine::UI::LayoutElement>();
    // A missing element and a width of zero or less both weigh 1, which keeps total above zero
    // whenever there are children.
    const float weight = element != nullptr && element->flexibleWidth() > 0.0f ? element->flexibleWidth() : 1.0f;
    children.push_back({child, weight});
    total += weight;
  }
  const float half = m_Spacing / 2.0f;
  if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(own)) {
    RectTransformExtensions::SetLeftOffset(*rect, half);
    RectTransformExtensions::SetRightOffset(*rect, half);
  }
  if (children.empty()) return;
  float f = 0.0f;
  const auto place = [&](const Child& child) {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(child.transform);
    if (rect == nullptr) return;
    // Two children of weights 1 and 3 get the bands 0 to 0.25 and 0.25 to 1.
    const float band = child.weight / total;
    rect->SetAnchors(Engine::Vector2(f, 0.0f), Engine::Vector2(f + band, 1.0f));
    f += band;
    rect->SetPivot(Engine::Vector2(0.5f));
    RectTransformExtensions::SetLeftOffset(*rect, half);
    RectTransformExtensions::SetRightOffset(*rect, half);
  };
  // f grows from the left edge, so Right alignment is reached by placing the last child first.
  if (m_ChildAlignment == EDirection::Left)
    for (const Child& child : children) place(child);
  else
    for (auto it = children.rbegin(); it != children.rend(); ++it) place(*it);
}

}  // namespace Vesko::View::ViriSheet
