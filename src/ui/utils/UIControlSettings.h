#pragma once
// The feel shared by the game's buttons, hover cursor and scroll views: the
// hover cursor's tween and picture, the hover sound, tab pictures, the
// highlighted and pressed scales and the scroll speed. One instance is set
// in the scene and published by the front-end controller (Published(),
// which the controls read when they are created).

#include <memory>

#include "engine/math/MathTypes.h"
#include "game/utils/EButtonSound.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class RectTransform;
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

  // Tweens the target's size to hoverTargetSizeDelta over
  // HoverCursorTweenDuration, easing out circularly; gives the tween's id.
  int CreateHoverTween(Engine::UI::RectTransform* target, Engine::Vector2 hoverTargetSizeDelta) const;

  // The instance the front-end controller published; null before (and in
  // tests that publish none).
  static std::shared_ptr<UIControlSettings>& Published();
};

}  // namespace Vesko
