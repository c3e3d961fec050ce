#pragma once
// A player's avatar picture: its sprite and colour, the whole element shown
// or hidden, or only the picture.

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace Vesko::UI {

class PlayerAvatar : public Engine::Cloneable<PlayerAvatar> {
public:
  void SetAvatarImage(Engine::UI::Image* image);
  // Each does nothing without the image.
  void SetAvatarSprite(std::shared_ptr<Engine::Sprite> sprite);
  void SetAvatarColor(const Engine::Color& color);
  // The whole element.
  void SetActive(bool active);
  // The picture's object only.
  void ChangeAvatarVisibility(bool newVisibility);

private:
  Engine::Ref<Engine::UI::Image> m_AvatarImage;
};

}  // namespace Vesko::UI
