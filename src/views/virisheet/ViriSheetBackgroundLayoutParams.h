#pragma once
// The geometry of a viri-sheet style's background, in the style's own
// layout units: the art's size, the margin around it, the stroke's padding
// and the content's padding (each a margin per side).

#include "engine/math/MathTypes.h"
#include "game/utils/RectOffsetF.h"

namespace Vesko::View {

struct ViriSheetBackgroundLayoutParams {
  Engine::Vector2 BackgroundSize{1680.0f, 4468.0f};
  Utils::RectOffsetF BackgroundMargin{75.0f, 75.0f, 75.0f, 75.0f};
  Utils::RectOffsetF StrokePadding{90.0f, 90.0f, 90.0f, 90.0f};
  Utils::RectOffsetF ContentPadding{100.0f, 100.0f, 100.0f, 100.0f};

  // The background less the part of the content padding beyond the margin.
  Engine::Vector2 GetContentSize() const {
    const Utils::RectOffsetF d = ContentPadding - BackgroundMargin;
    return {BackgroundSize.x - d.left() - d.right(), BackgroundSize.y - d.top() - d.bottom()};
  }
  // The background with its margins on both sides.
  Engine::Vector2 GetFullSize() const {
    return {BackgroundSize.x + BackgroundMargin.left() + BackgroundMargin.right(),
            BackgroundSize.y + BackgroundMargin.top() + BackgroundMargin.bottom()};
  }
};

}  // namespace Vesko::View
