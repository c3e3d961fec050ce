/*
 * Collects the children a group lays out, turns padding and alignment into start offsets, and
 * writes child positions and sizes. CalculateLayoutInputHorizontal has to run first in a pass,
 * because it refills m_RectChildren; subclasses then store their totals per axis with
 * SetLayoutInputForAxis and place children with the SetChildAlongAxis helpers. Changes to
 * properties, children or a root group's size end in SetDirty, which queues a rebuild at once or,
 * while layout is running, in the next frame.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

// Copies the settings only. Collected children, tracker, totals and the pending flag start fresh,
// since they describe the layout of the source object.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other), m_Padding(other.m_Padding), m_ChildAlignment(other.m_ChildAlignment) {}

void LayoutGroup::SetPadding(const RectOffset& padding) { SetProperty(m_Padding, padding); }
void LayoutGroup::SetChildAlignment(TextAnchor alignment) { SetProperty(m_ChildAlignment, alignment); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> result;
  for (const Ref<RectTransform>& r : m_RectChildren) {
    // A ref that yields null is skipped, so the result can be shorter than m_RectChildren.
    if (RectTransform* t = r.get()) result.push_back(t);
  }
  return result;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  m_RectChildren.clear();
  SceneObject* owner = sceneObject();
  if (owner != nullptr) {
    for (SceneObject* child : owner->children()) {
      if (child->IsDestroyed() || !child->activeInHierarchy()) continue;
      auto* rect = dynamic_cast<RectTransform*>(child->transform());
      if (rect == nullptr) continue;
      bool ignored = false;
      for (Component* c : child->components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        // A disabled ignorer has no say.
        if (ignorer != nullptr && !c->IsDestroyed() && c->isActiveAndEnabled() && ignorer->ignoreLayout()) {
          ignored = true;
          break;
        }
      }
      if (!ignored) m_RectChildren.emplace_back(rect);
    }
  }
  // The records of the previous pass are dropped here, before the set calls record the current
  // children, so a child that has left the group is not carried over.
  m_Tracker.Clear();
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float requiredSpace =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  RectTransform* rect = rectTransform();
  const float availableSpace = rect ? rect->rect().size()[axis] : 0.0f;
  // With a width of 200, padding of 10 on each side and content of 100, the surplus is 200 - 120 =
  // 80, and UpperCenter starts at 10 + 80 * 0.5 = 50. Content that does not fit makes the surplus
  // negative, which moves a centred or right-aligned start back.
  const float surplusSpace = availableSpace - requiredSpace;
  return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Relies on TextAnchor numbering its values row by row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
  // across and 5 / 3 = 1 gives 0.5 down.
  const int a = static_cast<int>(m_ChildAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  m_TotalMinSize[axis] = totalMin;
  m_TotalPreferredSize[axis] = totalPreferred;
  m_TotalFlexibleSize[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
  SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
  SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (rect == nullptr) return;
  m_Tracker.Add(this, rect,
                DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                                : DrivenTransformProperties::AnchoredPositionY));
  // Anchored to the top-left corner, so positions count from there.
  rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  Vector2 anchored = rect->anchoredPosition();
  const float size = rect->sizeDelta()[axis];
  // pos is the child's left or top edge while anchoredPosition locates its pivot, so the pivot's
  // share of the size is added. Downwards is negative on y: pos 10, size 40 and pivot 0.5 give -10
  // - 20 = -30.
  anchored[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                             : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) {
  if (rect == nullptr) return;
  m_Tracker.Add(this, rect,
                DrivenTransformProperties::Anchors |
                    (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                               : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
  // Anchors are set before the size: with both on one point there is no stretching, so sizeDelta
  // is the child's own size whatever the parent measures.
  rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  Vector2 sizeDelta = rect->sizeDelta();
  sizeDelta[axis] = size;
  rect->SetSizeDelta(sizeDelta);
  // The unscaled size stays in sizeDelta; the scaled one takes the space.
  Vector2 anchored = rect->anchoredPosition();
  anchored[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                             : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

bool LayoutGroup::isRootLayoutGroup() const {
  SceneObject* owner = sceneObject();
  SceneObject* parent = owner ? owner->parent() : nullptr;
  if (parent == nullptr) return true;
  for (Component* c : parent->components()) {
    // Groups on the parent count here whether they are enabled or not.
    if (!c->IsDestroyed() && dynamic_cast<ILayoutGroup*>(c) != nullptr) return false;
  }
  return true;
}

void LayoutGroup::OnEnable() {
  UIBehaviour::OnEnable();
  LayoutRebuilder::Install();
  // A deferred dirtying stopped by deactivation is made up for here.
  m_DirtyNextFrame = false;
  SetDirty();
}

void LayoutGroup::OnDisable() {
  m_Tracker.Clear();
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
  UIBehaviour::OnDisable();
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  UIBehaviour::OnRectTransformDimensionsChange();
  // A nested group is resized by its parent's group, whose pass goes on to lay it out, so only a
  // root reacts to its own size.
  if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::SetDirty() {
  if (!IsActive()) return;
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    return;
  }
  // A change made by another element's layout: lay out again next frame.
  if (m_DirtyNextFrame) return;
  // The flag folds several changes made during one pass into a single waiting routine.
  m_DirtyNextFrame = true;
  // The ref is passed as a parameter, not captured: parameters are kept in the coroutine frame,
  // whereas the lambda object is gone by the time the routine resumes. If the group no longer
  // exists then, get() yields null and nothing happens.
  StartRoutine([](Ref<LayoutGroup> self) -> Routine {
    co_await NextFrame{};
    if (LayoutGroup* g = self.get()) {
      g->m_DirtyNextFrame = false;
      g->SetDirty();
    }
  }(Ref<LayoutGroup>(this)));
}

}  // namespace Engine::UI
