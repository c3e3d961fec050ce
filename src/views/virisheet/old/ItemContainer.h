#pragma once
// A category header of the older viri sheet: the category's name and, for
// "Suspects", "Weapons" and "Locations", its picture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View {

class ItemContainer : public Engine::Cloneable<ItemContainer> {
public:
  // Any other name leaves the picture as it is.
  void Init(const std::string& categoryName);

  std::string_view className() const override { return "ItemContainer"; }

  Engine::Ref<Engine::UI::Image> m_CategoryRepresentation;
  Engine::Ref<Engine::UI::TextLabel> m_CategoryName;
  std::shared_ptr<Engine::Sprite> m_Suspects, m_Weapons, m_Locations;
};

}  // namespace Vesko::View
