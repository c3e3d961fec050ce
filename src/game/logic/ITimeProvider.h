#pragma once
// The match clock. This is the seam the match logic fills with its time providers.

namespace Vesko::Logic {

class ITimeProvider {
public:
  virtual ~ITimeProvider() = default;
  // Seconds; stamps actions.
  virtual double GetTime() const = 0;
  // Seconds since the last frame; drives per-frame timers.
  virtual float GetDeltaTime() const = 0;
};

}  // namespace Vesko::Logic
