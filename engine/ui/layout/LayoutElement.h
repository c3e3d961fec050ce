/*
 * Keeps layout values set by hand and reports them unchanged; nothing is computed, so both
 * Calculate calls are empty. The setters go through Set, which stores a changed value and calls
 * SetDirty, and that queues a rebuild of the enclosing layout root while the component is active.
 * Sizes are read back through the ILayoutElement getters, and ignoreLayout is asked when a group
 * collects its children.
 */
#pragma once
// LayoutElement: sizes set by hand for the layout system, taking priority
// (layoutPriority 1) over what graphics report. -1 leaves a size to others;
// ignoreLayout takes the object out of its parent's layout group.

#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

class LayoutElement : public Cloneable<LayoutElement, UIBehaviour>, public ILayoutElement, public ILayoutIgnorer {
public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement&) = default;

  bool ignoreLayout() const override { return m_IgnoreLayout; }
  void SetIgnoreLayout(bool value) { Set(m_IgnoreLayout, value); }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return m_MinWidth; }
  void SetMinWidth(float value) { Set(m_MinWidth, value); }
  float minHeight() const override { return m_MinHeight; }
  void SetMinHeight(float value) { Set(m_MinHeight, value); }
  float preferredWidth() const override { return m_PreferredWidth; }
  void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
  float preferredHeight() const override { return m_PreferredHeight; }
  void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
  float flexibleWidth() const override { return m_FlexibleWidth; }
  void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
  float flexibleHeight() const override { return m_FlexibleHeight; }
  void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }
  int layoutPriority() const override { return m_LayoutPriority; }
  void SetLayoutPriority(int value) { Set(m_LayoutPriority, value); }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnDidApplyAnimationProperties() override { SetDirty(); }

  void SetDirty();

  // Compares before storing, so setting a value the field already has queues no rebuild. While the
  // component is inactive the value is still stored but SetDirty returns early; OnEnable then does
  // the marking.
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  bool m_IgnoreLayout = false;
  // 0 is a real request and can override elements of lower priority; only negative values are
  // passed over by LayoutUtility::GetLayoutProperty.
  float m_MinWidth = -1.0f;
  float m_MinHeight = -1.0f;
  float m_PreferredWidth = -1.0f;
  float m_PreferredHeight = -1.0f;
  float m_FlexibleWidth = -1.0f;
  float m_FlexibleHeight = -1.0f;
  int m_LayoutPriority = 1;
};

}  // namespace Engine::UI
