#pragma once
// The clock of headless matches (simulation, generator): a fixed 0.1 s per
// simulated frame, in single precision like the rest of the computer
// players' arithmetic, so a seeded run gives the same stamps everywhere.

#include "game/logic/ITimeProvider.h"

namespace Vesko::Logic {

class SimulationTimeProvider : public ITimeProvider {
public:
  static constexpr float FRAME_TIME = 0.1f;

  // frame count x 0.1, computed as a float and widened.
  double GetTime() const override;
  float GetDeltaTime() const override { return FRAME_TIME; }
  // One simulated frame has passed; called after each logic update.
  void Update() { ++m_FrameCount; }
  int FrameCount() const { return m_FrameCount; }

private:
  int m_FrameCount = 0;
};

}  // namespace Vesko::Logic
