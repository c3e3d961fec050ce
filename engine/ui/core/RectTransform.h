#pragma once
// RectTransform: the transform of a UI element, a rectangle placed against
// its parent's rectangle.
//
// The anchors (anchorMin, anchorMax; 0..1 of the parent's rect on each axis)
// mark two points of the parent's rect; the element's corners sit at
// offsetMin from the first and offsetMax from the second. Equal anchors
// give a fixed size (sizeDelta); spread anchors stretch with the parent.
// The pivot (0..1 of the element's own rect) is the point that
// anchoredPosition places (relative to the pivot-weighted point between the
// anchors) and the point the element rotates and scales about.
//
//   size             = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect             = (-pivot * size, size) in the element's local space
//   localPosition.xy = parentRect.min + parentRect.size * lerp(anchorMin,
//                      anchorMax, pivot) + anchoredPosition
//
// An element whose parent has no RectTransform measures against an empty
// rect at the parent's origin. The local position is kept in step with the
// anchored position whenever the element's values or its parent's rect
// change; a local position set directly (a tween moving localPosition) is
// taken as the new anchored position. Re-parenting with
// worldPositionStays keeps the world placement and sizeDelta; without it
// the anchored values are kept.
//
// Changes of size or place are announced to the object's UIBehaviours
// (OnRectTransformDimensionsChange), and on to children whose rect follows.

#include <array>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"

namespace Engine::UI {

class RectTransform : public Cloneable<RectTransform, Transform> {
public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() = default;
  RectTransform(const RectTransform& other);

  const Vector2& anchorMin() const { return m_AnchorMin; }
  void SetAnchorMin(const Vector2& value);
  const Vector2& anchorMax() const { return m_AnchorMax; }
  void SetAnchorMax(const Vector2& value);
  void SetAnchors(const Vector2& min, const Vector2& max);
  const Vector2& pivot() const { return m_Pivot; }
  // Keeps the anchored position, so the rect moves around the new pivot.
  void SetPivot(const Vector2& value);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& value);
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& value);
  const Vector2& sizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(const Vector2& value);
  // The lower-left corner relative to the lower-left anchor, and the
  // upper-right corner relative to the upper-right anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(const Vector2& value);
  Vector2 offsetMax() const;
  void SetOffsetMax(const Vector2& value);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  // Corners in local or world space: bottom-left, top-left, top-right,
  // bottom-right (the order every UI helper uses).
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Sets the size along one axis by changing sizeDelta, anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge (both anchors of that axis at the edge),
  // inset from it, with that size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's RectTransform, or null.
  RectTransform* parentRectTransform() const;

  // Brings the local position in step with the parent's rect now (done on
  // every change; for callers that moved things behind the transform's back).
  void ForceUpdateRectTransforms();
  // Brings this transform and the rect transforms above it in step before
  // their world matrices are read (cheap when nothing moved).
  void SyncChain() const;

  // --- driven properties ---
  // The controller (layout group, fitter, canvas) that set values here, and
  // which; None when nothing drives this transform.
  const Object* drivenByObject() const { return m_DrivenBy; }
  DrivenTransformProperties drivenProperties() const { return m_DrivenProperties; }

protected:
  void OnEnable() override;
  void OnTransformParentChanged() override;

  // Called after this rect changed size or place; the default tells the
  // object's UIBehaviours and the children whose rect follows.
  virtual void OnDimensionsChanged();

private:
  friend class DrivenRectTransformTracker;

  // The parent's rect as children measure against it.
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  // Takes in a local position set from outside, or a new parent.
  void Sync() const;
  void WriteLocalPosition(const Vector2& reference);
  // Writes the local position for the current values; when the rect has
  // changed, tells the components and the children.
  void Refresh();

  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_SizeDelta{100.0f, 100.0f};
  mutable Vector2 m_AnchoredPosition{0.0f};
  mutable bool m_Synced = false;            // m_AnchoredPosition taken from the local position
  mutable Vector3 m_WrittenPosition{0.0f};  // the local position last written here
  mutable Vector2 m_WrittenReference{0.0f};
  mutable ObjectHandle m_WrittenParent;
  Rect m_LastRect;  // as last announced
  bool m_HasLastRect = false;

  const Object* m_DrivenBy = nullptr;
  DrivenTransformProperties m_DrivenProperties = DrivenTransformProperties::None;
};

}  // namespace Engine::UI
