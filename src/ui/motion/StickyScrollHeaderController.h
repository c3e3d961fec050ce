#pragma once
// Pins a scroll view's section headers to the top of its viewport. The
// headers are moved out of the scrolled content into a header container and
// follow their placeholders there; a header whose placeholder scrolls out at
// the top stays at the top of the viewport (shrinking first to its minimum
// height when it has one), and the next section's header pushes it up and
// out as it arrives. The controller lays the headers out in the layout pass
// and after every scroll, at the end of the frame once the rest of the
// layout has settled.

#include <string_view>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Vesko::UI::Motion {

class StickyScrollHeader;

class StickyScrollHeaderController : public Engine::Cloneable<StickyScrollHeaderController, Engine::UI::UIBehaviour>,
                                     public Engine::UI::ILayoutGroup {
public:
  StickyScrollHeaderController() = default;
  // A copy listens to nothing and drives nothing until it is enabled.
  StickyScrollHeaderController(const StickyScrollHeaderController& other)
      : Cloneable(other), m_ScrollRect(other.m_ScrollRect), m_HeaderContainer(other.m_HeaderContainer),
        m_Content(other.m_Content), m_Headers(other.m_Headers) {}

  void SetScrollRect(Engine::UI::ScrollRect* scrollRect) { m_ScrollRect = scrollRect; }
  void SetHeaderContainer(Engine::UI::RectTransform* container) { m_HeaderContainer = container; }
  void SetContent(Engine::UI::RectTransform* content) { m_Content = content; }
  // In content order, first section first.
  void SetHeaders(std::vector<Engine::Ref<StickyScrollHeader>> headers) { m_Headers = std::move(headers); }
  const std::vector<Engine::Ref<StickyScrollHeader>>& headers() const { return m_Headers; }
  int drivenHeaders() const { return m_Tracker.count(); }

  // Copies the anchors, anchored position, size and pivot.
  static void CopyRectSize(const Engine::UI::RectTransform& copyFrom, Engine::UI::RectTransform& copyTo);
  // childRect's rectangle in parent's space, with the origin at parent's
  // bottom-left corner; parent must be one of childRect's ancestors.
  static Engine::Rect _GetRectInParentSpace(const Engine::UI::RectTransform& parent,
                                            const Engine::UI::RectTransform& childRect);

  void _SetupHeaders();
  void _OnScrollUpdate(Engine::Vector2 scrollPosition);
  void UpdateBackground(float newWidth, float newHeight);
  // Places every header over its placeholder, pinned and pushed as above.
  void _UpdateElements();

  // ILayoutGroup: the horizontal pass does nothing; the vertical one places
  // the headers at the end of the frame.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;
  // The post-layout stage of a canvas rebuild does the same.
  void Rebuild(Engine::UI::CanvasUpdate executing);

  std::string_view className() const override { return "StickyScrollHeaderController"; }

protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void _MarkForRebuild();
  void _UpdateAtEndOfFrame();

  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_HeaderContainer;
  Engine::Ref<Engine::UI::RectTransform> m_Content;
  std::vector<Engine::Ref<StickyScrollHeader>> m_Headers;
  Engine::UI::DrivenRectTransformTracker m_Tracker;
  Engine::ListenerId m_ScrollListener = 0;
  Engine::RoutineHandle m_PendingUpdate;
};

}  // namespace Vesko::UI::Motion
