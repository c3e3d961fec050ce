#pragma once
// The clock of matches on this device alone: the engine's scaled time since
// start-up.

#include "game/logic/ITimeProvider.h"

namespace Vesko::Logic {

class LocalTimeProvider : public ITimeProvider {
public:
  double GetTime() const override;
  float GetDeltaTime() const override;
};

}  // namespace Vesko::Logic
