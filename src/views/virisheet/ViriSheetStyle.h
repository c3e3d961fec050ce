#pragma once
// The scene component each viri-sheet cosmetic provides on its style
// template: the style's root and its three layers (behind the grid, between,
// in front), the optional outline around the sheet, the optional category
// header template, and the style's settings. The viri-sheet view lays it
// out and places the grid between its layers.
//
// Style templates (bundle "virisheet_" + the style's id in lower case, path
// "UI/ViriSheetStyle/<id>") describe it as the component "ViriSheetStyle":
//
//   "fields": {
//     "m_ViriSheetStyleSettings": {
//       "m_StyleLayoutParams": {"SidebarWidth": 160, "FloatingButtonSize": 156,
//                               "ContentMargin": [left, top, right, bottom]},
//       "m_BackgroundParams": {"BackgroundSize": [1680, 4468], "BackgroundMargin": [l, t, r, b],
//                              "StrokePadding": [l, t, r, b], "ContentPadding": [l, t, r, b]},
//       "m_CategroyHeaderAnchorX": 0.535, "m_CategoryHeaderLabelColour": "#rrggbb[aa]",
//       "m_HighlightCellColour": ..., "m_IndicatedCellColour": ..., "m_ActiveCellOutlineColour": ... },
//     "m_BackgroundLayer": {"$object": "Background"}, "m_ViriSheetLayer": ..., "m_ForegroundLayer": ...,
//     "m_CategoryHeader": ..., "m_ViriSheetOutlineScenode": ..., "m_ViriSheetOutline": ...,
//     "m_CategoryHeaderSuspects": {"$asset": "<bundle>/<path>.sprite.json"}, "m_CategoryHeaderWeapons": ...,
//     "m_CategoryHeaderRooms": ..., "m_FloatingToolBarBackgroundImage": ... }
//
// The settings' pictures are references beside the settings, under the
// settings' own field names. Any value left out keeps its default; m_Rect
// left out is the style's own rectangle. An unknown field, a value of the
// wrong kind or out of range (a negative size or margin, an anchor outside
// 0..1, a colour that does not read) fails the load, naming the field.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "views/virisheet/ViriSheetStyleSettings.h"

namespace Vesko::View {

class ViriSheetStyle : public Engine::Cloneable<ViriSheetStyle, Engine::Component> {
public:
  // Makes the component known to template files (with the UI components
  // its templates use). Main thread, before a style is loaded.
  static void RegisterTemplateComponent();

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
  // The authored root, else the style's own rectangle.
  Engine::UI::RectTransform* Rect() const;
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
