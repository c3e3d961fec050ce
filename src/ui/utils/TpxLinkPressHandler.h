#pragma once
// Turns a press on a link inside a rich text into an event carrying the
// link's index, so that a label can hold several links (terms of service,
// privacy policy, ...) and each one opens its own page.

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
}

namespace Vesko {

// What the handler needs of a rich-text label: which of its links lies at a
// screen point when the label is seen through a camera.
class ILinkRegionText {
public:
  virtual ~ILinkRegionText() = default;
  // The link's index, or -1 when the point is on no link.
  virtual int FindIntersectingLink(const Engine::Vector2& screenPosition, const Engine::Camera& camera) const = 0;
};

class TpxLinkPressHandler : public Engine::Cloneable<TpxLinkPressHandler> {
public:
  void Init(Engine::Camera* camera) { m_Camera = camera; }

  void SetLabel(ILinkRegionText* label) { m_TyprexUGUI = label; }
  ILinkRegionText* label() const { return m_TyprexUGUI.get(); }
  Engine::Camera* camera() const { return m_Camera.get(); }

  // A click at a screen position, from the pointer input of the interface.
  void OnPointerClick(const Engine::Vector2& screenPosition);

  // The pressed link's index.
  Engine::Event<int> OnLinkPressed;

  TpxLinkPressHandler() = default;
  // A copy starts without listeners: they belong to the original's owners.
  TpxLinkPressHandler(const TpxLinkPressHandler& other)
      : Cloneable(other), m_TyprexUGUI(other.m_TyprexUGUI), m_Camera(other.m_Camera) {}

private:
  Engine::Ref<ILinkRegionText> m_TyprexUGUI;
  Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Vesko
