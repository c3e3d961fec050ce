#include "views/virisheet/ViriSheetViewTemplate.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/input/InputEnums.h"
#include "ui/utils/UScene.h"
#include "ui/widgets/PointerDownListener.h"
#include "ui/widgets/NonDeformingSliceableImage.h"
#include "ui/widgets/VeskoInputIndicatorIcon.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetCellNavigable.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/ViriSheetPlayerHandCounterView.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetStyleSettings.h"
#include "views/virisheet/ViriSheetView.h"

namespace Vesko::View {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;

namespace {

// A rectangle anchored at its parent's top left.
RectTransform* TopLeft(SceneObject* object, Vector2 size = {0.0f, 0.0f}, Vector2 pivot = {0.0f, 1.0f}) {
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  return rect;
}

// A band along its parent's top, as wide as the parent.
RectTransform* TopWide(SceneObject* object) {
  RectTransform* rect = TopLeft(object);
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  return rect;
}

SceneObject* Child(const char* name, SceneObject* parent) { return SceneObject::Create(name, parent); }

Image* ImageChild(const char* name, SceneObject* parent, Vector2 size, Engine::Color colour) {
  SceneObject* object = Child(name, parent);
  object->AddComponent<RectTransform>()->SetSizeDelta(size);
  auto* image = object->AddComponent<Image>();
  image->SetColor(colour);
  return image;
}

Engine::UI::UILineRenderer* Line(const char* name, SceneObject* parent, Engine::Color colour) {
  SceneObject* object = Child(name, parent);
  TopLeft(object);
  auto* line = object->AddComponent<Engine::UI::UILineRenderer>();
  line->SetLineMode(Engine::UI::UILineRenderer::LineMode::Segments);
  line->SetColor(colour);
  return line;
}

SceneObject* Holder(SceneObject* parent) {
  SceneObject* holder = Child("Templates", parent);
  holder->SetActive(false);
  return holder;
}

// Centred on the parent, with that pivot.
RectTransform* Centred(SceneObject* object, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  return rect;
}

Image* PlainImage(const char* name, SceneObject* parent, Vector2 size) {
  SceneObject* object = SceneObject::Create(name, parent);
  Centred(object, size);
  auto* image = object->AddComponent<Image>();
  image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  return image;
}

// The column header's cards-known markers.
constexpr float kMarkerSize = 20.0f;
constexpr float kMarkerSpacing = 8.0f;
constexpr float kMarkerRowMargin = 8.0f;

// The sheet's ink on its paper.
constexpr Engine::Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};
constexpr Engine::Color kSelected{0.98f, 0.82f, 0.45f, 1.0f};
// Shown at full alpha while a gamepad selects the button.
constexpr Engine::Color kHovered{0.84f, 0.77f, 0.62f, 1.0f};

RectTransform* TopCentre(SceneObject* object, Vector2 size, Vector2 pivot = {0.5f, 1.0f}) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// Placed by the toolbar from its container's top centre.
ViriSheetToolButton* ButtonTemplate(SceneObject* holder) {
  SceneObject* object = SceneObject::Create("ToolButton", holder);
  TopCentre(object, {150.0f, 150.0f}, {0.5f, 0.5f});
  // The button takes its clicks on its own rectangle, as the toolbar lays it
  // out; what it draws inside (the selection scaling in and out, the sliding
  // symbols) never does.
  object->AddComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  auto* button = object->AddComponent<ViriSheetToolButton>();
  button->m_HoveredBackground = PlainImage("Hovered", object, {150.0f, 150.0f});
  button->m_HoveredBackground->SetColor(kHovered);
  button->m_SelectedBackground = PlainImage("Selected", object, {150.0f, 150.0f});
  button->m_SelectedBackground->SetColor(kSelected);
  SceneObject* mask = SceneObject::Create("Mask", object);
  Centred(mask, {150.0f, 150.0f});
  button->m_Mask = mask->AddComponent<Engine::UI::RectMask2D>();
  button->m_ToolSymbol = PlainImage("Symbol", mask, {100.0f, 100.0f});
  button->m_SecondaryToolSymbol = PlainImage("Secondary", mask, {100.0f, 100.0f});
  for (Image* drawn : {button->m_HoveredBackground.get(), button->m_SelectedBackground.get(),
                       button->m_ToolSymbol.get(), button->m_SecondaryToolSymbol.get()})
    drawn->SetRaycastTarget(false);
  return button;
}

// One of the tabs on the sheet's left edge: they hang outside the sheet, so
// that they stay on screen while the sheet is hidden past the screen's right
// edge (the zoom button then slides under it). The plate is the button's
// picture and its hit area; the two icons cross-fade with the mode; the
// action's glyph shows beside it under a gamepad.
void SheetButton(ViriSheetView::_ButtonWithState& button, const char* name, SceneObject* parent, float y,
                 UI::Input::EInputAction action) {
  constexpr float size = ViriSheetViewTemplate::kSheetButtonSize;
  SceneObject* object = Child(name, parent);
  TopLeft(object, {size, size}, {0.5f, 0.5f})->SetAnchoredPosition({-size / 2.0f, y - size / 2.0f});
  auto* plate = object->AddComponent<Image>();
  plate->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  auto* control = object->AddComponent<Engine::UI::Button>();
  control->SetTargetGraphic(plate);
  Engine::UI::ColorBlock looks;
  looks.highlightedColor = {1.0f, 0.93f, 0.78f, 1.0f};
  looks.pressedColor = {0.82f, 0.74f, 0.58f, 1.0f};
  looks.selectedColor = {1.0f, 0.88f, 0.62f, 1.0f};
  control->SetColors(looks);
  button.m_Button = control;
  button.m_PointerDownListener = object->AddComponent<UI::PointerDownListener>();
  for (auto* icon : {&button.m_IconOn, &button.m_IconOff}) {
    *icon = PlainImage(icon == &button.m_IconOn ? "IconOn" : "IconOff", object, {size * 0.7f, size * 0.7f});
    (*icon)->SetRaycastTarget(false);
    (*icon)->SetPreserveAspect(true);
  }
  // Off until the first mode change shows the mode's icon.
  U::SetAlpha(*button.m_IconOff.get(), 0.0f);
  SceneObject* glyphObject = Child("Glyph", object);
  TopLeft(glyphObject, {size * 0.5f, size * 0.5f}, {1.0f, 0.5f})->SetAnchoredPosition({-8.0f, -size * 0.5f});
  auto* glyphImage = glyphObject->AddComponent<Image>();
  glyphImage->SetRaycastTarget(false);
  auto* glyph = glyphObject->AddComponent<UI::VeskoInputIndicatorIcon>();
  glyph->SetIndicatorIcon(glyphImage);
  glyph->SetInputAction(action);
}

}  // namespace

ItemPlayerHypothesisView* ViriSheetViewTemplate::MakeCellTemplate(SceneObject* parent) {
  SceneObject* object = Child("Cell", Holder(parent));
  object->AddComponent<RectTransform>()->SetSizeDelta({189.0f, 172.0f});
  auto* cell = object->AddComponent<ItemPlayerHypothesisView>();
  cell->m_Highlight = ImageChild("Highlight", object, {189.0f, 172.0f}, {1.0f, 0.9f, 0.6f, 0.0f});
  cell->m_HighlightExtra = ImageChild("HighlightExtra", object, {189.0f, 172.0f}, {0.8f, 0.8f, 0.8f, 0.0f});
  cell->m_PrimaryNotesRepresentation = ImageChild("Primary", object, {120.0f, 120.0f}, {0.1f, 0.1f, 0.1f, 1.0f});
  cell->m_Hesitant = ImageChild("Hesitant", object, {60.0f, 60.0f}, {0.3f, 0.3f, 0.3f, 1.0f});
  cell->m_Eye = ImageChild("Eye", object, {50.0f, 40.0f}, {0.2f, 0.3f, 0.6f, 1.0f})->sceneObject();
  for (int n = 1; n <= 7; ++n)
    cell->m_Numbers.push_back(
        ImageChild(("Number" + std::to_string(n)).c_str(), object, {30.0f, 30.0f}, {0.5f, 0.1f, 0.1f, 1.0f})->sceneObject());
  cell->m_CellHighlight = Child("CellHighlight", object);
  cell->m_ColumnHighlight = Child("ColumnHighlight", object);
  // The gamepad's and the keyboard's focus: a ring over the whole cell.
  auto* navigable = object->AddComponent<ViriSheetCellNavigable>();
  navigable->m_Cell = cell;
  Image* focus = ImageChild("Focus", object, {189.0f, 172.0f}, {0.79f, 0.64f, 0.29f, 0.0f});
  focus->GetComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  focus->GetComponent<RectTransform>()->SetSizeDelta({0.0f, 0.0f});
  focus->SetRaycastTarget(false);
  navigable->m_Focus = focus;
  return cell;
}

ViriSheetRowHeader* ViriSheetViewTemplate::MakeRowHeaderTemplate(SceneObject* parent) {
  SceneObject* object = Child("RowHeader", Holder(parent));
  TopLeft(object, {490.0f, 165.0f}, {0.0f, 0.5f});
  auto* header = object->AddComponent<ViriSheetRowHeader>();
  header->m_Highlight = ImageChild("Highlight", object, {490.0f, 165.0f}, {1.0f, 0.9f, 0.6f, 0.0f});
  // Held at the header's left edge: the layout stretches it from there over
  // the whole name cell, however much wider than the header the cell is.
  RectTransform* highlight = TopLeft(header->m_Highlight->sceneObject(), {490.0f, 165.0f}, {0.0f, 0.5f});
  highlight->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  highlight->SetAnchoredPosition({0.0f, 0.0f});
  SceneObject* label = Child("Label", object);
  TopLeft(label, {400.0f, 120.0f}, {0.0f, 0.5f})->SetAnchoredPosition({30.0f, -82.0f});
  header->m_HeaderLabel = label->AddComponent<Engine::UI::TextLabel>();
  header->m_HeaderLabel->SetColor({0.12f, 0.1f, 0.1f, 1.0f});
  // One line: a long name shrinks to half size, then ends in an ellipsis;
  // it never breaks inside a word.
  header->m_HeaderLabel->SetFontSize(80.0f);
  header->m_HeaderLabel->SetEnableAutoSizing(true);
  header->m_HeaderLabel->SetFontSizeMin(40.0f);
  header->m_HeaderLabel->SetFontSizeMax(80.0f);
  header->m_HeaderLabel->SetWordWrapping(false);
  header->m_HeaderLabel->SetOverflowMode(Engine::UI::TextOverflowMode::Ellipsis);
  header->m_HeaderLabel->SetVerticalAlignment(Engine::UI::VerticalAlignment::Middle);
  SceneObject* owner = Child("Owner", object);
  header->m_OwnerContainer = owner->AddComponent<RectTransform>();
  header->m_OwnerImageBg = ImageChild("OwnerBg", owner, {60.0f, 60.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  header->m_OwnerImageFg = ImageChild("OwnerFg", owner, {40.0f, 40.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  for (auto* slot : {&header->m_StrikethroughFull, &header->m_StrikethroughShort}) {
    SceneObject* strike = Child(slot == &header->m_StrikethroughFull ? "StrikeFull" : "StrikeShort", object);
    TopLeft(strike, {300.0f, 8.0f}, {0.0f, 0.5f})->SetAnchoredPosition({20.0f, -82.0f});
    auto* image = strike->AddComponent<Vesko::UI::NonDeformingSliceableImage>();
    image->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    // Struck through, the line runs over the row's cells: a click there is
    // the cell's.
    image->SetRaycastTarget(false);
    *slot = image;
  }
  // The loop's own ink: the sprite comes from the sheet's symbol atlas.
  header->m_Circle = ImageChild("Circle", object, {420.0f, 140.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  // Round the label: centred on it.
  TopLeft(header->m_Circle->sceneObject(), {420.0f, 140.0f}, {0.5f, 0.5f})->SetAnchoredPosition({230.0f, -82.0f});
  return header;
}

PlayerPortraitView* ViriSheetViewTemplate::MakeColumnHeaderTemplate(SceneObject* parent, int markers) {
  SceneObject* object = Child("ColumnHeader", Holder(parent));
  TopLeft(object, {189.0f, 240.0f}, {0.5f, 1.0f});
  auto* header = object->AddComponent<PlayerPortraitView>();
  header->m_PortraitBG = ImageChild("PortraitBG", object, {160.0f, 160.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  // The cards-known markers: a centred row under the portrait, one per card
  // of the player's hand (the markers past the hand are inactive and take
  // no place in the row).
  SceneObject* markersObject = Child("Markers", object);
  header->m_CardMarkerContainer = markersObject->AddComponent<RectTransform>();
  header->m_CardMarkerContainer->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  header->m_CardMarkerContainer->SetPivot({0.5f, 0.0f});
  header->m_CardMarkerContainer->SetSizeDelta({-2.0f * kMarkerRowMargin, kMarkerSize + 4.0f});
  header->m_CardMarkerContainer->SetAnchoredPosition({0.0f, kMarkerRowMargin});
  auto* row = markersObject->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetSpacing(kMarkerSpacing);
  row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
  for (int i = 0; i < markers; ++i) {
    Image* image = ImageChild("Marker", markersObject, {kMarkerSize, kMarkerSize}, {0.2f, 0.2f, 0.2f, 1.0f});
    auto* marker = image->sceneObject()->AddComponent<ViriSheetPlayerHandCounterView>();
    marker->m_IndicatorImage = image;
    header->m_OwnershipSignallers.push_back(marker);
  }
  return header;
}

ViriSheetCellOutline* ViriSheetViewTemplate::MakeOutline(SceneObject* parent) {
  SceneObject* object = Child("Outline", parent);
  TopLeft(object, {0.0f, 0.0f}, {0.5f, 0.5f});
  auto* outline = object->AddComponent<ViriSheetCellOutline>();
  SceneObject* lineObject = Child("Line", object);
  lineObject->AddComponent<RectTransform>();
  auto* line = lineObject->AddComponent<Engine::UI::UILineRenderer>();
  line->SetThickness(4.0f);
  line->SetColor({1.0f, 0.78f, 0.0f, 1.0f});
  outline->m_LineRenderer = line;
  outline->m_Mask = ImageChild("Mask", object, {10.0f, 10.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
  return outline;
}

ViriSheetViewTemplate::Sheet ViriSheetViewTemplate::BuildSheet(SceneObject* parent, Vector2 size) {
  Sheet tree;
  tree.root = SceneObject::Create("ViriSheet", parent);
  tree.root->SetActive(false);
  RectTransform* own = TopLeft(tree.root, size);
  auto* view = tree.root->AddComponent<ViriSheetView>();
  tree.view = view;
  view->m_OurRect = own;
  view->m_CanvasGroup = tree.root->AddComponent<Engine::UI::CanvasGroup>();
  // The sheet's paper: a plain panel behind the grid until a style brings its own.
  Image* plainPaper = ImageChild("Paper", tree.root, size, {0.96f, 0.94f, 0.88f, 1.0f});
  plainPaper->GetComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  view->m_PlainPaper.push_back(plainPaper);
  SceneObject* container = Child("Container", tree.root);
  view->m_ViriSheetContainer = TopLeft(container);
  for (auto* slot : {&view->m_ViriSheetStyleLayerBack, &view->m_ViriSheetStyleLayer, &view->m_ViriSheetStyleLayerFront}) {
    *slot = TopLeft(Child("StyleLayer", container));
    view->m_ViriSheetStyleLayers.push_back(*slot);
  }
  SceneObject* content = Child("Content", container);
  view->m_ViriSheetContent = TopLeft(content);
  SceneObject* header = Child("Header", content);
  view->m_Header = TopLeft(header);
  const Engine::Color ink{0.15f, 0.13f, 0.12f, 1.0f};
  const Engine::Color faint{0.15f, 0.13f, 0.12f, 0.35f};
  view->m_HeaderLineRenderer = Line("HeaderLine", content, ink);
  view->m_InactiveHeaderLineRenderer = Line("InactiveHeaderLine", content, faint);
  SceneObject* ownerObject = Child("Owner", header);
  TopLeft(ownerObject, {492.0f, 257.0f});
  auto* owner = ownerObject->AddComponent<ViriSheetOwnerView>();
  owner->m_OwnerColorLine = ImageChild("ColourLine", ownerObject, {492.0f, 12.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  owner->m_OwnerMiniaturePortrait = ImageChild("Portrait", ownerObject, {160.0f, 160.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  SceneObject* indicatorObject = Child("HandIndicator", ownerObject);
  indicatorObject->AddComponent<RectTransform>();
  auto* indicator = indicatorObject->AddComponent<ViriSheetOwnerHandIndicator>();
  for (auto* slot : {&indicator->m_ThreeCardsLayout, &indicator->m_FourCardsLayout, &indicator->m_FiveCardsLayout,
                     &indicator->m_SixCardsLayout}) {
    SceneObject* fan = Child("Fan", indicatorObject);
    fan->AddComponent<RectTransform>();
    ImageChild("Back", fan, {40.0f, 60.0f}, {0.4f, 0.1f, 0.1f, 1.0f});
    *slot = fan;
  }
  owner->m_ViriSheetOwnerHandIndicator = indicator;
  view->m_ViriSheetOwnerHeader = owner;
  SceneObject* columns = Child("Columns", header);
  view->m_ColumnHeaderContainer = TopLeft(columns);
  view->m_ColumnHeaderTemplate = MakeColumnHeaderTemplate(header);

  SceneObject* scroll = Child("ScrollView", content);
  view->m_ScrollView = TopLeft(scroll);
  view->m_ScrollViewportMask = scroll->AddComponent<Engine::UI::RectMask2D>();
  SceneObject* scrollContent = Child("ScrollContent", scroll);
  // As wide as the scroll view (the layout sets only its height), so that the
  // category headings' horizontal anchor is a share of the sheet's width.
  view->m_ScrollViewContent = TopWide(scrollContent);
  view->m_SectionLineRenderer = Line("SectionLines", scrollContent, ink);
  view->m_InactiveSectionLineRenderer = Line("InactiveSectionLines", scrollContent, faint);
  view->m_GridLineRenderer = Line("GridLines", scrollContent, ink);
  view->m_InactiveGridLineRenderer = Line("InactiveGridLines", scrollContent, faint);
  view->m_CellContainer = TopLeft(Child("Cells", scrollContent));
  view->m_CellTemplate = MakeCellTemplate(scrollContent);
  view->m_RowHeadersContainer = TopLeft(Child("RowHeaders", scrollContent));
  view->m_RowHeaderTemplate = MakeRowHeaderTemplate(scrollContent);
  SceneObject* categories = Child("Categories", scrollContent);
  view->m_CategroyHeaderContainer = TopWide(categories);
  SceneObject* categoryTemplate = Child("Category", Holder(scrollContent));
  view->m_CategroyHeaderTemplate = TopLeft(categoryTemplate, {300.0f, 80.0f}, {0.5f, 0.5f});
  // Where a style without its own headers puts them, also before any style.
  const float headingX = ViriSheetStyleSettings().CategoryHeaderAnchorX();
  view->m_CategroyHeaderTemplate->SetAnchors({headingX, 1.0f}, {headingX, 1.0f});
  // The style's plate behind the heading, a little larger than its words;
  // off until a style gives it a picture.
  SceneObject* categoryPlate = Child("Plate", categoryTemplate);
  auto* plateRect = categoryPlate->AddComponent<RectTransform>();
  plateRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  plateRect->SetSizeDelta({120.0f, 24.0f});
  auto* plate = categoryPlate->AddComponent<Vesko::UI::NonDeformingSliceableImage>();
  plate->SetRaycastTarget(false);
  plate->SetEnabled(false);
  SceneObject* categoryLabel = Child("Label", categoryTemplate);
  TopLeft(categoryLabel, {300.0f, 80.0f});
  auto* categoryText = categoryLabel->AddComponent<Engine::UI::TextLabel>();
  categoryText->SetColor({0.12f, 0.1f, 0.1f, 1.0f});
  categoryText->SetFontSize(60.0f);
  categoryText->SetEnableAutoSizing(true);
  categoryText->SetFontSizeMin(30.0f);
  categoryText->SetFontSizeMax(60.0f);
  categoryText->SetWordWrapping(false);
  categoryText->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  SheetButton(view->m_OpenButton, "OpenButton", tree.root, 0.0f, UI::Input::EInputAction::ViriSheet_ToggleMode);
  SheetButton(view->m_ZoomButton, "ZoomButton", tree.root, -(kSheetButtonSize + kSheetButtonSpacing),
              UI::Input::EInputAction::ViriSheet_CloseEdit);
  view->m_EditIndicatorIcon.m_Scenode = Child("EditIndicator", tree.root);
  view->m_ActiveCellOutlineRenderer = MakeOutline(scrollContent);
  view->m_IndicatedCellOutlineRenderer = MakeOutline(Holder(scrollContent));
  return tree;
}


ViriSheetViewTemplate::ToolbarParts ViriSheetViewTemplate::BuildToolbar(SceneObject* parent, EToolbarType type) {
  ToolbarParts tree;
  SceneObject* object = SceneObject::Create("Toolbar", parent);
  Centred(object, {kFloatingWidth, 1000.0f}, {0.5f, 1.0f});
  tree.toolbar = object->AddComponent<ViriSheetToolbar>();
  tree.toolbar->m_LayoutParams.ToolbarType = type;
  tree.toolbar->m_BackgroundImage = object->AddComponent<Image>();
  tree.toolbar->m_BackgroundImage->SetColor(kPaper);
  SceneObject* holder = SceneObject::Create("Templates", object);
  holder->SetActive(false);
  tree.toolbar->m_ToolButtonTemplate = ButtonTemplate(holder);
  tree.toolbar->m_SubmenuToolButtonTemplate = ButtonTemplate(holder);
  tree.toolbar->m_ToolButtonContainer = TopCentre(SceneObject::Create("Buttons", object), {kFloatingWidth, 0.0f});
  tree.submenu = TopCentre(SceneObject::Create("Submenu", object), {kSubmenuWidth, 0.0f});
  tree.toolbar->m_SubmenuToolButtonContainer = tree.submenu;
  // The gamepad's close glyph in the room below the buttons.
  tree.glyph = Centred(SceneObject::Create("CloseGlyph", object), {0.0f, 0.0f}, {0.5f, 0.0f});
  tree.glyph->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  tree.glyph->SetAnchoredPosition({0.0f, 0.0f});
  SceneObject* glyphObject = SceneObject::Create("Glyph", tree.glyph->sceneObject());
  Centred(glyphObject, {120.0f, 120.0f});
  auto* glyph = glyphObject->AddComponent<UI::VeskoInputIndicatorIcon>();
  glyph->SetIndicatorIcon(glyphObject->AddComponent<Image>());
  glyph->SetInputAction(UI::Input::EInputAction::Cancel);
  tree.toolbar->m_CloseInputIndicatorParent = tree.glyph;
  return tree;
}

ViriSheetViewTemplate::ToolbarParts ViriSheetViewTemplate::BuildSidebar(SceneObject* parent) {
  ToolbarParts sidebar = BuildToolbar(parent, EToolbarType::SidebarWithSubmenu);
  sidebar.toolbar->sceneObject()->SetName("Sidebar");
  auto* rect = sidebar.toolbar->GetComponent<RectTransform>();
  rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect->SetPivot({0.0f, 1.0f});
  rect->SetSizeDelta({kSidebarWidth, kSidebarHeight});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  sidebar.toolbar->m_ToolButtonContainer->SetSizeDelta({kSidebarWidth, 0.0f});
  // The numbers slide out to the sidebar's right, on paper of their own,
  // from under a clip that hides them while the submenu is closed.
  SceneObject* clip = SceneObject::Create("SubmenuClip", sidebar.toolbar->sceneObject());
  auto* clipRect = clip->AddComponent<RectTransform>();
  clipRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  clipRect->SetPivot({0.0f, 1.0f});
  clipRect->SetSizeDelta({kSubmenuWidth, kReferenceHeight});
  clipRect->SetAnchoredPosition({0.0f, 0.0f});
  clip->AddComponent<Engine::UI::RectMask2D>();
  sidebar.submenu->transform()->SetParent(clip->transform(), false);
  // Its middle level with the Numbers button (the toolbar sets its y).
  sidebar.submenu->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  sidebar.submenu->SetPivot({0.0f, 0.5f});
  sidebar.submenu->SetSizeDelta({kSubmenuWidth, 1470.0f});  // 90 + 7 x 150 + 6 x 40 + 90
  sidebar.submenu->SetAnchoredPosition({0.0f, 0.0f});
  sidebar.submenu->sceneObject()->AddComponent<Image>()->SetColor(kPaper);
  return sidebar;
}

ViriSheetViewTemplate::ToolbarParts ViriSheetViewTemplate::BuildFloatingBar(SceneObject* parent) {
  // The focus plane covers the sheet under the floating bar.
  ViriSheetToolBarFocusPlane* plane = BuildFocusPlane(parent, {0.0f, 0.0f});
  auto* planeRect = plane->GetComponent<RectTransform>();
  planeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  planeRect->SetSizeDelta({0.0f, 0.0f});
  ToolbarParts floating = BuildToolbar(parent, EToolbarType::FloatingNoSubmenu);
  floating.toolbar->sceneObject()->SetName("FloatingToolbar");
  floating.toolbar->m_FocusPlane = plane;
  return floating;
}

ViriSheetToolBarFocusPlane* ViriSheetViewTemplate::BuildFocusPlane(SceneObject* parent, Vector2 size) {
  SceneObject* object = SceneObject::Create("FocusPlane", parent);
  Centred(object, size);
  auto* plane = object->AddComponent<ViriSheetToolBarFocusPlane>();
  // Clear until a cell takes focus: the full plane only catches taps.
  plane->m_FullPlane = PlainImage("Full", object, {1.0f, 1.0f});
  plane->m_FullPlane->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  // It catches taps only while a cell has focus; the dimming planes never do.
  plane->m_FullPlane->SetRaycastTarget(false);
  for (auto& slot : plane->m_Planes) {
    slot = PlainImage("Plane", object, {1.0f, 1.0f});
    slot->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    slot->SetRaycastTarget(false);
  }
  return plane;
}

SceneObject* ViriSheetViewTemplate::Build() {
  Sheet sheet = BuildSheet(nullptr, {0.0f, 0.0f});
  sheet.root->SetName(kTemplateName);
  // The sheet fills the column the in-game layout gives it.
  RectTransform* own = sheet.view->m_OurRect.get();
  own->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  own->SetSizeDelta({0.0f, 0.0f});
  own->SetAnchoredPosition({0.0f, 0.0f});
  ViriSheetView* view = sheet.view;
  // A canvas of its own, whose sorting game set-up lifts above the fade
  // effect, and the raycaster that answers for the graphics on it.
  view->m_Canvas = sheet.root->AddComponent<Engine::UI::Canvas>();
  sheet.root->AddComponent<Engine::UI::GraphicRaycaster>();

  SceneObject* editPlane = SceneObject::Create("EditFocusPlane", sheet.root);
  auto* editRect = editPlane->AddComponent<RectTransform>();
  editRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  editRect->SetSizeDelta({0.0f, 0.0f});
  view->m_EditModeFocusPlane = editPlane->AddComponent<Image>();
  view->m_EditModeFocusPlane->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  view->m_EditModeFocusPlane->SetRaycastTarget(false);

  // The sidebar lies behind the sheet's container, under whose paper it
  // slides when it closes.
  auto* containerPaper = view->m_ViriSheetContainer->sceneObject()->AddComponent<Image>();
  containerPaper->SetColor(kPaper);
  containerPaper->SetRaycastTarget(false);
  view->m_PlainPaper.push_back(containerPaper);
  view->m_SidebarToolbar = BuildSidebar(sheet.root).toolbar;
  view->m_SidebarToolbar->transform()->SetSiblingIndex(view->m_ViriSheetContainer->transform()->GetSiblingIndex());
  view->m_FloatingToolbar = BuildFloatingBar(sheet.root).toolbar;

  sheet.root->SetActive(true);
  return sheet.root;
}

void ViriSheetViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
