#pragma once
// LayoutRebuilder: runs the layout of one layout root before canvases draw.
//
// MarkLayoutForRebuild(rect) walks up from rect while the parents have an
// enabled layout group, and queues that top-most rect (when something there
// controls layout) in the CanvasUpdateRegistry. At the Layout stage the
// root's subtree is laid out: sizes are calculated children first, rects set
// parents first, the horizontal pass before the vertical one (heights may
// depend on widths, as wrapped text does). ForceRebuildLayoutImmediate does
// the same at once, for code that needs the sizes in the same frame.
//
// Installing the layout system (done by every layout component when it is
// enabled) routes Graphic::SetLayoutDirty here.

#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder : public ICanvasElement {
public:
  explicit LayoutRebuilder(RectTransform* root);

  static void MarkLayoutForRebuild(RectTransform* rect);
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  static void Install();

  // True while this process lays out (horizontal or vertical pass).
  static bool IsPerformingLayout();

  RectTransform* root() const;

  // ICanvasElement
  void Rebuild(CanvasUpdate executing) override;
  Transform* elementTransform() const override;
  bool IsDestroyedElement() const override;

private:
  static void MarkLayoutRootForRebuild(RectTransform* root);

  Ref<RectTransform> m_ToRebuild;
};

}  // namespace Engine::UI
