#pragma once
// A section header of a scroll view that its controller
// (StickyScrollHeaderController) pins to the top of the viewport. The
// header sits outside the scrolled content; its placeholder is the slot it
// occupies inside it. A minimum height above 0 lets a pinned header shrink
// to it before it moves. A change of the header's width (by more than 0.1)
// is told through OnHeaderChangedSize.

#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI::Motion {

class StickyScrollHeader : public Engine::Cloneable<StickyScrollHeader, Engine::UI::UIBehaviour> {
public:
  static constexpr float kWidthChangeThreshold = 0.1f;

  StickyScrollHeader() = default;
  // A copy has no listeners of its own yet.
  StickyScrollHeader(const StickyScrollHeader& other)
      : Cloneable(other), m_Placeholder(other.m_Placeholder), m_MinHeight(other.m_MinHeight) {}

  Engine::Event<float, float>& OnHeaderChangedSize() { return m_OnHeaderChangedSize; }

  Engine::UI::RectTransform* Rect() const { return m_Rect.get(); }
  Engine::UI::RectTransform* Placeholder() const { return m_Placeholder.get(); }
  void SetPlaceholder(Engine::UI::RectTransform* placeholder) { m_Placeholder = placeholder; }
  float MinHeight() const { return m_MinHeight; }
  void SetMinHeight(float minHeight) { m_MinHeight = minHeight; }

  std::string_view className() const override { return "StickyScrollHeader"; }

protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

private:
  Engine::Event<float, float> m_OnHeaderChangedSize;
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::Ref<Engine::UI::RectTransform> m_Placeholder;
  float m_MinHeight = 0.0f;
  float m_LastRecordedWidth = 0.0f;
};

}  // namespace Vesko::UI::Motion
