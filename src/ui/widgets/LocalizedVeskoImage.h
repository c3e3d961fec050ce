#pragma once
// An image that depends on the market title: when the component is created
// it shows the North American picture under the product title of the en-US
// language code, the other picture everywhere else.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace Vesko::UI {

class LocalizedVeskoImage : public Engine::Cloneable<LocalizedVeskoImage> {
public:
  // Template settings; Apply() shows the right one (done when created).
  void SetSprites(std::shared_ptr<Engine::Sprite> northAmerica, std::shared_ptr<Engine::Sprite> restOfTheWorld);
  void SetImage(Engine::UI::Image* image);
  void Apply();

protected:
  void Awake() override { Apply(); }

private:
  std::shared_ptr<Engine::Sprite> m_NorthAmericaSprite;
  std::shared_ptr<Engine::Sprite> m_RestOfTheWorldSprite;
  Engine::Ref<Engine::UI::Image> m_Image;
};

}  // namespace Vesko::UI
