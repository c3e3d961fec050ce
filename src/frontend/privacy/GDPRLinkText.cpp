/*
 * Links a label to its press handler: one method maps a screen point to a link index, the other
 * forwards clicks. Both look up their partner component when called.
 */
#include "frontend/privacy/GDPRLinkText.h"

#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextUtilities.h"

namespace Vesko {

int GDPRLinkText::FindIntersectingLink(const Engine::Vector2& screenPosition, const Engine::Camera& camera) const {
  const auto* label = GetComponent<Engine::UI::TextLabel>();
  // Without a label the result is -1, a negative index that the privacy popup's link callbacks
  // ignore.
  if (!label) return -1;
  // An overlay canvas measures in screen pixels: no camera takes part.
  const Engine::UI::Canvas* canvas = label->canvas();
  // A label without a canvas has no root and counts as overlay.
  const Engine::UI::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const bool overlay = !root || root->renderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay;
  return Engine::UI::TextUtilities::FindIntersectingLink(*label, screenPosition, overlay ? nullptr : &camera);
}

void GDPRLinkText::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  if (auto* handler = GetComponent<TpxLinkPressHandler>()) handler->OnPointerClick(eventData.position);
}

}  // namespace Vesko
