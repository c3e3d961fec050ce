#pragma once
// Dims the screen around one cell while the floating toolbar is open for
// it, and catches taps outside the toolbar (which ask it to close). Four
// translucent planes sit around a rectangular hole; one full-screen plane
// only catches input while a cell has focus. Gaining focus, the hole closes
// in on the cell from the screen's corners while the planes darken; losing
// it, the hole opens out from that cell and the planes fade. Progress never
// turns back within one change, so moving focus between two cells at full
// progress moves the hole at once.

#include <array>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "views/virisheet/CloneFreshEvent.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View {

class ViriSheetToolBarFocusPlane : public Engine::Cloneable<ViriSheetToolBarFocusPlane, Engine::Component>,
                                   public Engine::UI::IPointerClickHandler {
public:
  static constexpr float FOCUS_TIME = 0.0875f;
  // Per hole corner (bottom left, top left, top right, bottom right): the
  // outward normal of the canvas edge it starts on, the way the margin
  // moves it, and the pivot of the plane placed there.
  static constexpr std::array<Engine::Vector3, 4> DIRECTIONS{
      Engine::Vector3{0.0f, -1.0f, 0.0f}, Engine::Vector3{-1.0f, 0.0f, 0.0f}, Engine::Vector3{0.0f, 1.0f, 0.0f},
      Engine::Vector3{1.0f, 0.0f, 0.0f}};
  static constexpr std::array<Engine::Vector3, 4> EXPAND{
      Engine::Vector3{-1.0f, -1.0f, 0.0f}, Engine::Vector3{-1.0f, 1.0f, 0.0f}, Engine::Vector3{1.0f, 1.0f, 0.0f},
      Engine::Vector3{1.0f, -1.0f, 0.0f}};
  static constexpr std::array<Engine::Vector2, 4> PIVOTS{Engine::Vector2{0.0f, 1.0f}, Engine::Vector2{1.0f, 1.0f},
                                                         Engine::Vector2{1.0f, 0.0f}, Engine::Vector2{0.0f, 0.0f}};

  CloneFreshEvent<ViriSheetToolBarFocusPlane*> OnPlaneClicked;

  // Starts a focus change towards the target (null: focus lost). The
  // margin is taken from Layout only.
  void SetFocusTarget(Engine::UI::RectTransform* target, float unusedMargin = 0.0f);
  // Stores the margin and redraws at the current progress.
  void Layout(float margin);

  Engine::UI::RectTransform* FocusTarget() const { return m_FocusTarget.get(); }
  float CurrentAnimationProgress() const { return m_CurrentAnimationProgress; }
  float Margin() const { return m_Margin; }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  // Scene parts and settings.
  Engine::Ref<Engine::UI::Image> m_FullPlane;
  std::array<Engine::Ref<Engine::UI::Image>, 4> m_Planes;
  Engine::Color m_StartColour{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Color m_FocusColour{0.0f, 0.0f, 0.0f, 0.2f};
  bool m_UniformFocus = false;

protected:
  void Start() override;

private:
  void _Setup();
  void _Animate(float v, bool gain, Engine::UI::RectTransform* target);
  void _UpdatePlanes(float t, Engine::UI::RectTransform* target);
  Engine::UI::RectTransform* _RootRect() const;

  Engine::Ref<Engine::UI::RectTransform> m_FocusTarget;
  Engine::Ref<Engine::UI::RectTransform> m_PreviousTarget;
  float m_CurrentAnimationProgress = 0.0f;
  float m_Margin = 0.0f;
};

}  // namespace Vesko::View
