#pragma once
// The console's publishing regions.

namespace Qzt::PS4 {

enum class ERegion { SIEA = 0, SIEE = 1, SIEJA = 2, Regionless = 3 };

}  // namespace Qzt::PS4
