#pragma once
// The sizes the layout system sees for a rect: of the enabled
// ILayoutElements on its object, the one of highest layoutPriority that has
// a value (>= 0) wins; among equal priorities the largest value. Preferred
// sizes are at least the min sizes. Without any opinion the sizes are 0.

namespace Engine::UI {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);

  static float GetMinWidth(const RectTransform* rect);
  static float GetPreferredWidth(const RectTransform* rect);
  static float GetFlexibleWidth(const RectTransform* rect);
  static float GetMinHeight(const RectTransform* rect);
  static float GetPreferredHeight(const RectTransform* rect);
  static float GetFlexibleHeight(const RectTransform* rect);

  using Property = float (*)(const ILayoutElement& element);
  // The winning value of property, defaultValue when nothing has one;
  // source (when given) receives the element it came from (or null).
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                 const ILayoutElement** source = nullptr);
};

}  // namespace Engine::UI
