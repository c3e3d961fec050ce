/*
 * Keeps one simulated press as two flags and a position: SetInput starts it, Release turns it into
 * a release that LateUpdate ends, and GetTouch reports either state as touch 0.
 */
#include "diagnostics/debug/remote/WebSocketInput.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace Qzt::Debugging::Remote {

void WebSocketInput::SetInput(Engine::Vector2 position) {
  char text[96];
  std::snprintf(text, sizeof text, "SETTING INPUT TO (%.1f, %.1f)", position.x, position.y);
  Engine::Log::Info(text);
  m_Down = true;
  m_Released = false;
  m_Position = position;
}

void WebSocketInput::Release() {
  // The position is left alone, so the release is reported where the press was.
  m_Down = false;
  m_Released = true;
}

void WebSocketInput::LateUpdate() {
  if (!m_Down) m_Released = false;
}

Engine::UI::Touch WebSocketInput::GetTouch(int index) const {
  if (index == 0 && (m_Down || m_Released)) {
    Engine::UI::Touch touch;
    touch.fingerId = 0;
    touch.position = m_Position;
    touch.phase = m_Down ? Engine::UI::TouchPhase::Began : Engine::UI::TouchPhase::Ended;
    touch.tapCount = 0;
    return touch;
  }
  return BaseInput::GetTouch(index);
}

}  // namespace Qzt::Debugging::Remote
