#pragma once
// Where an overlay camera goes in a base camera's stack. The render studio
// of the board scene names it RenderStudio::ERenderOrder.

namespace Vesko {

enum class ERenderOrder { RenderFirst = 0, RenderBefore = 1, RenderAfter = 2, RenderLast = 3 };

}  // namespace Vesko
