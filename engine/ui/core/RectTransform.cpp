/*
 * Keeps two descriptions of a placement in step: the anchored values (anchors, pivot, size delta,
 * anchored position) and the local position of the underlying Transform. The local position is the
 * anchor reference, a point in the parent's rect, plus the anchored position. Sync takes in local
 * positions written from outside, and WriteLocalPosition goes the other way; the m_Written fields
 * record the last agreed state, by which the two tell an outside move from their own. Setters run
 * Sync, change a value, then Refresh, which passes a changed rect on to hooks and children.
 * SyncChain brings a whole line of parents up to date without calling hooks.
 */
#include "engine/ui/core/RectTransform.h"

#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/core/UIComponentKinds.h"

namespace Engine::UI {

namespace {

// A rect transform's own rect inside its parent's.
Rect RectWithin(const Rect& parentRect, const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta,
                const Vector2& pivot) {
  // The anchors take a share of the parent's size and sizeDelta adds to it: a parent 200 wide,
  // anchors 0 and 0.5 and a delta of 20 give 120. The origin is the pivot, so pivot 0.5 puts the
  // rect at -60..60.
  const Vector2 size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
  return Rect(-pivot * size, size);
}

}  // namespace

// The getter syncs the source before its anchored position is copied, so a local move the source
// has not yet taken in is not lost.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform, Transform>(other),
      m_AnchorMin(other.m_AnchorMin),
      m_AnchorMax(other.m_AnchorMax),
      m_Pivot(other.m_Pivot),
      m_SizeDelta(other.m_SizeDelta),
      m_AnchoredPosition(other.anchoredPosition()),
      m_Synced(true),
      m_WrittenPosition(other.localPosition()),
      m_WrittenReference(other.m_WrittenReference),
      // The copy's parent is another object: the anchored values hold and
      // the local position follows the new parent's rect.
      m_WrittenParent() {}

// ---------------------------------------------------------------------------
// [SECTION] Measuring

RectTransform* RectTransform::parentRectTransform() const { return UIRectTransformOf(parent()); }

Rect RectTransform::ParentRect() const {
  if (const RectTransform* p = parentRectTransform()) return p->rect();
  return Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The pivot picks the point between the anchors: in a parent rect of -100..100 with anchors 0
  // and 1, pivot 0.25 gives -50.
  const Vector2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
  return parentRect.min() + parentRect.size() * anchor;
}

// Computed afresh by climbing through the parents, so it is never stale but costs more the deeper
// the object lies.
Rect RectTransform::rect() const { return RectWithin(ParentRect(), m_AnchorMin, m_AnchorMax, m_SizeDelta, m_Pivot); }

void RectTransform::Sync() const {
  auto* self = const_cast<RectTransform*>(this);
  const Transform* p = parent();
  const ObjectHandle parentHandle = p != nullptr ? p->handle() : ObjectHandle{};
  const Vector3 lp = localPosition();
  if (!m_Synced || parentHandle != m_WrittenParent) {
    const Vector2 reference = AnchorReference(ParentRect());
    // A new parent with the local position untouched keeps the anchored
    // values (SetParent without worldPositionStays, clones); a moved local
    // position is the world placement kept.
    if (!m_Synced || lp != m_WrittenPosition) m_AnchoredPosition = Vector2(lp) - reference;
    m_Synced = true;
    m_WrittenParent = parentHandle;
    self->WriteLocalPosition(reference);
    return;
  }
  // Moved from outside under the same parent. The offset is taken from the reference last written,
  // not the current one, or a parent's resize since then would be mistaken for part of the move.
  // With reference -50, a local x of -20 gives an anchored x of 30.
  if (lp != m_WrittenPosition) {
    m_AnchoredPosition = Vector2(lp) - m_WrittenReference;
    m_WrittenPosition = lp;
  }
}

void RectTransform::SyncChain() const {
  // Run for every graphic each frame: a chain of ordinary depth stays on
  // the stack.
  constexpr std::size_t kInline = 32;
  std::array<const RectTransform*, kInline> inlineChain{};
  std::vector<const RectTransform*> deepChain;
  std::size_t count = 0;
  for (const RectTransform* t = this; t != nullptr; t = t->parentRectTransform()) {
    if (count < kInline) {
      inlineChain[count] = t;
    } else {
      // The 33rd entry moves the first 32 to the vector, so that the chain lies in one contiguous
      // array.
      if (deepChain.empty()) deepChain.assign(inlineChain.begin(), inlineChain.end());
      deepChain.push_back(t);
    }
    ++count;
  }
  const RectTransform* const* chain = deepChain.empty() ? inlineChain.data() : deepChain.data();
  // Each rect from the one above it (rect() would climb the whole chain
  // again at every step); the top one has no rect transform above it.
  Rect parentRect;
  // The chain was gathered from child to parent, so it is walked backwards: each rect needs its
  // parent's rect first.
  for (std::size_t i = count; i-- > 0;) {
    const RectTransform* t = chain[i];
    // Outside moves are taken in against the old reference before the new one is written, which
    // would otherwise overwrite them.
    t->Sync();
    const Vector2 reference = t->AnchorReference(parentRect);
    if (reference != t->m_WrittenReference) const_cast<RectTransform*>(t)->WriteLocalPosition(reference);
    parentRect = RectWithin(parentRect, t->m_AnchorMin, t->m_AnchorMax, t->m_SizeDelta, t->m_Pivot);
  }
}

void RectTransform::WriteLocalPosition(const Vector2& reference) {
  const Vector3 lp = localPosition();
  const Vector3 target(reference + m_AnchoredPosition, lp.z);
  m_WrittenReference = reference;
  if (target != lp) SetLocalPosition(target);
  // Recording our own write keeps the next Sync from taking it for an outside move. The z of the
  // local position is left as found.
  m_WrittenPosition = target;
}

void RectTransform::Refresh() {
  WriteLocalPosition(AnchorReference(ParentRect()));
  const Rect r = rect();
  // The rect is relative to the pivot, so a plain move leaves it unchanged and stops here;
  // children follow through the matrices. A changed size or a shifted pivot goes on to the hooks
  // and children.
  if (m_HasLastRect && r == m_LastRect) return;
  m_LastRect = r;
  m_HasLastRect = true;
  OnDimensionsChanged();
}

void RectTransform::OnDimensionsChanged() {
  SceneObject* object = sceneObject();
  if (object == nullptr) return;
  UIBehaviour::NotifyDimensionsChanged(object);
  // Handles: a hook may destroy children.
  std::vector<ObjectHandle> children;
  for (SceneObject* child : object->children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) children.push_back(rt->handle());
  }
  for (ObjectHandle h : children) {
    if (auto* rt = dynamic_cast<RectTransform*>(Object::Resolve(h))) {
      rt->Sync();
      rt->Refresh();
    }
  }
}

void RectTransform::ForceUpdateRectTransforms() {
  SyncChain();
  Refresh();
}

void RectTransform::OnEnable() {
  Sync();
  Refresh();
}

void RectTransform::OnTransformParentChanged() {
  Sync();
  Refresh();
}

// ---------------------------------------------------------------------------
// [SECTION] Values

void RectTransform::SetAnchorMin(const Vector2& value) {
  // Sync has to come first: Refresh rewrites the local position from the anchored one and would
  // discard an outside move not yet taken in. The setters below keep the same order.
  Sync();
  m_AnchorMin = value;
  Refresh();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
  Sync();
  m_AnchorMax = value;
  Refresh();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  Sync();
  m_AnchorMin = min;
  m_AnchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(const Vector2& value) {
  Sync();
  // The anchored position is not compensated, so the rect shifts: at width 100, going from pivot
  // 0.5 to 0 turns -50..50 into 0..100 around the pivot.
  m_Pivot = value;
  Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  Sync();
  m_AnchoredPosition = value;
  Refresh();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Sync();
  return Vector3(m_AnchoredPosition, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  Sync();
  m_AnchoredPosition = Vector2(value);
  // Depth has no anchored counterpart, so it goes straight into the local position, and Refresh
  // then preserves it.
  const Vector3 lp = localPosition();
  if (lp.z != value.z) {
    SetLocalPosition(Vector3(lp.x, lp.y, value.z));
    m_WrittenPosition = localPosition();
  }
  Refresh();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
  Sync();
  m_SizeDelta = value;
  Refresh();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - m_SizeDelta * m_Pivot; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + m_SizeDelta * (Vector2(1.0f) - m_Pivot); }

void RectTransform::SetOffsetMin(const Vector2& value) {
  Sync();
  // Moves the lower corner and holds the upper one. With anchored 10, size delta 100 and pivot 0.5
  // the offsets are -40 and 60; setting the minimum to -60 gives offset -20, delta 120 and
  // anchored 0, and the maximum is still 60.
  const Vector2 offset = value - (m_AnchoredPosition - m_SizeDelta * m_Pivot);
  m_SizeDelta -= offset;
  m_AnchoredPosition += offset * (Vector2(1.0f) - m_Pivot);
  Refresh();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  Sync();
  // The mirror case: here the lower corner holds, so the anchored position moves by the pivot's
  // share of the offset.
  const Vector2 offset = value - (m_AnchoredPosition + m_SizeDelta * (Vector2(1.0f) - m_Pivot));
  m_SizeDelta += offset;
  m_AnchoredPosition += offset * m_Pivot;
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const int a = static_cast<int>(axis);
  const Vector2 parentSize = ParentRect().size();
  // Takes off what the anchors already contribute: for size 150 in a parent 200 wide with anchors
  // 0 and 0.5, the delta is 50.
  m_SizeDelta[a] = size - parentSize[a] * (m_AnchorMax[a] - m_AnchorMin[a]);
  Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  m_AnchorMin[axis] = anchor;
  m_AnchorMax[axis] = anchor;
  m_SizeDelta[axis] = size;
  // Both anchors now sit on the chosen edge, so the position is measured from there to the pivot.
  // Right edge, inset 10, size 100 and pivot 0.5 give -60, so the rect spans -110..-10 from that
  // edge. The other axis is untouched.
  m_AnchoredPosition[axis] = end ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
  Refresh();
}

// ---------------------------------------------------------------------------
// [SECTION] Corners

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
          Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // The matrix depends on the local positions of the parents too, so the whole chain is synced
  // before it is read.
  SyncChain();
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (Vector3& c : corners) c = Vector3(m * Vector4(c, 1.0f));
  return corners;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const auto c = GetLocalCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  // The caller's array must have room for four corners, in the order of GetLocalCorners.
  const auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

}  // namespace Engine::UI
