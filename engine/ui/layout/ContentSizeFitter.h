#pragma once
// ContentSizeFitter: sizes its own rect to the min or preferred size of its
// content (what the layout elements on the object report, a layout group's
// totals or a label's text) on each axis it is told to fit.

#include "engine/ui/core/DrivenRectTransformTracker.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

class ContentSizeFitter : public Cloneable<ContentSizeFitter, UIBehaviour>, public ILayoutSelfController {
public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter& other);

  FitMode horizontalFit() const { return m_HorizontalFit; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void HandleSelfFittingAlongAxis(int axis);
  void SetDirty();

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
  DrivenRectTransformTracker m_Tracker;
};

}  // namespace Engine::UI
