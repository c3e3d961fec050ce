#pragma once
// Moves a rectangle's chosen edges in by the screen's safe-area margins
// (out, when uncompensating), by resizing the rectangle or by shifting it. As
// a layout self-controller it runs in every layout pass and applies only the
// change since the last pass, so a margin counts once. With a vertical
// layout group, the left edge goes to the group's padding alone, the other
// edges to the rectangle and the padding.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/RectOffset.h"

namespace Engine::UI {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Engine::UI

namespace Vesko::View {

class SafeAreaAdjust : public Engine::Cloneable<SafeAreaAdjust, Engine::UI::UIBehaviour>,
                       public Engine::UI::ILayoutSelfController {
public:
  enum EEdge : int { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Horizontal = 3, Vertical = 12 };
  enum class EMethod { Reposition = 0, Resize = 1 };

  int Edge() const { return m_Edge; }
  void SetEdge(int edge) { m_Edge = edge; }
  void SetMethod(EMethod method) { m_Method = method; }
  void SetUncompensate(bool value) { m_Uncompensate = value; }
  void SetRectTransform(Engine::UI::RectTransform* rect);
  void SetVerticalLayoutGroup(Engine::UI::VerticalLayoutGroup* group);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void _ApplyOffsetLeft(float offsetLeft);
  void _ApplyOffsetRight(float offsetRight);
  void _ApplyOffsetTop(float offsetTop);
  void _ApplyOffsetBottom(float offsetBottom);

  const Engine::Vector2& AppliedPosition() const { return m_AppliedPosition; }
  const Engine::Vector2& AppliedOffsetMin() const { return m_AppliedOffsetMin; }
  const Engine::Vector2& AppliedOffsetMax() const { return m_AppliedOffsetMax; }

  // The margin of a window edge in pixels; the screen's safe area unless a
  // test sets its own (null restores it).
  using MarginSource = float (*)(int edge);
  static void SetMarginSourceForTests(MarginSource source);

protected:
  void Awake() override;
  void OnEnable() override;

private:
  float ScaleFactor() const;
  void LayoutAxis(int axis, EEdge first, EEdge second);
  void ApplyEdge(float value, float& applied, bool minimumSide, int axis, int Engine::UI::RectOffset::*paddingSide);
  static float Margin(int edge);

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::VerticalLayoutGroup> m_VerticalLayoutGroup;
  int m_Edge = None;
  bool m_Uncompensate = false;
  EMethod m_Method = EMethod::Reposition;
  Engine::Vector2 m_AppliedPosition{0.0f, 0.0f};
  Engine::Vector2 m_AppliedOffsetMin{0.0f, 0.0f};
  Engine::Vector2 m_AppliedOffsetMax{0.0f, 0.0f};
};

}  // namespace Vesko::View
