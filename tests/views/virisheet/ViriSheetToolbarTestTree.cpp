/*
 * Builds, piece by piece in code, the scene objects a toolbar or focus plane needs, and points the
 * component's fields at them. Both builders add the component first and assign its references
 * afterwards, so the fields are complete only when the builder returns. The toolbar's submenu and
 * glyph rectangles also go into the returned tree, so a caller can reach the same objects the
 * toolbar uses.
 */
#include "tests/views/virisheet/ViriSheetToolbarTestTree.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "views/virisheet/ViriSheetToolBarFocusPlane.h"
#include "views/virisheet/ViriSheetToolButton.h"

namespace ViriSheetTesting {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using namespace Vesko::View;

namespace {

// Centred on the parent, with that pivot.
RectTransform* Centred(SceneObject* object, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
  auto* rect = object->AddComponent<RectTransform>();
  // Both anchors meet in one point, so the size delta is the full size, whatever the parent
  // measures.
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

ViriSheetToolButton* ButtonTemplate(SceneObject* holder) {
  SceneObject* object = SceneObject::Create("ToolButton", holder);
  Centred(object, {150.0f, 150.0f});
  auto* button = object->AddComponent<ViriSheetToolButton>();
  button->m_SelectedBackground = PlainImage("Selected", object, {150.0f, 150.0f});
  // The symbols go under the mask, which clips them, while the selected background stays outside
  // it. A 100-unit symbol centred in the 150-unit mask leaves 25 units on each side.
  SceneObject* mask = SceneObject::Create("Mask", object);
  Centred(mask, {150.0f, 150.0f});
  button->m_Mask = mask->AddComponent<Engine::UI::RectMask2D>();
  button->m_ToolSymbol = PlainImage("Symbol", mask, {100.0f, 100.0f});
  button->m_SecondaryToolSymbol = PlainImage("Secondary", mask, {100.0f, 100.0f});
  return button;
}

}  // namespace

ToolbarTree BuildToolbar(SceneObject* parent, EToolbarType type) {
  ToolbarTree tree;
  SceneObject* object = SceneObject::Create("Toolbar", parent);
  Centred(object, {400.0f, 1000.0f}, {0.5f, 1.0f});
  tree.toolbar = object->AddComponent<ViriSheetToolbar>();
  tree.toolbar->m_LayoutParams.ToolbarType = type;
  SceneObject* holder = SceneObject::Create("Templates", object);
  // Keeps both button templates inactive in the hierarchy through their parent, without switching
  // off the templates themselves.
  holder->SetActive(false);
  tree.toolbar->m_ToolButtonTemplate = ButtonTemplate(holder);
  tree.toolbar->m_SubmenuToolButtonTemplate = ButtonTemplate(holder);
  // Zero height with the pivot on the top edge: the container's origin is the toolbar's centre,
  // 500 units below the top of its 1000.
  tree.toolbar->m_ToolButtonContainer = Centred(SceneObject::Create("Buttons", object), {400.0f, 0.0f}, {0.5f, 1.0f});
  tree.submenu = Centred(SceneObject::Create("Submenu", object), {300.0f, 0.0f}, {0.5f, 1.0f});
  tree.toolbar->m_SubmenuToolButtonContainer = tree.submenu;
  tree.glyph = Centred(SceneObject::Create("CloseGlyph", object), {0.0f, 0.0f});
  tree.toolbar->m_CloseInputIndicatorParent = tree.glyph;
  tree.toolbar->m_BackgroundImage = object->AddComponent<Image>();
  return tree;
}

ViriSheetToolBarFocusPlane* BuildFocusPlane(SceneObject* parent, Vector2 size) {
  SceneObject* object = SceneObject::Create("FocusPlane", parent);
  Centred(object, size);
  auto* plane = object->AddComponent<ViriSheetToolBarFocusPlane>();
  plane->m_FullPlane = PlainImage("Full", object, {1.0f, 1.0f});
  // Taken by reference, so each new image lands in the plane's own slot.
  for (auto& slot : plane->m_Planes) slot = PlainImage("Plane", object, {1.0f, 1.0f});
  return plane;
}

}  // namespace ViriSheetTesting
