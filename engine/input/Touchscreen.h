#pragma once
// A touchscreen with up to ten fingers. Each new finger gets a touch id
// (1, 2, ...) and a slot; per frame a touch reads Began, then Moved or
// Stationary, then Ended (or Canceled) for one frame before its slot frees.
// A touch that begins and ends between two frames still reads Began in one
// frame and Ended in the next.
//
// Controls: "position", "delta", "press" and "primaryTouch/..." follow the
// primary touch (the first finger down while no other was); "touch0" to
// "touch9" each have "position", "delta", "press".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputDevice.h"

namespace Engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

struct TouchState {
  int touchId = 0;
  glm::vec2 position{0, 0};       // pixels from the bottom-left corner
  glm::vec2 delta{0, 0};          // since the previous frame
  glm::vec2 startPosition{0, 0};
  float pressure = 0;
  TouchPhase phase = TouchPhase::None;
  double startTime = 0;           // realtime of Began
  bool isInProgress() const {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
  }
};

class Touchscreen : public InputDevice {
public:
  static constexpr int kMaxTouches = 10;

  explicit Touchscreen(std::string displayName = "Touchscreen");
  static Touchscreen* current();

  // --- injection; finger is the back-end's own id ---
  // A finger beyond the tenth is ignored.
  void BeginTouch(std::int64_t finger, glm::vec2 position, float pressure = 1.0f);
  void MoveTouch(std::int64_t finger, glm::vec2 position, float pressure = 1.0f);
  void EndTouch(std::int64_t finger, glm::vec2 position, bool canceled = false);

  // --- this frame ---
  // Touches in progress or ended this frame, in slot order.
  std::vector<TouchState> touches() const;
  int touchCount() const;
  // Phase None when there is no primary touch.
  const TouchState& primaryTouch() const;
  const TouchState& slot(int index) const;

  void Publish() override;
  void ResetState() override;

private:
  struct Live {
    bool active = false;   // the finger is down
    bool began = false;    // not yet published
    bool ended = false;    // not yet published
    bool canceled = false;
    std::int64_t finger = 0;
    int touchId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 startPosition{0, 0};
    float pressure = 0;
  };
  int FindLive(std::int64_t finger) const;
  InputControlValue PressOf(int slot) const;
  void AddTouchControls(InputControl& parent, int slot);  // slot -1: the primary touch

  std::array<Live, kMaxTouches> m_Live{};
  std::array<TouchState, kMaxTouches> m_Touches{};
  int m_LivePrimary = -1;
  int m_Primary = -1;
  int m_NextTouchId = 1;
};

}  // namespace Engine
