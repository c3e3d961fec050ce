#pragma once
// An input provider for a press that comes from outside the device: one
// press at a screen position, reported as a touch and as the left mouse
// button, with every other query answered by the device's real input. What
// feeds SetInput and Release is up to its owner.
//
// A release is reported for one frame: LateUpdate (which the debug input
// module calls after each pass) ends it, and so does the next SetInput, so
// a new press is a press, not a press and a release at once.

#include "engine/ui/events/BaseInput.h"

namespace Qzt::Debugging::Remote {

class WebSocketInput : public Engine::UI::BaseInput {
public:
  // Logs "SETTING INPUT TO (x, y)" on the engine log and holds the press.
  void SetInput(Engine::Vector2 position);
  void Release();
  // The end of a frame that reported the release.
  void LateUpdate();

  bool IsDown() const { return m_Down; }
  bool IsReleased() const { return m_Released; }

  bool GetMouseButton(int button) const override { return m_Down && button == 0; }
  Engine::Vector2 mousePosition() const override { return m_Position; }
  int touchCount() const override { return m_Down || m_Released ? 1 : 0; }
  bool GetMouseButtonDown(int /*button*/) const override { return m_Down; }
  bool GetMouseButtonUp(int /*button*/) const override { return m_Released; }
  Engine::UI::Touch GetTouch(int index) const override;

private:
  bool m_Down = false;
  Engine::Vector2 m_Position{0.0f};
  bool m_Released = false;
};

}  // namespace Qzt::Debugging::Remote
