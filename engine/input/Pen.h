#pragma once
// A pen (stylus) as an input device: "tip", "eraser", "barrelFirst",
// "barrelSecond" buttons, "position" (pixels from the bottom-left),
// "delta" (since the previous frame), "pressure" (0..1 while the tip is
// down) and "inRange" (hovering close enough to be tracked). It is what the
// "Pen" control scheme pairs.
//
// SDL 2 reports tablets as a mouse or as touches and has no pen of its
// own, so a pen is added by whatever back-end can tell one apart (a remote
// input provider, a test). Like the gamepad's buttons, a press and a
// release between two frames read as pressed and released in the next one.

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputButtonChannel.h"
#include "engine/input/InputDevice.h"

namespace Engine {

enum class PenButton { Tip, Eraser, BarrelFirst, BarrelSecond, Count };

class Pen : public InputDevice {
public:
  explicit Pen(std::string displayName = "Pen");
  // The one used last (or added last); null when none is connected.
  static Pen* current();

  InputControl& tip() const { return *m_Button[static_cast<int>(PenButton::Tip)]; }
  InputControl& eraser() const { return *m_Button[static_cast<int>(PenButton::Eraser)]; }
  InputControl& firstBarrelButton() const { return *m_Button[static_cast<int>(PenButton::BarrelFirst)]; }
  InputControl& secondBarrelButton() const { return *m_Button[static_cast<int>(PenButton::BarrelSecond)]; }
  InputControl& position() const { return *m_Position; }
  InputControl& delta() const { return *m_Delta; }
  InputControl& pressure() const { return *m_Pressure; }
  InputControl& inRange() const { return *m_InRange; }

  // --- injection (the back-end) ---
  // Non-finite positions are ignored.
  void SetPosition(glm::vec2 position);
  void SetButton(PenButton button, bool down);
  // The tip with its pressure (clamped to 0..1; 0 with the tip up).
  void SetTip(bool down, float pressure = 1.0f);
  // Leaving range lets every button go.
  void SetInRange(bool inRange);

  void MakeCurrent() override;
  void Publish() override;
  void ResetState() override;

private:
  std::array<InputButtonChannel, static_cast<int>(PenButton::Count)> m_Buttons{};
  glm::vec2 m_LivePosition{0, 0}, m_PositionValue{0, 0}, m_PreviousPosition{0, 0};
  bool m_HasPosition = false;
  float m_LivePressure = 0, m_PressureValue = 0;
  bool m_LiveInRange = false, m_InRangeValue = false;

  InputControl* m_Button[static_cast<int>(PenButton::Count)] = {};
  InputControl* m_Position = nullptr;
  InputControl* m_Delta = nullptr;
  InputControl* m_Pressure = nullptr;
  InputControl* m_InRange = nullptr;
};

}  // namespace Engine
