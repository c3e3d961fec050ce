#pragma once
// One rumble: the speeds of the low- and high-frequency motors (0 to 1) and
// how long they run, in seconds.

namespace Vesko {

struct SRumblePreset {
  float FreqLow = 0.0f;
  float FreqHigh = 0.0f;
  float Duration = 0.0f;
};

}  // namespace Vesko
