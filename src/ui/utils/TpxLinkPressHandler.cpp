#include "ui/utils/TpxLinkPressHandler.h"

#include "engine/render/Camera.h"

namespace Vesko {

void TpxLinkPressHandler::OnPointerClick(const Engine::Vector2& screenPosition) {
  // Without a camera the label cannot map the point onto its text.
  Engine::Camera* camera = m_Camera.get();
  if (camera == nullptr) return;
  ILinkRegionText* label = m_TyprexUGUI.get();
  if (label == nullptr) return;
  const int linkIndex = label->FindIntersectingLink(screenPosition, *camera);
  if (linkIndex < 0 || OnLinkPressed.Empty()) return;
  OnLinkPressed.Invoke(linkIndex);
}

}  // namespace Vesko
