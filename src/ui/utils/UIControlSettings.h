#pragma once
// The feel shared by the game's buttons, hover cursor and scroll views: the
// hover cursor's tween and picture, the hover sound, tab pictures, the
// highlighted and pressed scales and the scroll speed. One instance is set
// in the scene and published by the front-end controller.

#include <memory>

#include "engine/math/MathTypes.h"
#include "game/utils/EButtonSound.h"

namespace Engine {
class Sprite;
}

namespace Vesko {

struct UIControlSettings {
  bool EnableHoverCursorTween = true;
  Engine::Vector2 HoverCursorStartSizeDelta{50.0f, 70.0f};
  float HoverCursorTweenDuration = 0.25f;
  std::shared_ptr<Engine::Sprite> HoverTexture;
  EButtonSound HoverSfx = EButtonSound::ButtonHover;
  std::shared_ptr<Engine::Sprite> SelectedTabSprite;
  std::shared_ptr<Engine::Sprite> NonSelectedTabSprite;
  float HighlightScale = 1.0f;
  float PressedScale = 0.95f;
  float ScrollSensitivity = 15.0f;
};

}  // namespace Vesko
