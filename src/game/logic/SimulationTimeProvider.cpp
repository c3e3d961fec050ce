/*
 * Multiplies the frame count afresh on each call, so rounding errors do not add up: 25 frames give
 * 2.5.
 */
#include "game/logic/SimulationTimeProvider.h"

namespace Vesko::Logic {

double SimulationTimeProvider::GetTime() const {
  const float time = static_cast<float>(m_FrameCount) * FRAME_TIME;
  return static_cast<double>(time);
}

}  // namespace Vesko::Logic
