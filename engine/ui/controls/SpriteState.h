#pragma once
// The sprites of a selectable's states, for the sprite-swap transition (the
// normal state shows the image's own sprite).

#include <memory>

namespace Engine {
class Sprite;
}

namespace Engine::UI {

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;

  friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

}  // namespace Engine::UI
