#pragma once
// The object tree of the viri sheet, built in code and registered under
// kTemplateName, so that the in-game scene instantiates it by name:
//
//   ViriSheetView                 the view, its canvas (sorted above the fade
//                                 effect during game set-up), raycaster and
//                                 canvas group; fills its parent
//     Paper                       a plain panel behind everything
//     Container                   the area right of the sidebar
//       StyleLayer x 3            back, body and front of the loaded style
//       Content                   the grid inside the style's paper
//         Header/Owner            owner portrait and hand indicator
//         Header/Columns          the column headers (template beside it)
//         HeaderLine(s)           the line under the header (active / all)
//         ScrollView/ScrollContent the grid lines, cells, row headers,
//                                 category headers, the cell outlines
//     OpenButton, ZoomButton      tabs left of the sheet: plate, two icons,
//                                 the action's glyph
//     EditIndicator
//     EditFocusPlane              the edit mode's plane, kept transparent
//     Sidebar                     the ToolFirst toolbar at the top left
//     FocusPlane                  dims the sheet round the selected cell
//     FloatingToolbar             the CellFirst toolbar over the sheet
//
// The pieces are public: tests and benchmarks build a sheet without tool
// bars, or a tool bar on its own, from the same parts.

#include "engine/math/MathTypes.h"
#include "views/virisheet/ViriSheetToolbar.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class ItemPlayerHypothesisView;
class PlayerPortraitView;
class ViriSheetCellOutline;
class ViriSheetRowHeader;
class ViriSheetToolBarFocusPlane;
class ViriSheetView;

class ViriSheetViewTemplate {
public:
  static constexpr const char* kTemplateName = "ViriSheetView";
  // The sidebar's button column, as wide as the layout's sidebar.
  static constexpr float kSidebarWidth = 160.0f;
  // The floating bar's button container: two 179-wide columns with the
  // default border and spacing.
  static constexpr float kFloatingWidth = 400.0f;
  // The sidebar's height: its seven tools below the top border, 90 + 7 x 165.
  static constexpr float kSidebarHeight = 1245.0f;
  // The reference screen's height, room for the submenu to slide in.
  static constexpr float kReferenceHeight = 2160.0f;
  // The sidebar's Numbers submenu.
  static constexpr float kSubmenuWidth = 300.0f;
  // The open/close and zoom buttons, one above the other left of the sheet.
  static constexpr float kSheetButtonSize = 150.0f;
  static constexpr float kSheetButtonSpacing = 20.0f;

  struct Sheet {
    Engine::SceneObject* root = nullptr;
    ViriSheetView* view = nullptr;
  };
  struct ToolbarParts {
    ViriSheetToolbar* toolbar = nullptr;
    Engine::UI::RectTransform* submenu = nullptr;
    Engine::UI::RectTransform* glyph = nullptr;
  };

  // A new tree (outside any scene, active); the caller owns it.
  static Engine::SceneObject* Build();
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();

  // The sheet without tool bars under parent (a canvas, or null for a bare
  // object), its own rectangle width x height at the parent's top left;
  // left inactive, so that the caller can set fields before it wakes.
  static Sheet BuildSheet(Engine::SceneObject* parent, Engine::Vector2 size);
  // A toolbar whose button container is kFloatingWidth wide at the
  // toolbar's top centre, with a submenu container 300 wide, the button
  // templates (a selected background, a mask holding both symbols) under an
  // inactive holder, a background image and the close-glyph parent.
  static ToolbarParts BuildToolbar(Engine::SceneObject* parent, EToolbarType type);
  // The sheet's sidebar: at the parent's top left, kSidebarWidth wide,
  // its Numbers submenu sliding out to the right.
  static ToolbarParts BuildSidebar(Engine::SceneObject* parent);
  // The focus plane over the whole parent, then the floating bar above it
  // (centred) with that plane.
  static ToolbarParts BuildFloatingBar(Engine::SceneObject* parent);
  // A focus plane the size given, centred on the parent, with its full
  // plane and four dimming planes as children.
  static ViriSheetToolBarFocusPlane* BuildFocusPlane(Engine::SceneObject* parent, Engine::Vector2 size);

  // The repeated parts' templates, under an inactive holder of parent.
  static ItemPlayerHypothesisView* MakeCellTemplate(Engine::SceneObject* parent);
  static ViriSheetRowHeader* MakeRowHeaderTemplate(Engine::SceneObject* parent);
  static PlayerPortraitView* MakeColumnHeaderTemplate(Engine::SceneObject* parent, int markers = 6);
  static ViriSheetCellOutline* MakeOutline(Engine::SceneObject* parent);
};

}  // namespace Vesko::View
