#pragma once
// Highlighting or clearing a player's viri-sheet column; the viri-sheet views' work gives it its uses.

#include <cstdint>
#include <string>
#include <vector>

namespace Vesko::View {

struct HighlightColumnsArgs {
  std::vector<std::int64_t> CardIds;
  std::string PlayerColumnToHighlight;
  bool NewState = false;
  bool HighlightTargetCell = false;
  float Duration = 0.65f;
};

}  // namespace Vesko::View
