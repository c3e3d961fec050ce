#pragma once
// How strongly a device rumbles: the soft and the hard preset.

namespace Vesko {

enum class ERumbleMode { Soft = 0, Hard = 1 };

}  // namespace Vesko
