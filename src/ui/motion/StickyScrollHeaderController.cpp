/*
 * Keeps headers over their placeholders by recomputing their positions from scratch at the end of
 * a frame. Start moves the headers into the container and subscribes to their size events;
 * scrolling, size changes and enabling only mark the layout for rebuild. The rebuild comes back
 * through SetLayoutVertical or Rebuild, and both lead to _UpdateAtEndOfFrame, which keeps a single
 * routine waiting to run _UpdateElements. The header list must be in content order, because each
 * header is limited by the ones after it.
 */
#include "ui/motion/StickyScrollHeaderController.h"

#include <algorithm>
#include <limits>

#include "engine/async/Routine.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/motion/StickyScrollHeader.h"

namespace Vesko::UI::Motion {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

namespace {
// _UpdateElements writes position, anchors, size and pivot, so all of them are declared as driven.
constexpr Engine::UI::DrivenTransformProperties kDriven =
    Engine::UI::DrivenTransformProperties::AnchoredPositionX | Engine::UI::DrivenTransformProperties::AnchoredPositionY |
    Engine::UI::DrivenTransformProperties::AnchorMinX | Engine::UI::DrivenTransformProperties::AnchorMinY |
    Engine::UI::DrivenTransformProperties::AnchorMaxX | Engine::UI::DrivenTransformProperties::AnchorMaxY |
    Engine::UI::DrivenTransformProperties::SizeDeltaX | Engine::UI::DrivenTransformProperties::SizeDeltaY |
    Engine::UI::DrivenTransformProperties::PivotX | Engine::UI::DrivenTransformProperties::PivotY;
}  // namespace

void StickyScrollHeaderController::CopyRectSize(const RectTransform& copyFrom, RectTransform& copyTo) {
  copyTo.SetAnchors(copyFrom.anchorMin(), copyFrom.anchorMax());
  copyTo.SetAnchoredPosition(copyFrom.anchoredPosition());
  copyTo.SetSizeDelta(copyFrom.sizeDelta());
  copyTo.SetPivot(copyFrom.pivot());
}

// Walks from childRect up to parent, adding each level's lower-left corner as measured from the
// corner of the level above. rect() is relative to the child's pivot, so the first step adds pivot
// times size to cancel that; further up the sum already starts at a corner. A child 100 wide with
// pivot 0.5 starts at x = -50; with anchorMin 0 and offsetMin 10 it ends at -50 + 50 + 10 = 10.
// Scale and rotation do not enter the sum.
Rect StickyScrollHeaderController::_GetRectInParentSpace(const RectTransform& parent, const RectTransform& childRect) {
  Rect r = childRect.rect();
  const RectTransform* level = &childRect;
  bool first = true;
  while (level != &parent) {
    const RectTransform* above = level->parentRectTransform();
    // If parent is not among the ancestors, the walk stops at the topmost rectangle and the result
    // is relative to that one.
    if (above == nullptr) break;
    const Rect own = level->rect();
    const Vector2 parentSize = above->rect().size();
    const Vector2 pivot = first ? level->pivot() : Vector2(0.0f);
    const Vector2 offset = pivot * own.size() + level->offsetMin() + level->anchorMin() * parentSize;
    r.x += offset.x;
    r.y += offset.y;
    level = above;
    first = false;
  }
  return r;
}

void StickyScrollHeaderController::Awake() { m_Rect = GetComponent<RectTransform>(); }

void StickyScrollHeaderController::Start() { _SetupHeaders(); }

void StickyScrollHeaderController::OnEnable() {
  if (Engine::UI::ScrollRect* scroll = m_ScrollRect.get()) {
    // Zero means no listener. Dropping a leftover one first keeps a single subscription, so a
    // scroll is not handled twice.
    if (m_ScrollListener != 0) scroll->onValueChanged().Remove(m_ScrollListener);
    m_ScrollListener = scroll->onValueChanged().Add(this, [this](Vector2 position) { _OnScrollUpdate(position); });
  }
  _MarkForRebuild();
}

void StickyScrollHeaderController::OnDisable() {
  if (Engine::UI::ScrollRect* scroll = m_ScrollRect.get(); scroll != nullptr && m_ScrollListener != 0)
    scroll->onValueChanged().Remove(m_ScrollListener);
  m_ScrollListener = 0;
  m_Tracker.Clear();
}

void StickyScrollHeaderController::_SetupHeaders() {
  m_Tracker.Clear();
  for (const auto& ref : m_Headers) {
    StickyScrollHeader* header = ref.get();
    if (header == nullptr || header->Rect() == nullptr) continue;
    RectTransform* rect = header->Rect();
    if (m_HeaderContainer) rect->SetParent(m_HeaderContainer.get(), true);
    m_Tracker.Add(this, rect, kDriven);
    header->OnHeaderChangedSize().Add(this, [this](float w, float h) { UpdateBackground(w, h); });
  }
}

void StickyScrollHeaderController::_OnScrollUpdate(Vector2 /*scrollPosition*/) { _MarkForRebuild(); }

void StickyScrollHeaderController::UpdateBackground(float /*newWidth*/, float /*newHeight*/) { _MarkForRebuild(); }

void StickyScrollHeaderController::_MarkForRebuild() {
  if (m_Rect) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(m_Rect.get());
}

void StickyScrollHeaderController::SetLayoutVertical() { _UpdateAtEndOfFrame(); }

void StickyScrollHeaderController::Rebuild(Engine::UI::CanvasUpdate executing) {
  if (executing == Engine::UI::CanvasUpdate::PostLayout) _UpdateAtEndOfFrame();
}

void StickyScrollHeaderController::_UpdateAtEndOfFrame() {
  if (!isActiveAndEnabled()) return;
  // Layout may ask several times in one frame; a routine that is still waiting covers the later
  // requests too.
  if (m_PendingUpdate && Engine::RoutineScheduler::IsRunning(m_PendingUpdate)) return;
  // The reference is a parameter because a coroutine keeps its parameters in its frame, while a
  // capture would die with the temporary lambda before the wait ends. It is resolved after the
  // wait, and a null result ends the routine without an update.
  m_PendingUpdate = StartRoutine([](Engine::Ref<StickyScrollHeaderController> self) -> Engine::Routine {
    co_await Engine::WaitForEndOfFrame{};
    if (StickyScrollHeaderController* controller = self.get()) controller->_UpdateElements();
  }(Engine::Ref<StickyScrollHeaderController>(this)));
}

void StickyScrollHeaderController::_UpdateElements() {
  Engine::UI::ScrollRect* scroll = m_ScrollRect.get();
  RectTransform* viewport = scroll != nullptr ? scroll->viewport() : nullptr;
  if (viewport == nullptr) return;
  const Rect view = viewport->rect();
  // Highest top edge among the headers placed so far; minus infinity leaves the last header
  // unconstrained.
  float headerTop = -std::numeric_limits<float>::infinity();
  for (auto it = m_Headers.rbegin(); it != m_Headers.rend(); ++it) {
    StickyScrollHeader* header = it->get();
    if (header == nullptr || header->Rect() == nullptr || header->Placeholder() == nullptr) continue;
    RectTransform* rect = header->Rect();
    RectTransform* placeholder = header->Placeholder();
    // Taking the size afresh from the placeholder undoes any shrinking of the previous pass. With
    // both anchors on one point the size delta is the size itself, and the zero pivot makes the
    // position set below the lower-left corner.
    rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    rect->SetSizeDelta(placeholder->rect().size());
    rect->SetPivot(Vector2(0.0f, 0.0f));

    const Rect r = _GetRectInParentSpace(*viewport, *placeholder);
    float y = r.y;
    float h = r.height;
    // In a view 500 high, a header 40 high at y = 520 overflows by 60 and lands at 460. With a
    // minimum height of 30 it first shrinks by 10, the remaining 50 moves it to 470, and its top
    // is again at 500.
    if (y + h > view.height) {
      float overflow = y + h - view.height;
      if (header->MinHeight() > 0.0f) {
        // Never taller than it is: a minimum above its height leaves it as it is.
        const float shrunk = std::min(h, std::max(h - overflow, header->MinHeight()));
        overflow -= h - shrunk;
        h = shrunk;
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
      }
      y -= overflow;
    }
    // No header may start below the top of the ones after it. If the next header's top is at 480,
    // a header pinned at 460 is raised to 480 and sticks out of the view by its excess.
    y = std::max(y, headerTop);
    headerTop = std::max(headerTop, h + y);
    // r is measured from the viewport's corner, so the view's minimum is added to get
    // viewport-local coordinates before the change to world space.
    rect->SetPosition(viewport->TransformPoint(Vector3(r.x + view.xMin(), view.yMin() + y, 0.0f)));
  }
}

}  // namespace Vesko::UI::Motion
