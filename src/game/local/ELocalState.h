#pragma once
// The notes system's states by index; 0 names none (no state active).

namespace Vesko {

enum class ELocalState : int { Idle = 1, ViriSheet = 2, NumStates = 3 };

}  // namespace Vesko
