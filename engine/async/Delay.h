#pragma once
// A task that completes after a number of realtime seconds (the clock that
// Time::realtimeSinceStartup reads), on the main thread during Pump. A
// canceled token cancels it at once.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Engine {

Task<void> Delay(double seconds, CancellationToken token = {});

}  // namespace Engine
