/*
 * Collects the canvas elements that asked for a rebuild and runs them in one pass, layout before
 * graphics. Registering appends to one of two queues held in a single process-wide state.
 * PerformUpdate swaps each queue out before running it, so requests made meanwhile land in a fresh
 * list. Unregistering during a pass only marks the element; the marks are checked before each
 * callback and swept at the end. The state is not locked, so calls belong on one thread.
 */
#include "engine/ui/core/CanvasUpdateRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Engine::UI {

namespace {

struct Queue {
  std::vector<ICanvasElement*> elements;
  bool running = false;
  ICanvasElement* current = nullptr;

  bool Contains(const ICanvasElement* e) const {
    return std::find(elements.begin(), elements.end(), e) != elements.end();
  }
};

struct RegistryState {
  Queue layout;
  Queue graphics;
  // Elements unregistered while a queue runs: skipped, not erased under it.
  std::vector<ICanvasElement*> removed;
  CanvasUpdateRegistry::LayoutDirtyHandler layoutDirty;
  bool performing = false;
};

RegistryState& R() {
  static RegistryState state;
  return state;
}

bool Removed(const ICanvasElement* e) {
  const auto& removed = R().removed;
  return std::find(removed.begin(), removed.end(), e) != removed.end();
}

bool Register(Queue& q, ICanvasElement* element, bool warn, const char* what) {
  if (element == nullptr) return false;
  if (q.running) {
    // A rebuild that dirties its own element would loop; others wait for
    // the next update.
    if (warn && q.current == element) {
      Log::Warning(std::string("Trying to add an element for ") + what +
                   " rebuild while it is being rebuilt; it waits for the next update");
    }
    if (q.current == element) return false;
  }
  if (q.Contains(element)) return false;
  // An element unregistered earlier in this pass and queued anew here is live again. Were its mark
  // kept, the sweep at the end of PerformUpdate would drop the entry pushed below.
  std::erase(R().removed, element);
  q.elements.push_back(element);
  return true;
}

// Counts the transform itself and its ancestors: a root gives 1, its child 2, and an element
// without a transform 0.
int Depth(ICanvasElement* e) {
  int depth = 0;
  for (Transform* t = e->elementTransform(); t != nullptr; t = t->parent()) ++depth;
  return depth;
}

// The order of the tests matters: a destructor that ran during the pass has left its pointer in
// the removed list, so that lookup, which compares addresses only, must come before the virtual
// call on the element.
bool Valid(ICanvasElement* e) { return e != nullptr && !Removed(e) && !e->IsDestroyedElement(); }

}  // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  return Register(R().layout, element, true, "layout");
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
  return Register(R().layout, element, false, "layout");
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  return Register(R().graphics, element, true, "graphic");
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
  return Register(R().graphics, element, false, "graphic");
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
  if (element == nullptr) return;
  RegistryState& r = R();
  if (r.performing) {
    if (!Removed(element)) r.removed.push_back(element);
    return;
  }
  std::erase(r.layout.elements, element);
  std::erase(r.graphics.elements, element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return R().layout.running; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return R().graphics.running; }
bool CanvasUpdateRegistry::IsQueuedForLayout(const ICanvasElement* element) {
  // While a queue runs its elements have been swapped out, so an element being rebuilt reports
  // false unless it was registered again.
  return R().layout.Contains(element) && !Removed(element);
}
bool CanvasUpdateRegistry::IsQueuedForGraphics(const ICanvasElement* element) {
  return R().graphics.Contains(element) && !Removed(element);
}

void CanvasUpdateRegistry::PerformUpdate() {
  RegistryState& r = R();
  // A call from inside a Rebuild or completion callback returns at once, as the outer pass still
  // owns the running lists and the removal marks.
  if (r.performing) return;
  r.performing = true;

  // Layout: parents before children, every stage over the whole queue.
  std::vector<ICanvasElement*> layout;
  layout.swap(r.layout.elements);
  std::erase_if(layout, [](ICanvasElement* e) { return !Valid(e); });
  std::vector<std::pair<int, ICanvasElement*>> ordered;
  ordered.reserve(layout.size());
  for (ICanvasElement* e : layout) ordered.emplace_back(Depth(e), e);
  // Stable, so elements of equal depth keep their registration order: depths 3, 1, 3, 2 run as 1,
  // 2, 3, 3 with the two 3s unswapped.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  r.layout.running = true;
  for (int stage = static_cast<int>(CanvasUpdate::Prelayout); stage <= static_cast<int>(CanvasUpdate::PostLayout);
       ++stage) {
    for (auto& [depth, e] : ordered) {
      if (!Valid(e)) continue;
      r.layout.current = e;
      e->Rebuild(static_cast<CanvasUpdate>(stage));
    }
  }
  r.layout.current = nullptr;
  for (auto& [depth, e] : ordered) {
    if (Valid(e)) e->LayoutComplete();
  }
  r.layout.running = false;

  std::vector<ICanvasElement*> graphics;
  // Taken only after layout has finished, so graphics dirtied by the layout pass are rebuilt in
  // this same update. This queue keeps registration order, without sorting by depth.
  graphics.swap(r.graphics.elements);
  r.graphics.running = true;
  for (int stage = static_cast<int>(CanvasUpdate::PreRender); stage <= static_cast<int>(CanvasUpdate::LatePreRender);
       ++stage) {
    for (ICanvasElement* e : graphics) {
      if (!Valid(e)) continue;
      r.graphics.current = e;
      e->Rebuild(static_cast<CanvasUpdate>(stage));
    }
  }
  r.graphics.current = nullptr;
  for (ICanvasElement* e : graphics) {
    if (Valid(e)) e->GraphicUpdateComplete();
  }
  r.graphics.running = false;

  // What was unregistered meanwhile must not stay queued for next time.
  for (ICanvasElement* e : r.removed) {
    std::erase(r.layout.elements, e);
    std::erase(r.graphics.elements, e);
  }
  r.removed.clear();
  r.performing = false;
}

void CanvasUpdateRegistry::SetLayoutDirtyHandler(LayoutDirtyHandler handler) { R().layoutDirty = std::move(handler); }

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect != nullptr && R().layoutDirty) R().layoutDirty(rect);
}

// Empties the queues and marks but leaves the installed layout handler in place.
void CanvasUpdateRegistry::ResetForTests() {
  RegistryState& r = R();
  r.layout = Queue{};
  r.graphics = Queue{};
  r.removed.clear();
  r.performing = false;
}

}  // namespace Engine::UI
