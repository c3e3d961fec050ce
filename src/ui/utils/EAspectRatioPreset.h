#pragma once
// The layout classes of screen shapes (width / height).

namespace Vesko::Utils {

enum class EAspectRatioPreset { None = 0, Standard = 1, WideHD = 2, UltraWide = 3 };

const char* ToString(EAspectRatioPreset preset);

}  // namespace Vesko::Utils
