#pragma once
// AspectRatioFitter: keeps its rect at an aspect ratio (width / height),
// by setting the height from the width or the width from the height, or by
// fitting inside (or covering) the parent's rect.

#include "engine/math/MathTypes.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

class AspectRatioFitter : public Cloneable<AspectRatioFitter, UIBehaviour>, public ILayoutSelfController {
public:
  enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

  AspectRatioFitter() = default;
  AspectRatioFitter(const AspectRatioFitter& other);

  AspectMode aspectMode() const { return m_AspectMode; }
  void SetAspectMode(AspectMode mode);
  float aspectRatio() const { return m_AspectRatio; }
  // Clamped to 0.001..1000.
  void SetAspectRatio(float ratio);

  // The rect is set when its size changes, not in the layout passes.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

  void OnRectTransformDimensionsChange() override { UpdateRect(); }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { UpdateRect(); }

  virtual void UpdateRect();
  void SetDirty() { UpdateRect(); }
  Vector2 GetParentSize() const;
  float GetSizeDeltaToProduceSize(float size, int axis) const;

  AspectMode m_AspectMode = AspectMode::None;
  float m_AspectRatio = 1.0f;
  DrivenRectTransformTracker m_Tracker;

private:
  bool m_Updating = false;
};

}  // namespace Engine::UI
