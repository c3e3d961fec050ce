#pragma once
// The scene component each viri-sheet cosmetic provides on its style
// template: the style's root and its three layers (behind the grid, between,
// in front), the optional outline around the sheet, the optional category
// header template, and the style's settings. The viri-sheet view lays it
// out and places the grid between its layers.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/virisheet/ViriSheetStyleSettings.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View {

class ViriSheetStyle : public Engine::Cloneable<ViriSheetStyle, Engine::Component> {
public:
  // The outline starts hidden.
  void Awake() override;

  // Shows or hides the outline, when the style has one.
  void SetOutlineState(bool newState);
  // Shows the outline and colours its image, when there is one.
  void SetOutlineColor(const Engine::Color& newColor);
  // The background pinned at its top-left corner, then Assemble.
  void Layout();
  // The root sized to the background's full size.
  void Assemble();

  const ViriSheetStyleSettings& StyleSettings() const { return m_ViriSheetStyleSettings; }
  Engine::UI::RectTransform* Rect() const { return m_Rect.get(); }
  Engine::UI::RectTransform* BackgroundLayer() const { return m_BackgroundLayer.get(); }
  Engine::UI::RectTransform* ViriSheetLayer() const { return m_ViriSheetLayer.get(); }
  Engine::UI::RectTransform* ForegroundLayer() const { return m_ForegroundLayer.get(); }
  Engine::SceneObject* ViriSheetOutline() const { return m_ViriSheetOutlineScenode.get(); }
  Engine::UI::RectTransform* CategoryHeader() const { return m_CategoryHeader.get(); }

  // Authored on the style's template (public for the content loader and tests);
  // the references read as null once their objects are gone.
  ViriSheetStyleSettings m_ViriSheetStyleSettings;
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::Ref<Engine::UI::RectTransform> m_BackgroundLayer;
  Engine::Ref<Engine::UI::RectTransform> m_ViriSheetLayer;
  Engine::Ref<Engine::UI::RectTransform> m_ForegroundLayer;
  Engine::Ref<Engine::SceneObject> m_ViriSheetOutlineScenode;
  Engine::Ref<Engine::UI::Image> m_ViriSheetOutline;
  Engine::Ref<Engine::UI::RectTransform> m_CategoryHeader;
};

}  // namespace Vesko::View
