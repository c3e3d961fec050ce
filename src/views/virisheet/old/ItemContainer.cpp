/*
 * Shows a category name as given and picks the header picture by an exact, case-sensitive match on
 * it.
 */
#include "views/virisheet/old/ItemContainer.h"

#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::View {

void ItemContainer::Init(const std::string& categoryName) {
  // Set before the image check, so a header without an image still gets its name.
  if (Engine::UI::TextLabel* label = m_CategoryName.get()) label->SetText(categoryName);
  Engine::UI::Image* image = m_CategoryRepresentation.get();
  if (image == nullptr) return;
  const std::shared_ptr<Engine::Sprite>* sprite = categoryName == "Suspects"    ? &m_Suspects
                                                  : categoryName == "Weapons"   ? &m_Weapons
                                                  : categoryName == "Locations" ? &m_Locations
                                                                                : nullptr;
  // A category whose sprite was not assigned also keeps the current picture.
  if (sprite != nullptr && *sprite) image->SetSprite(*sprite);
}

}  // namespace Vesko::View
