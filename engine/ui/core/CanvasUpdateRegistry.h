#pragma once
// CanvasUpdateRegistry: the elements that must rebuild before canvases
// draw. Each frame (and on Canvas::ForceUpdateCanvases) the layout queue
// runs in order of depth (parents first) through Prelayout, Layout and
// PostLayout, then the graphic queue through PreRender and LatePreRender;
// then every element gets LayoutComplete / GraphicUpdateComplete. An
// element registered again while queued is kept once; one registered
// while its queue runs waits for the next update (with a logged warning
// when it is the running one: a rebuild that dirties itself).

#include <functional>

namespace Engine {
class Transform;
}

namespace Engine::UI {

class RectTransform;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4, MaxUpdateValue = 5 };

class ICanvasElement {
public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate executing) = 0;
  // The element's transform (its depth orders the layout queue).
  virtual Transform* elementTransform() const = 0;
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}
  // True once the element must not be called any more (destroyed).
  virtual bool IsDestroyedElement() const = 0;
};

class CanvasUpdateRegistry {
public:
  // False when already queued (or refused while its queue runs).
  static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
  static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
  // Call from a destructor or OnDisable of anything registered.
  static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
  static void DisableCanvasElementForRebuild(ICanvasElement* element) { UnRegisterCanvasElementForRebuild(element); }

  static bool IsRebuildingLayout();
  static bool IsRebuildingGraphics();
  static bool IsQueuedForLayout(const ICanvasElement* element);
  static bool IsQueuedForGraphics(const ICanvasElement* element);

  // Runs both queues (Canvas::ForceUpdateCanvases calls it).
  static void PerformUpdate();

  // Where Graphic::SetLayoutDirty and friends send the element whose
  // layout must be recomputed; the layout system installs itself here
  // (with nothing installed there is no layout to redo).
  using LayoutDirtyHandler = std::function<void(RectTransform*)>;
  static void SetLayoutDirtyHandler(LayoutDirtyHandler handler);
  static void MarkLayoutForRebuild(RectTransform* rect);

  static void ResetForTests();
};

}  // namespace Engine::UI
