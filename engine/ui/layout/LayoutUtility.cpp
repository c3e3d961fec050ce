/*
 * Works out the size a rect asks for from the enabled layout elements on its object. The per-axis
 * methods choose the width or height method, which passes a small accessor to GetLayoutProperty,
 * where the elements compete. Nothing is cached: each call scans the components again, so the
 * answer is as current as the elements' last calculation.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                       const ILayoutElement** source) {
  if (source) *source = nullptr;
  // Without a rect or object the answer is 0, not defaultValue, which is for an object whose
  // elements have no value to give.
  if (rect == nullptr || rect->sceneObject() == nullptr) return 0.0f;
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (Component* c : rect->sceneObject()->components()) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(c);
    if (element == nullptr) continue;
    const int priority = element->layoutPriority();
    if (priority < maxPriority) continue;
    const float prop = property(*element);
    // Negative: no opinion.
    if (prop < 0.0f) continue;
    // If priority 0 reports 80 and priority 1 reports 50, the result is 50 in either component
    // order; two elements of priority 1 with 50 and 70 give 70. maxPriority rises only for a value
    // of 0 or more, so a high-priority element without an opinion does not block lower ones.
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
      if (source) *source = element;
    } else if (prop > value) {
      value = prop;
      if (source) *source = element;
    }
  }
  return value;
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
  // Minimum and preferred are decided separately and may come from different elements: a minimum
  // of 120 and a preferred width of 80 give 120.
  return std::max(GetMinWidth(rect),
                  GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const RectTransform* rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
  return std::max(GetMinHeight(rect),
                  GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace Engine::UI
