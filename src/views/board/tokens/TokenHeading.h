#pragma once
// A token on the board faces along one of the four board axes: the yaw it
// would take looking at its facing square is snapped to the nearest quarter
// turn, a half-way yaw going to the next quarter turn clockwise (45 -> 90,
// 135 -> 180, 315 -> 0). Header only: the token view places tokens from the
// presentation steps.

#include <cmath>

namespace Vesko::View {

// The snapped yaw, 0, 90, 180 or 270 degrees, of any yaw in degrees.
inline float SnapTokenYaw(float yawDegrees) {
  if (!std::isfinite(yawDegrees)) return 0.0f;
  float yaw = std::fmod(yawDegrees, 360.0f);
  if (yaw < 0.0f) yaw += 360.0f;
  if (yaw < 45.0f || yaw >= 315.0f) return 0.0f;
  if (yaw < 135.0f) return 90.0f;
  if (yaw < 225.0f) return 180.0f;
  return 270.0f;
}

}  // namespace Vesko::View
