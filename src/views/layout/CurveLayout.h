#pragma once
// Lays a row of UI elements along a piecewise cubic Bezier curve whose
// control points are rect transforms (at least four). Every frame, and
// whenever a view asks after changing the row, it measures the curve and
// the row (the elements' widths plus the spacing between them), finds the
// row's start for the alignment (left: at the curve's start; centre and
// right as below) and walks the curve placing each element's centre, turned
// along the curve when asked. Inactive elements are left out of the row by
// default. A curve of fewer than four points moves nothing.
//
// Centre alignment starts the first centre at (length - row + first width)
// / 2; right alignment at length - row + first width (the whole first
// width, not half of it, as the layouts' templates were tuned with).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/layout/ICurveLayout.h"

namespace Vesko::View {

class CurveLayout : public Engine::Cloneable<CurveLayout>, public ICurveLayout {
public:
  // The alignments of a text anchor that move the row; the others start it
  // at the curve's start.
  enum class EAlignment { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                          LowerLeft, LowerCenter, LowerRight };

  CurveLayout() = default;
  CurveLayout(const CurveLayout& other);

  void SetCurvePoints(std::vector<Engine::UI::RectTransform*> points);
  void SetAlignment(EAlignment alignment) { m_ChildAlignment = alignment; }
  void SetAdjustRotation(bool adjust) { m_AdjustRotation = adjust; }
  void SetIgnoreInactiveElements(bool ignore) { m_IgnoreInactiveElements = ignore; }
  void SetTolerance(float tolerance) { m_Tolerance = tolerance; }

  Engine::Transform* LayoutTransform() const override;
  void AddNewTransform(Engine::UI::RectTransform* rect) override;
  void RemoveTransform(Engine::UI::RectTransform* rect) override;
  Engine::UI::RectTransform* GetTransformAt(int index) const override;
  float Spacing() const override { return m_Spacing; }
  void SetSpacing(float spacing) override { m_Spacing = spacing; }
  void UpdateLayout() override;

  void Update() override { UpdateLayout(); }

  float CurveLength() const { return m_CurveLength; }
  const std::vector<Engine::UI::RectTransform*>& ActiveElements() const { return m_ActiveElements; }

private:
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_CurvePoints;
  float m_CurveLength = 0.0f;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_Elements;
  float m_Spacing = 0.0f;
  bool m_AdjustRotation = false;
  float m_Tolerance = 0.0001f;
  EAlignment m_ChildAlignment = EAlignment::MiddleCenter;
  bool m_IgnoreInactiveElements = true;
  std::vector<Engine::UI::RectTransform*> m_ActiveElements;
};

}  // namespace Vesko::View
