#pragma once
// The viri sheet's display modes; the viri-sheet views' work adds the rest.

namespace Vesko::View {

enum class EViriSheetMode { None = -1, Hide = 0, Edit = 1, Overview = 2, Compare = 3 };

}  // namespace Vesko::View
