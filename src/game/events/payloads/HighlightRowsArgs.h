#pragma once
// Highlighting or clearing viri-sheet rows; the viri-sheet views' work gives it its uses.

#include <cstdint>
#include <optional>
#include <vector>

namespace Vesko::View {

struct HighlightRowsArgs {
  std::vector<std::int64_t> CardsToHighlight;
  std::optional<std::vector<std::int64_t>> CardsToClearHighlight;
  bool NewState = false;
  float Duration = 0.65f;
};

}  // namespace Vesko::View
