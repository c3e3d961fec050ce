/*
 * Relays the screen controller's match value and change event, looking the controller up on each
 * call because it may be destroyed first.
 */
#include "app/host/AppCanvasMatchSource.h"

#include "app/settings/ScreenController.h"

namespace Vesko {

AppCanvasMatchSource::AppCanvasMatchSource(ScreenController* screen) : m_Screen(screen) {}

float AppCanvasMatchSource::CanvasMatchValue() const {
  const ScreenController* screen = m_Screen.get();
  return screen ? screen->CanvasScalerScreenMatchValue() : 0.0f;
}

// Returns 0 when the controller is gone; onChange is then discarded and never runs.
std::uint64_t AppCanvasMatchSource::Subscribe(std::function<void(float)> onChange) {
  ScreenController* screen = m_Screen.get();
  return screen ? screen->CanvasScalerScreenMatchModeValueChangedEvent.Add(std::move(onChange)) : 0;
}

void AppCanvasMatchSource::Unsubscribe(std::uint64_t id) {
  if (ScreenController* screen = m_Screen.get()) screen->CanvasScalerScreenMatchModeValueChangedEvent.Remove(id);
}

}  // namespace Vesko
