#pragma once
// What one viri-sheet style sets: the sheet's sidebar width, floating button
// size and content margin, its background geometry, the category
// header art (suspects, weapons, rooms), the header anchor and label colour
// used when the style has no header template, the floating toolbar's
// background and the colours of highlighted, indicated and edited cells.

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "views/virisheet/ViriSheetBackgroundLayoutParams.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace Engine {
class Sprite;
}

namespace Vesko::View {

class ViriSheetStyleSettings {
public:
  using SpritePtr = std::shared_ptr<Engine::Sprite>;

  const ViriSheetLayout::LayoutParams& StyleLayoutParams() const { return m_StyleLayoutParams; }
  const ViriSheetBackgroundLayoutParams& BackgroundParams() const { return m_BackgroundParams; }
  const SpritePtr& CategoryHeaderSuspects() const { return m_CategoryHeaderSuspects; }
  const SpritePtr& CategoryHeaderWeapons() const { return m_CategoryHeaderWeapons; }
  const SpritePtr& CategoryHeaderRooms() const { return m_CategoryHeaderRooms; }
  float CategoryHeaderAnchorX() const { return m_CategroyHeaderAnchorX; }
  const Engine::Color& CategoryHeaderLabelColour() const { return m_CategoryHeaderLabelColour; }
  const SpritePtr& FloatingToolBarBackgroundImage() const { return m_FloatingToolBarBackgroundImage; }
  const Engine::Color& HighlightCellColour() const { return m_HighlightCellColour; }
  const Engine::Color& IndicatedCellColour() const { return m_IndicatedCellColour; }
  const Engine::Color& ActiveCellOutlineColour() const { return m_ActiveCellOutlineColour; }

  // Suspects, weapons, rooms.
  std::vector<SpritePtr> GetCategoryHeadersInOrder() const {
    return {m_CategoryHeaderSuspects, m_CategoryHeaderWeapons, m_CategoryHeaderRooms};
  }

  // Authored on the style's template; public for the content loader and tests.
  ViriSheetLayout::LayoutParams m_StyleLayoutParams;
  ViriSheetBackgroundLayoutParams m_BackgroundParams;
  SpritePtr m_CategoryHeaderSuspects;
  SpritePtr m_CategoryHeaderWeapons;
  SpritePtr m_CategoryHeaderRooms;
  float m_CategroyHeaderAnchorX = 0.535f;
  Engine::Color m_CategoryHeaderLabelColour{0.0f, 0.0f, 0.0f, 1.0f};
  SpritePtr m_FloatingToolBarBackgroundImage;
  Engine::Color m_HighlightCellColour{1.0f, 229.0f / 255.0f, 158.0f / 255.0f, 75.0f / 255.0f};
  Engine::Color m_IndicatedCellColour{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 100.0f / 255.0f};
  Engine::Color m_ActiveCellOutlineColour{1.0f, 199.0f / 255.0f, 0.0f, 1.0f};
};

}  // namespace Vesko::View
