#pragma once
// The theme list's scroll position mirrored from a companion phone (the
// payload of the theme-selection message).

namespace Vesko {

struct ThemeScrollEvent {
  float NormalizedHorizontal = 0.0f;
};

}  // namespace Vesko
