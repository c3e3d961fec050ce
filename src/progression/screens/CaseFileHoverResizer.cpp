/*
 * Keeps one rectangle as large as the sum of its references. Setup stores the operations and puts
 * a listener on each reference's tracker; a size change there calls Resize, which recomputes
 * everything from m_Operations. m_Listeners holds the ids needed to stop observing a rectangle
 * later. Setup, AddReference and RemoveReference do not resize by themselves: the new size comes
 * with the next observed change or an explicit Resize.
 */
#include "progression/screens/CaseFileHoverResizer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/RectTransformTracker.h"

namespace Vesko::CaseFileScreens {

using Engine::UI::RectTransform;

void CaseFileHoverResizer::Setup(RectTransform* toResize, std::vector<Operation> operations, float offsetX,
                                 float offsetY) {
  m_ToResize = toResize ? toResize : sceneObject()->GetComponent<RectTransform>();
  m_Operations = std::move(operations);
  m_OffsetX = offsetX;
  m_OffsetY = offsetY;
  for (const Operation& operation : m_Operations)
    for (RectTransform* rect : operation.References) _BeginObserving(rect);
}

void CaseFileHoverResizer::_BeginObserving(RectTransform* rect) {
  if (!rect) return;
  // A tracker already on the object is reused, so several observations share one; each still gets
  // its own id.
  auto* tracker = rect->sceneObject()->GetComponent<UI::RectTransformTracker>();
  if (!tracker) tracker = rect->sceneObject()->AddComponent<UI::RectTransformTracker>();
  Engine::Ref<CaseFileHoverResizer> self(this);
  m_Listeners[rect].push_back(tracker->OnDimensionsChanged.Add([self] {
    if (CaseFileHoverResizer* resizer = self.get()) resizer->Resize();
  }));
}

// Undoes one observation, the latest, so a rectangle listed in two operations stays observed after
// one call. The tracker is destroyed only when its last observer is gone, which spares one that
// others still listen to.
void CaseFileHoverResizer::_StopObserving(RectTransform* rect) {
  auto* tracker = rect->sceneObject()->GetComponent<UI::RectTransformTracker>();
  const auto found = m_Listeners.find(rect);
  if (!tracker || found == m_Listeners.end() || found->second.empty()) return;
  tracker->OnDimensionsChanged.Remove(found->second.back());
  found->second.pop_back();
  if (found->second.empty()) m_Listeners.erase(found);
  if (tracker->GetObserverCount() == 0) Engine::Object::DestroyImmediate(tracker);
}

void CaseFileHoverResizer::AddReference(int target, RectTransform* rect) {
  // An operation matches when it has all the bits asked for: Height (1) reaches operations with
  // target 1 or 3, while 3 reaches only those with both.
  for (Operation& operation : m_Operations)
    if ((operation.Target & target) == target) {
      _BeginObserving(rect);
      operation.References.push_back(rect);
    }
}

void CaseFileHoverResizer::RemoveReference(int target, RectTransform* rect) {
  for (Operation& operation : m_Operations)
    if ((operation.Target & target) == target) {
      if (rect) _StopObserving(rect);
      operation.References.erase(std::remove(operation.References.begin(), operation.References.end(), rect),
                                 operation.References.end());
    }
}

void CaseFileHoverResizer::Resize() {
  RectTransform* toResize = m_ToResize.get();
  if (!toResize) return;
  float width = 0.0f, height = 0.0f;
  std::optional<float> widthLimit, heightLimit;
  // The sums run on across operations, so a limit is compared with the total up to and including
  // its own operation, before offsets. A later limit that is exceeded replaces an earlier one in
  // the same dimension.
  for (const Operation& operation : m_Operations) {
    for (const RectTransform* rect : operation.References) {
      if (!rect || !rect->sceneObject()->activeInHierarchy()) continue;
      if (operation.Target & Width) width += rect->rect().width;
      if (operation.Target & Height) height += rect->rect().height;
    }
    if (!operation.ApplyLimit) continue;
    if (operation.Target & Height) {
      if (height > operation.Limit) heightLimit = operation.Limit;
    } else if ((operation.Target & Width) && width > operation.Limit) {
      widthLimit = operation.Limit;
    }
  }
  if (width <= 0.0f) width = toResize->rect().width;
  if (height <= 0.0f) height = toResize->rect().height;
  width += m_OffsetX;
  height += m_OffsetY;
  // Capping after the offsets keeps them from pushing past the limit: widths 300 + 200 with offset
  // 20 and limit 480 make 520, cut to 480.
  if (widthLimit && width > *widthLimit) width = *widthLimit;
  if (heightLimit && height > *heightLimit) height = *heightLimit;
  toResize->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
  toResize->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

RectTransform* CaseFileHoverMinimizer::Pick(const std::vector<RectTransform*>& choices, int target) {
  RectTransform* best = nullptr;
  for (RectTransform* rect : choices) {
    if (!rect) continue;
    const auto size = [target](const RectTransform* r) {
      return target == CaseFileHoverResizer::Height ? r->rect().height : r->rect().width;
    };
    // The strict comparison keeps the earlier of two equals: heights 40, 30, 30 give the second. A
    // target with both bits is compared by width.
    if (!best || size(rect) < size(best)) best = rect;
  }
  return best;
}

// The choice is made once, with the sizes at this moment; later changes resize the frame but do
// not pick again. With no usable rectangle nothing is registered.
void CaseFileHoverMinimizer::Apply(const std::vector<RectTransform*>& choices, int target,
                                   CaseFileHoverResizer& resizer) {
  if (RectTransform* smallest = Pick(choices, target)) resizer.AddReference(target, smallest);
}

}  // namespace Vesko::CaseFileScreens
