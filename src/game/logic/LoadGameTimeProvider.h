#pragma once
// A clock that continues from a saved match time: it reads loadGameTime at
// construction (and again after Reset) and runs on with the engine's time.

#include "game/logic/ITimeProvider.h"

namespace Vesko::Logic {

class LoadGameTimeProvider : public ITimeProvider {
public:
  explicit LoadGameTimeProvider(double loadGameTime);

  double GetTime() const override;
  float GetDeltaTime() const override;
  // Restarts the clock at the load time.
  void Reset();

private:
  double m_LoadGameTime;
  double m_LoadGameTimeOffset = 0.0;
};

}  // namespace Vesko::Logic
