#pragma once
// ILayoutElement: the sizes an element asks of the layout system. A value
// below zero means "no opinion" (except layoutPriority). The layout system
// calls CalculateLayoutInputHorizontal before it reads the widths and
// CalculateLayoutInputVertical before the heights; the element of the
// highest layoutPriority on an object with an opinion wins.

namespace Engine::UI {

class ILayoutElement {
public:
  virtual ~ILayoutElement() = default;

  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

}  // namespace Engine::UI
