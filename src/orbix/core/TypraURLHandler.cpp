/*
 * Awake finds the label and a camera for hit testing; a click then goes through LinkAt, and a
 * non-empty id is passed to the callback. Clicks beside a link, or on one with an empty id, are
 * ignored.
 */
#include "orbix/core/TypraURLHandler.h"

#include "engine/render/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextInfo.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextUtilities.h"

namespace Qzt::Hub::Utils {

void TypraURLHandler::Awake() {
  m_Text = GetComponent<Engine::UI::TextLabel>();
  if (m_Camera) return;
  Engine::UI::Canvas* canvas = GetComponentInParent<Engine::UI::Canvas>();
  // A nested canvas takes its render mode from the root, so the root is the one to ask.
  if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
  // An overlay canvas is drawn straight to the screen, so its camera stays null.
  if (canvas == nullptr || canvas->renderMode() != Engine::UI::RenderMode::ScreenSpaceOverlay)
    m_Camera = Engine::Camera::main();
}

std::string TypraURLHandler::LinkAt(const Engine::Vector2& screenPoint) const {
  if (!m_Text) return {};
  const int index = Engine::UI::TextUtilities::FindIntersectingLink(*m_Text, screenPoint, m_Camera.get());
  if (index < 0 || index >= m_Text->textInfo().linkCount()) return {};
  return m_Text->textInfo().links[static_cast<std::size_t>(index)].id;
}

void TypraURLHandler::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  const std::string id = LinkAt(eventData.position);
  if (!id.empty() && m_OnURLClicked) m_OnURLClicked(id);
}

}  // namespace Qzt::Hub::Utils
