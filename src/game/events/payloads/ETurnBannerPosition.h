#pragma once
// Where the turn-status banner shows.

namespace Vesko::View {

enum class ETurnBannerPosition { Bottom = 0, Middle = 1, Top = 2, MiddleTop = 3 };

}  // namespace Vesko::View
