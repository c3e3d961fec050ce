#include "app/services/VirtualCursorBounds.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "ui/utils/UICanvasUtils.h"

namespace Vesko {

namespace {

Engine::Rect CurrentDefaultBounds() {
  return VirtualCursorBounds::DefaultBoundsFor(Engine::Screen::width(), Engine::Screen::height(),
                                               Utils::UICanvasUtils::ScaleFactor());
}

}  // namespace

// Each copy measures the screen as it is when it is made, as a new one does.
VirtualCursorBounds::VirtualCursorBounds() : m_DefaultBounds(CurrentDefaultBounds()) {}

VirtualCursorBounds::VirtualCursorBounds(const VirtualCursorBounds& other)
    : Cloneable(other),
      m_MapCamera(other.m_MapCamera),
      m_BoundsMeshRenderer(other.m_BoundsMeshRenderer),
      m_Debug(other.m_Debug),
      m_DefaultBounds(CurrentDefaultBounds()) {}

Engine::Rect VirtualCursorBounds::DefaultBoundsFor(int screenWidth, int screenHeight, float uiScale) {
  // The shared factor is always finite and positive; a stray zero would
  // make every bound infinite.
  if (!(uiScale > 0.0f)) uiScale = 1.0f;
  const float width = static_cast<float>(screenWidth) / uiScale;
  const float height = static_cast<float>(screenHeight) / uiScale;
  return Engine::Rect(-width / 2.0f, -height / 2.0f, width, height);
}

void VirtualCursorBounds::Start() { Engine::Object::Destroy(sceneObject()); }

}  // namespace Vesko
