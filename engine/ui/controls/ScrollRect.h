#pragma once
// ScrollRect: moves its content rect inside a viewport by dragging, the
// scroll wheel and scrollbars.
//
//   movementType  Unrestricted: anywhere; Elastic: past the edges with
//                 rubber-band resistance, springing back over `elasticity`
//                 seconds; Clamped: never past the edges
//   inertia       the content keeps moving after a drag, its velocity
//                 shrinking to decelerationRate of itself each second
//   scrollSensitivity  content units per wheel step
//
// Content smaller than the viewport does not scroll. normalizedPosition is
// (0, 0) at the bottom-left end and (1, 1) at the top-right; onValueChanged
// reports it whenever the content or the view moved. Scrollbars follow (and
// drive) the position; with AutoHide they are hidden when there is nothing
// to scroll, with AutoHideAndExpandViewport the viewport also takes their
// room (scrollbars and viewport must then be children of the scroll rect).

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"
#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

class RectTransform;
class Scrollbar;

class ScrollRect : public Cloneable<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
  using ScrollRectEvent = Event<Vector2>;

  ScrollRect() = default;
  // Listeners stay with the original.
  ScrollRect(const ScrollRect& other);
  ~ScrollRect() override;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  // The view the content scrolls in: the viewport, or the scroll rect itself.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  RectTransform* viewRect() const;

  bool horizontal() const { return m_Horizontal; }
  void SetHorizontal(bool value) { m_Horizontal = value; }
  bool vertical() const { return m_Vertical; }
  void SetVertical(bool value) { m_Vertical = value; }
  MovementType movementType() const { return m_MovementType; }
  void SetMovementType(MovementType type) { m_MovementType = type; }
  float elasticity() const { return m_Elasticity; }
  void SetElasticity(float seconds) { m_Elasticity = seconds; }
  bool inertia() const { return m_Inertia; }
  void SetInertia(bool value) { m_Inertia = value; }
  float decelerationRate() const { return m_DecelerationRate; }
  void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
  float scrollSensitivity() const { return m_ScrollSensitivity; }
  void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }

  Scrollbar* horizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* verticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* scrollbar);
  ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
  void SetHorizontalScrollbarVisibility(ScrollbarVisibility v);
  ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
  void SetVerticalScrollbarVisibility(ScrollbarVisibility v);
  // Gap between the viewport and an expanding scrollbar.
  float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
  void SetHorizontalScrollbarSpacing(float spacing);
  float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
  void SetVerticalScrollbarSpacing(float spacing);

  ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }

  // Content units per second.
  Vector2 velocity() const { return m_Velocity; }
  void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
  void StopMovement() { m_Velocity = Vector2(0.0f); }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  bool IsActive() const override;

  // Events
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // ICanvasElement
  void Rebuild(CanvasUpdate executing) override;
  Transform* elementTransform() const override;
  void LayoutComplete() override {}
  void GraphicUpdateComplete() override {}
  bool IsDestroyedElement() const override { return IsMarkedForDestroy(); }

  // ILayoutElement: no sizes of its own.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return -1.0f; }
  float preferredWidth() const override { return -1.0f; }
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return -1.0f; }
  float preferredHeight() const override { return -1.0f; }
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return -1; }

  // ILayoutGroup: sizes the viewport and the scrollbars.
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  bool SkipsLayoutOf(const RectTransform* rect) const override;

  void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  virtual void SetContentAnchoredPosition(Vector2 position);
  virtual void SetNormalizedPosition(float value, int axis);
  // Content and view in the view's local space; content made at least as
  // large as the view.
  void UpdateBounds();
  void UpdateCachedData();
  void UpdatePrevData();
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility();
  void UpdateScrollbarLayout();
  // How far the content must move (after moving by delta) to lie within
  // the view as the movement type wants.
  Vector2 CalculateOffset(Vector2 delta) const;
  static float RubberDelta(float overStretching, float viewSize);
  Rect GetBounds() const;
  bool hScrollingNeeded() const;
  bool vScrollingNeeded() const;
  void EnsureLayoutHasRebuilt();
  void SetDirty();
  void SetDirtyCaching();

  Ref<RectTransform> m_Content;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1.0f;
  Ref<RectTransform> m_Viewport;
  Ref<Scrollbar> m_HorizontalScrollbar;
  Ref<Scrollbar> m_VerticalScrollbar;
  ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  float m_HorizontalScrollbarSpacing = 0.0f;
  float m_VerticalScrollbarSpacing = 0.0f;

  Vector2 m_PointerStartLocalCursor{0.0f};
  Vector2 m_ContentStartPosition{0.0f};
  Rect m_ViewBounds;
  Rect m_ContentBounds;
  Vector2 m_Velocity{0.0f};
  bool m_Dragging = false;
  bool m_Scrolling = false;
  Vector2 m_PrevPosition{0.0f};
  Rect m_PrevContentBounds;
  Rect m_PrevViewBounds;
  bool m_HasRebuiltLayout = false;
  bool m_HSliderExpand = false;
  bool m_VSliderExpand = false;
  float m_HSliderHeight = 0.0f;
  float m_VSliderWidth = 0.0f;
  DrivenRectTransformTracker m_Tracker;

private:
  void ListenToScrollbars(bool listen);

  ScrollRectEvent m_OnValueChanged;
  ListenerId m_HorizontalListener = 0;
  ListenerId m_VerticalListener = 0;
};

}  // namespace Engine::UI
