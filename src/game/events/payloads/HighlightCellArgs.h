#pragma once
// Highlighting or clearing one viri-sheet cell; the viri-sheet views' work gives it its uses.

#include <cstdint>
#include <string>

namespace Vesko::View {

struct HighlightCellArgs {
  std::int64_t CardId = 0;
  std::string PlayerColumnToHighlight;
  bool NewState = false;
  float Duration = 0.25f;
  bool Contour = true;
};

}  // namespace Vesko::View
