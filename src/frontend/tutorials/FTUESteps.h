#pragma once
// The tutorial steps; the tutorials' work fills in the step table and the
// messages on screen.

#include "game/events/payloads/EFTUEStep.h"

namespace Vesko {

class FTUESteps {
public:
  using EFTUESTEP = EFTUEStep;
};

}  // namespace Vesko
