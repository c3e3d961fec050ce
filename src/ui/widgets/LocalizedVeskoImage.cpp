/*
 * Picks one of two sprites by the application title in use. SetSprites and SetImage only store
 * their values, so a change after Awake shows only once Apply is called again.
 */
#include "ui/widgets/LocalizedVeskoImage.h"

#include "engine/ui/core/Image.h"
#include "game/utils/UTexts.h"

namespace Vesko::UI {

void LocalizedVeskoImage::SetSprites(std::shared_ptr<Engine::Sprite> northAmerica,
                                     std::shared_ptr<Engine::Sprite> restOfTheWorld) {
  m_NorthAmericaSprite = std::move(northAmerica);
  m_RestOfTheWorldSprite = std::move(restOfTheWorld);
}

void LocalizedVeskoImage::SetImage(Engine::UI::Image* image) { m_Image = image; }

void LocalizedVeskoImage::Apply() {
  Engine::UI::Image* image = m_Image.get();
  if (image == nullptr) return;
  image->SetSprite(U::UseRegularAppTitle() ? m_NorthAmericaSprite : m_RestOfTheWorldSprite);
}

}  // namespace Vesko::UI
