#pragma once
// Which screen edge the vignette darkens.

namespace Vesko::View {

enum class EVignetteEdge { None = 0, Top = 1, Bottom = 2 };

}  // namespace Vesko::View
