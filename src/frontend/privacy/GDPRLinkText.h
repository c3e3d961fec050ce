#pragma once
// The links of a legal label ("I accept the terms of use"): sits on the
// label's object, finds which of the label's links a screen point is on and
// hands each click on the label to the object's link press handler.

// The press handler holds its camera by reference: the type must be known.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventInterfaces.h"
#include "ui/utils/TpxLinkPressHandler.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko {

class GDPRLinkText : public Engine::Cloneable<GDPRLinkText>,
                     public ILinkRegionText,
                     public Engine::UI::IPointerClickHandler {
public:
  int FindIntersectingLink(const Engine::Vector2& screenPosition, const Engine::Camera& camera) const override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Vesko
