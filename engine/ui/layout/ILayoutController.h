#pragma once
// The controller side of the layout system. A layout rebuild first asks
// every ILayoutElement for its sizes (children before parents, widths then
// heights), then lets every ILayoutController set rects (parents before
// children): self controllers (fitters) size their own rect before the
// other controllers (layout groups) of the same object place its children.

namespace Engine::UI {

class RectTransform;

class ILayoutController {
public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // True for a controller that must not be run when rect is laid out (a
  // scroll rect whose content is its own rect would resize itself forever).
  virtual bool SkipsLayoutOf(const RectTransform* /*rect*/) const { return false; }
};

// Controls the rects of its children; its object is where a rebuild of a
// dirty child starts looking upwards from.
class ILayoutGroup : public ILayoutController {};

// Controls its own rect.
class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave out.
class ILayoutIgnorer {
public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine::UI
