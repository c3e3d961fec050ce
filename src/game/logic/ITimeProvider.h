#pragma once
// The match clock. Its time stamps actions when they originate (so every
// device of a room should share one time line) and its frame length drives
// the per-frame timers of seat states.

namespace Vesko::Logic {

class ITimeProvider {
public:
  virtual ~ITimeProvider() = default;
  // Seconds.
  virtual double GetTime() const = 0;
  // Seconds since the previous frame.
  virtual float GetDeltaTime() const = 0;
};

}  // namespace Vesko::Logic
