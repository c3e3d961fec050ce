/*
 * Scrolls a content rect inside a view rect by wheel, drag, scrollbars or code, with optional
 * spring-back and inertia. Input handlers move the content's anchored position, and LateUpdate
 * then adds the motion that outlives the input, syncs the scrollbars and raises onValueChanged
 * when bounds or position differ from the last recorded ones. The decisions rest on two cached
 * rects in the view's local space, m_ViewBounds and m_ContentBounds, so UpdateBounds must run
 * before they are read. The layout passes size the view to leave room for auto-hiding scrollbars,
 * and the canvas rebuild steps cache the bars' sizes beforehand and record the result afterwards.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

namespace {

Rect BoundsOf(Vector2 center, Vector2 size) { return Rect(center - size * 0.5f, size); }

// Makes the content bounds at least as large as the view, growing away from
// the content's pivot (a content pinned at the top grows downwards).
void AdjustBounds(const Rect& view, Vector2 contentPivot, Vector2& contentSize, Vector2& contentPos) {
  // For example, a content 60 high in a view 100 high with pivot y 1 has an excess of 40: its
  // centre drops by 20 and its height becomes 100, so its top edge stays where it was.
  const Vector2 excess = view.size() - contentSize;
  if (excess.x > 0.0f) {
    contentPos.x -= excess.x * (contentPivot.x - 0.5f);
    contentSize.x = view.width;
  }
  if (excess.y > 0.0f) {
    contentPos.y -= excess.y * (contentPivot.y - 0.5f);
    contentSize.y = view.height;
  }
}

// Returns the shift that brings the content back over the view once it has moved by delta; zero on
// an axis that is switched off or already covered. With the view at 0..100 and the content at
// 0..300, a delta of +20 opens a gap on the left and gives -20. It counts on content bounds at
// least as large as the view (see AdjustBounds), so the two edges of an axis never ask for
// opposite shifts.
Vector2 InternalCalculateOffset(const Rect& view, const Rect& content, bool horizontal, bool vertical,
                                ScrollRect::MovementType movementType, Vector2 delta) {
  Vector2 offset(0.0f);
  if (movementType == ScrollRect::MovementType::Unrestricted) return offset;
  Vector2 min = content.min();
  Vector2 max = content.max();
  // A tolerance, so rounding does not keep the content springing every frame.
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = view.xMax() - max.x;
    const float minOffset = view.xMin() - min.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = view.yMax() - max.y;
    const float minOffset = view.yMin() - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

}  // namespace

// Copies the settings and the references to other objects. What the list leaves out, such as the
// scrollbar listener ids, the velocity and the drag state, starts from its defaults; the copy
// hooks up its own listeners in OnEnable.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other),
      m_Content(other.m_Content),
      m_Horizontal(other.m_Horizontal),
      m_Vertical(other.m_Vertical),
      m_MovementType(other.m_MovementType),
      m_Elasticity(other.m_Elasticity),
      m_Inertia(other.m_Inertia),
      m_DecelerationRate(other.m_DecelerationRate),
      m_ScrollSensitivity(other.m_ScrollSensitivity),
      m_Viewport(other.m_Viewport),
      m_HorizontalScrollbar(other.m_HorizontalScrollbar),
      m_VerticalScrollbar(other.m_VerticalScrollbar),
      m_HorizontalScrollbarVisibility(other.m_HorizontalScrollbarVisibility),
      m_VerticalScrollbarVisibility(other.m_VerticalScrollbarVisibility),
      m_HorizontalScrollbarSpacing(other.m_HorizontalScrollbarSpacing),
      m_VerticalScrollbarSpacing(other.m_VerticalScrollbarSpacing) {}

ScrollRect::~ScrollRect() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

// ---- properties -----------------------------------------------------------

RectTransform* ScrollRect::content() const { return m_Content.get(); }

void ScrollRect::SetContent(RectTransform* content) {
  // Assigned before the dirty call because IsActive() requires a content: clearing it to null
  // therefore queues no rebuild.
  m_Content = content;
  SetDirtyCaching();
}

RectTransform* ScrollRect::viewport() const { return m_Viewport.get(); }

void ScrollRect::SetViewport(RectTransform* viewport) {
  m_Viewport = viewport;
  SetDirtyCaching();
}

// Without a viewport the scroll rect is its own view. UpdateCachedData then finds that the view is
// not a child of this object, so neither scrollbar can expand it.
RectTransform* ScrollRect::viewRect() const {
  RectTransform* v = m_Viewport.get();
  return v ? v : rectTransform();
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return m_VerticalScrollbar.get(); }

// Old listeners are removed before new ones are added, so repeated calls never subscribe twice. A
// bar is heard only while its axis is enabled; its value goes to SetNormalizedPosition as axis 0
// (horizontal) or 1 (vertical).
void ScrollRect::ListenToScrollbars(bool listen) {
  if (Scrollbar* h = m_HorizontalScrollbar.get(); h != nullptr && m_HorizontalListener != 0) {
    h->onValueChanged().Remove(m_HorizontalListener);
  }
  if (Scrollbar* v = m_VerticalScrollbar.get(); v != nullptr && m_VerticalListener != 0) {
    v->onValueChanged().Remove(m_VerticalListener);
  }
  m_HorizontalListener = m_VerticalListener = 0;
  if (!listen) return;
  if (Scrollbar* h = m_HorizontalScrollbar.get(); h != nullptr && m_Horizontal) {
    m_HorizontalListener = h->onValueChanged().Add(this, [this](float v) { SetNormalizedPosition(v, 0); });
  }
  if (Scrollbar* v = m_VerticalScrollbar.get(); v != nullptr && m_Vertical) {
    m_VerticalListener = v->onValueChanged().Add(this, [this](float value) { SetNormalizedPosition(value, 1); });
  }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  // The stored listener ids belong to the old bar, so they must be removed before the reference
  // changes. While this component is disabled the new bar stays unhooked until OnEnable.
  ListenToScrollbars(false);
  m_HorizontalScrollbar = scrollbar;
  ListenToScrollbars(isActiveAndEnabled());
  SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  ListenToScrollbars(false);
  m_VerticalScrollbar = scrollbar;
  ListenToScrollbars(isActiveAndEnabled());
  SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility v) {
  m_HorizontalScrollbarVisibility = v;
  // Visibility decides the expand flags that UpdateCachedData derives, so this element is
  // registered for a rebuild as well as having its layout marked.
  SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility v) {
  m_VerticalScrollbarVisibility = v;
  SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarSpacing(float spacing) {
  m_HorizontalScrollbarSpacing = spacing;
  // Spacing is read directly during layout and nothing is cached from it, so marking the layout is
  // enough.
  SetDirty();
}

void ScrollRect::SetVerticalScrollbarSpacing(float spacing) {
  m_VerticalScrollbarSpacing = spacing;
  SetDirty();
}

// Needing a content here is what lets the scroll and drag handlers dereference m_Content after
// testing IsActive(), without a null check of their own.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && m_Content.get() != nullptr; }

Transform* ScrollRect::elementTransform() const { return transform(); }

// ---- lifecycle ------------------------------------------------------------

void ScrollRect::OnEnable() {
  UIBehaviour::OnEnable();
  LayoutRebuilder::Install();
  ListenToScrollbars(true);
  // Unlike SetDirtyCaching, this registration does not depend on a content being set.
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
  SetDirty();
}

void ScrollRect::OnDisable() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  ListenToScrollbars(false);
  m_Dragging = false;
  m_Scrolling = false;
  // Makes the next EnsureLayoutHasRebuilt after enabling force a fresh layout instead of relying
  // on bounds from before the disable.
  m_HasRebuiltLayout = false;
  m_Tracker.Clear();
  m_Velocity = Vector2(0.0f);
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
  UIBehaviour::OnDisable();
}

// Prelayout reads the scrollbar sizes before layout uses them. PostLayout measures the result and
// records it as the previous state, so a change that came from layout alone is not reported by
// LateUpdate as scrolling.
void ScrollRect::Rebuild(CanvasUpdate executing) {
  if (executing == CanvasUpdate::Prelayout) UpdateCachedData();
  if (executing == CanvasUpdate::PostLayout) {
    UpdateBounds();
    UpdateScrollbars(Vector2(0.0f));
    UpdatePrevData();
    m_HasRebuiltLayout = true;
  }
}

void ScrollRect::UpdateCachedData() {
  SceneObject* self = sceneObject();
  RectTransform* hRect = m_HorizontalScrollbar.get() ? m_HorizontalScrollbar.get()->rectTransform() : nullptr;
  RectTransform* vRect = m_VerticalScrollbar.get() ? m_VerticalScrollbar.get()->rectTransform() : nullptr;
  RectTransform* view = viewRect();
  // The viewport can only make room for scrollbars that are its siblings.
  const bool viewIsChild = view != nullptr && view->sceneObject()->parent() == self;
  // A missing bar counts as a child, so a scroll rect with a single scrollbar can still expand its
  // view.
  const bool hIsChild = hRect == nullptr || hRect->sceneObject()->parent() == self;
  const bool vIsChild = vRect == nullptr || vRect->sceneObject()->parent() == self;
  const bool allAreChildren = viewIsChild && hIsChild && vIsChild;
  m_HSliderExpand = allAreChildren && hRect != nullptr &&
                    m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
  m_VSliderExpand = allAreChildren && vRect != nullptr &&
                    m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
  m_HSliderHeight = hRect ? hRect->rect().height : 0.0f;
  m_VSliderWidth = vRect ? vRect->rect().width : 0.0f;
}

// Forces a canvas update when no layout has finished since enabling, as positions worked out from
// unbuilt sizes would be wrong. The check for a running rebuild keeps it from starting another one
// inside it.
void ScrollRect::EnsureLayoutHasRebuilt() {
  if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::SetDirtyCaching() {
  if (!IsActive()) return;
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// ---- events ---------------------------------------------------------------

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActive()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = data.scrollDelta;
  // A wheel turned away from the user scrolls towards the top: the content moves down.
  delta.y *= -1.0f;
  if (m_Vertical && !m_Horizontal) {
    // With one axis enabled, the stronger wheel direction drives it. A wheel delta of (3, 1) on a
    // vertical-only rect is (3, -1) after the flip, and the 3 becomes the vertical movement.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (m_Horizontal && !m_Vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // Read by the spring in LateUpdate, which clears it at the end of the frame.
  if (data.IsScrolling()) m_Scrolling = true;
  RectTransform* content = m_Content.get();
  Vector2 position = content->anchoredPosition();
  position += delta * m_ScrollSensitivity;
  // The cached bounds still describe the old position, so the planned movement is passed as the
  // delta. Clamped stops at the edge at once; Elastic may overshoot here and is pulled back in
  // LateUpdate.
  if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // Pressing on coasting content stops it, before any drag has begun.
  m_Velocity = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsActive()) return;
  UpdateBounds();
  m_PointerStartLocalCursor = Vector2(0.0f);
  // From the press, not from where the drag threshold was crossed: the
  // point of the content the finger took stays under the finger.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition,
                                                           eventData.pressEventCamera(), m_PointerStartLocalCursor);
  // OnDrag works from this position and the press point rather than from the previous event, so
  // rounding does not add up over a long drag.
  m_ContentStartPosition = m_Content.get()->anchoredPosition();
  m_Dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // The velocity is left as it is: with inertia on, LateUpdate goes on coasting from it.
  m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!m_Dragging || eventData.button != InputButton::Left || !IsActive()) return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                eventData.pressEventCamera(), localCursor))
    return;
  UpdateBounds();
  const Vector2 pointerDelta = localCursor - m_PointerStartLocalCursor;
  Vector2 position = m_ContentStartPosition + pointerDelta;
  // Adding the offset pins the content to the edge. Elastic then gives part of the overshoot back:
  // pulled 50 past the edge of a view 100 high, the content ends up about 21.6 past it.
  const Vector2 offset = CalculateOffset(position - m_Content.get()->anchoredPosition());
  position += offset;
  if (m_MovementType == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
  }
  SetContentAnchoredPosition(position);
}

// A disabled axis keeps its current coordinate, so callers can pass a full position without
// checking the axes. The bounds are refreshed after a move because later offset calculations read
// them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = m_Content.get();
  if (content == nullptr) return;
  if (!m_Horizontal) position.x = content->anchoredPosition().x;
  if (!m_Vertical) position.y = content->anchoredPosition().y;
  if (position != content->anchoredPosition()) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// ---- motion ---------------------------------------------------------------

void ScrollRect::LateUpdate() {
  RectTransform* content = m_Content.get();
  if (content == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // Unscaled time keeps springs and coasting at their own pace whatever the game's time scale is.
  const float deltaTime = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2(0.0f));
  if (deltaTime > 0.0f) {
    // A drag owns the position while it lasts; spring and inertia would pull the content away from
    // the pointer.
    if (!m_Dragging && (offset != Vector2(0.0f) || m_Velocity != Vector2(0.0f))) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (m_MovementType == MovementType::Elastic && offset[axis] != 0.0f) {
          // Spring back into the view.
          float speed = m_Velocity[axis];
          float smoothTime = m_Elasticity;
          // While the wheel turns, the slower spring pushes back less against the scrolling.
          if (m_Scrolling) smoothTime *= 3.0f;
          position[axis] = Mathf::SmoothDamp(content->anchoredPosition()[axis],
                                             content->anchoredPosition()[axis] + offset[axis], speed, smoothTime,
                                             Mathf::Infinity, deltaTime);
          // SmoothDamp only approaches its target, so speeds under one unit per second are cut to
          // zero to let the motion settle.
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          m_Velocity[axis] = speed;
        } else if (m_Inertia) {
          // Raising the rate to the elapsed time makes the slowdown independent of the frame rate.
          // With a rate of 0.25, a velocity of 1000 falls to 500 after half a second and to 250
          // after a whole one, however many frames that takes.
          m_Velocity[axis] *= std::pow(m_DecelerationRate, deltaTime);
          if (std::fabs(m_Velocity[axis]) < 1.0f) m_Velocity[axis] = 0.0f;
          position[axis] += m_Velocity[axis] * deltaTime;
        } else {
          m_Velocity[axis] = 0.0f;
        }
      }
      if (m_MovementType == MovementType::Clamped) {
        // Coasting may have carried the planned position past an edge, so the offset is worked out
        // again for it before it is applied.
        offset = CalculateOffset(position - content->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia) {
      // Measures how far the content really moved since the last recorded position, so it must
      // come before UpdatePrevData. The blend smooths out jitter: 10 units in 0.02 s is a speed of
      // 500, of which a fifth is taken, giving 100 from rest. From 0.1 s a frame the new speed
      // replaces the old one entirely.
      const Vector2 newVelocity = (content->anchoredPosition() - m_PrevPosition) / deltaTime;
      m_Velocity = m_Velocity + (newVelocity - m_Velocity) * Mathf::Clamp01(deltaTime * 10.0f);
    }
  }
  if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
      content->anchoredPosition() != m_PrevPosition) {
    UpdateScrollbars(offset);
    m_OnValueChanged.Invoke(normalizedPosition());
    // Recorded after the event, so a move made by a listener counts as already seen and does not
    // raise the event again next frame.
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
  m_Scrolling = false;
}

void ScrollRect::UpdatePrevData() {
  RectTransform* content = m_Content.get();
  m_PrevPosition = content ? content->anchoredPosition() : Vector2(0.0f);
  m_PrevViewBounds = m_ViewBounds;
  m_PrevContentBounds = m_ContentBounds;
}

// A handle's size is the visible share of the content: a view of 100 over a content of 400 gives
// 0.25. Overscrolling by 20 shrinks it to 80 / 400 = 0.2. A content of no size gives a full handle
// instead of a division by zero.
void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* h = m_HorizontalScrollbar.get()) {
    h->SetSize(m_ContentBounds.width > 0.0f
                   ? Mathf::Clamp01((m_ViewBounds.width - std::fabs(offset.x)) / m_ContentBounds.width)
                   : 1.0f);
    h->SetValue(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = m_VerticalScrollbar.get()) {
    v->SetSize(m_ContentBounds.height > 0.0f
                   ? Mathf::Clamp01((m_ViewBounds.height - std::fabs(offset.y)) / m_ContentBounds.height)
                   : 1.0f);
    v->SetValue(verticalNormalizedPosition());
  }
}

// ---- normalized position ----------------------------------------------------

Vector2 ScrollRect::normalizedPosition() const {
  return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

// Refreshes the cached bounds first, hence the const_cast. 0 is the left end and 1 the right: a
// view of width 100 starting at 0 over a content of width 400 starting at -75 gives 75 / 300 =
// 0.25. Overscrolled content gives values outside 0..1.
float ScrollRect::horizontalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  if (m_ContentBounds.width <= m_ViewBounds.width || Mathf::Approximately(m_ContentBounds.width, m_ViewBounds.width))
    return m_ViewBounds.xMin() > m_ContentBounds.xMin() ? 1.0f : 0.0f;
  return (m_ViewBounds.xMin() - m_ContentBounds.xMin()) / (m_ContentBounds.width - m_ViewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  // Nothing is hidden here, so the division below would be by zero or nearly so; the answer is one
  // end or the other. On this axis 0 is the bottom and 1 the top.
  if (m_ContentBounds.height <= m_ViewBounds.height ||
      Mathf::Approximately(m_ContentBounds.height, m_ViewBounds.height))
    return m_ViewBounds.yMin() > m_ContentBounds.yMin() ? 1.0f : 0.0f;
  return (m_ViewBounds.yMin() - m_ContentBounds.yMin()) / (m_ContentBounds.height - m_ViewBounds.height);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = m_Content.get();
  // A NaN would otherwise pass into the anchored position.
  if (content == nullptr || std::isnan(value)) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hiddenLength = m_ContentBounds.size()[axis] - m_ViewBounds.size()[axis];
  // Where the content's lower-left corner must be, in the view's space.
  const float contentBoundsMinPosition = m_ViewBounds.min()[axis] - value * hiddenLength;
  // Shifts the anchored position by as much as the corner has to move. With the view's corner at
  // 0, 300 hidden and a value of 0.25, the corner belongs at -75; if it is at -15 now, the content
  // moves by -60. The value is not limited to 0..1.
  const float newAnchoredPosition = content->anchoredPosition()[axis] + contentBoundsMinPosition - m_ContentBounds.min()[axis];
  Vector2 anchored = content->anchoredPosition();
  // Differences up to 0.01 are ignored, so setting the position the content already has neither
  // moves it nor stops its motion.
  if (std::fabs(anchored[axis] - newAnchoredPosition) > 0.01f) {
    anchored[axis] = newAnchoredPosition;
    content->SetAnchoredPosition(anchored);
    // Leftover velocity would carry the content away from the position just set.
    m_Velocity[axis] = 0.0f;
    UpdateBounds();
  }
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Resistance grows with the pull: small overshoots follow at about 0.55 of the distance, and the
  // result approaches viewSize without reaching it. The sign of the pull is kept.
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

// The tolerance keeps rounding from showing a scrollbar for content that just fits.
bool ScrollRect::hScrollingNeeded() const { return m_ContentBounds.width > m_ViewBounds.width + 0.01f; }
bool ScrollRect::vScrollingNeeded() const { return m_ContentBounds.height > m_ViewBounds.height + 0.01f; }

// ---- layout ---------------------------------------------------------------

bool ScrollRect::SkipsLayoutOf(const RectTransform* rect) const { return m_Content.get() == rect; }

void ScrollRect::SetLayoutHorizontal() {
  // Drops what the previous pass was driving; the transforms driven this time are added again
  // below and in UpdateScrollbarLayout.
  m_Tracker.Clear();
  UpdateCachedData();
  RectTransform* view = viewRect();
  RectTransform* content = m_Content.get();
  if (view == nullptr) return;
  if (m_HSliderExpand || m_VSliderExpand) {
    m_Tracker.Add(this, view,
                  DrivenTransformProperties::Anchors | DrivenTransformProperties::SizeDelta |
                      DrivenTransformProperties::AnchoredPosition);
    // Full size first, to see whether the content fits without scrollbars.
    view->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    view->SetSizeDelta(Vector2(0.0f));
    view->SetAnchoredPosition(Vector2(0.0f));
    // The content must be laid out at the full view size before it is measured, or the overflow
    // tests below would judge its old size.
    if (content) LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    m_ViewBounds = BoundsOf(view->rect().center(), view->rect().size());
    m_ContentBounds = GetBounds();
  }
  // Not fitting vertically: make room for the vertical scrollbar, which may
  // reflow the content taller.
  if (m_VSliderExpand && vScrollingNeeded()) {
    // With stretched anchors a negative size delta shrinks the view: a bar 20 wide with a spacing
    // of 4 takes 24 off its width.
    view->SetSizeDelta(Vector2(-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y));
    if (content) LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    m_ViewBounds = BoundsOf(view->rect().center(), view->rect().size());
    m_ContentBounds = GetBounds();
  }
  if (m_HSliderExpand && hScrollingNeeded()) {
    view->SetSizeDelta(Vector2(view->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)));
    m_ViewBounds = BoundsOf(view->rect().center(), view->rect().size());
    m_ContentBounds = GetBounds();
  }
  // The horizontal bar's room may make the vertical one needed after all.
  if (m_VSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0.0f && view->sizeDelta().y < 0.0f) {
    view->SetSizeDelta(Vector2(-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y));
  }
}

void ScrollRect::SetLayoutVertical() {
  // Places the bars by the overflow measured in the horizontal pass, before the bounds are
  // measured again here.
  UpdateScrollbarLayout();
  RectTransform* view = viewRect();
  if (view == nullptr) return;
  m_ViewBounds = BoundsOf(view->rect().center(), view->rect().size());
  m_ContentBounds = GetBounds();
}

void ScrollRect::UpdateScrollbarVisibility() {
  auto update = [](bool scrollingNeeded, bool axisEnabled, ScrollbarVisibility visibility, Scrollbar* bar) {
    if (bar == nullptr) return;
    SceneObject* o = bar->sceneObject();
    // A Permanent bar follows whether its axis is enabled; with the other settings it follows
    // whether the content overflows.
    const bool show = visibility == ScrollbarVisibility::Permanent ? axisEnabled : scrollingNeeded;
    if (o->activeSelf() != show) o->SetActive(show);
  };
  update(vScrollingNeeded(), m_Vertical, m_VerticalScrollbarVisibility, m_VerticalScrollbar.get());
  update(hScrollingNeeded(), m_Horizontal, m_HorizontalScrollbarVisibility, m_HorizontalScrollbar.get());
}

void ScrollRect::UpdateScrollbarLayout() {
  // The flags cross over: room for the vertical bar shortens the horizontal one, so the two do not
  // overlap in the corner. Only the x properties are driven; the bar's own y placement stays as
  // set.
  if (m_VSliderExpand && m_HorizontalScrollbar.get() != nullptr) {
    RectTransform* h = m_HorizontalScrollbar.get()->rectTransform();
    m_Tracker.Add(this, h,
                  DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                      DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::AnchoredPositionX);
    h->SetAnchors(Vector2(0.0f, h->anchorMin().y), Vector2(1.0f, h->anchorMax().y));
    h->SetAnchoredPosition(Vector2(0.0f, h->anchoredPosition().y));
    h->SetSizeDelta(Vector2(vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0.0f, h->sizeDelta().y));
  }
  if (m_HSliderExpand && m_VerticalScrollbar.get() != nullptr) {
    RectTransform* v = m_VerticalScrollbar.get()->rectTransform();
    m_Tracker.Add(this, v,
                  DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                      DrivenTransformProperties::SizeDeltaY | DrivenTransformProperties::AnchoredPositionY);
    v->SetAnchors(Vector2(v->anchorMin().x, 0.0f), Vector2(v->anchorMax().x, 1.0f));
    v->SetAnchoredPosition(Vector2(v->anchoredPosition().x, 0.0f));
    v->SetSizeDelta(Vector2(v->sizeDelta().x, hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0.0f));
  }
}

// ---- bounds ---------------------------------------------------------------

Rect ScrollRect::GetBounds() const {
  // Takes the smallest box, in the view's local space, around the content's four world corners, so
  // a scaled or rotated content is covered too. Without a content or view it is an empty rect.
  RectTransform* content = m_Content.get();
  RectTransform* view = viewRect();
  if (content == nullptr || view == nullptr) return Rect();
  const std::array<Vector3, 4> corners = content->GetWorldCorners();
  const Matrix4x4& toView = view->worldToLocalMatrix();
  Vector2 vMin(std::numeric_limits<float>::max());
  Vector2 vMax(std::numeric_limits<float>::lowest());
  for (const Vector3& c : corners) {
    const Vector4 p = toView * Vector4(c, 1.0f);
    vMin = glm::min(vMin, Vector2(p));
    vMax = glm::max(vMax, Vector2(p));
  }
  return Rect::MinMaxRect(vMin.x, vMin.y, vMax.x, vMax.y);
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  if (view == nullptr) return;
  m_ViewBounds = BoundsOf(view->rect().center(), view->rect().size());
  m_ContentBounds = GetBounds();
  RectTransform* content = m_Content.get();
  if (content == nullptr) return;
  Vector2 contentSize = m_ContentBounds.size();
  Vector2 contentPos = m_ContentBounds.center();
  const Vector2 contentPivot = content->pivot();
  // Growing a small content to the view's size means the hidden length is never negative, and a
  // content that fits rests against the edge its pivot points to.
  AdjustBounds(m_ViewBounds, contentPivot, contentSize, contentPos);
  m_ContentBounds = BoundsOf(contentPos, contentSize);
}

// delta is a movement not yet applied to the content; pass zero to ask how far it is out of place
// now.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  return InternalCalculateOffset(m_ViewBounds, m_ContentBounds, m_Horizontal, m_Vertical, m_MovementType, delta);
}

}  // namespace Engine::UI
