/*
 * Builds the popups' scene objects in code, from bare rectangles up to whole panels, dropdown rows
 * and the loading mark. Element and Stretched make the rectangles, and most of the other builders
 * put images, labels or controls on them. The helpers attach what they make to the parent they are
 * given, and hand back plain pointers that callers may wrap in a Ref. Texts are translated once,
 * at build time, so a later language change does not reach a panel already built.
 */
#include "ui/popups/PopupView.h"

#include "game/utils/ULocalization.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/VeskoLoadingIndicator.h"

namespace Vesko::UI::PopupView {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

RectTransform* Stretched(const char* name, SceneObject* parent, float inset) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  // With the anchors on the parent's corners, the size is relative to the parent's: an inset of 10
  // gives -20 on both axes, which is 10 off each side.
  rect->SetSizeDelta(Vector2(-2.0f * inset));
  rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
  return rect;
}

// Called before Panel, so that the panel follows the shade among root's children.
void Shade(SceneObject* root) {
  RectTransform* shade = Stretched("Shade", root);
  shade->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(kShade);
}

SceneObject* Panel(SceneObject* root, Vector2 size) {
  SceneObject* panel = Element("Panel", root, {0.0f, 0.0f}, size)->sceneObject();
  panel->AddComponent<Engine::UI::Image>()->SetColor(kPanel);
  return panel;
}

SceneObject* QuestionPanel(SceneObject* root, const std::string& titleTerm, const std::string& textTerm) {
  Shade(root);
  // The panel reaches 300 above and below its centre. The title spans 175 to 265 and the text -80
  // to 160, which leaves the part below -80 for the caller's buttons.
  SceneObject* panel = Panel(root, {1100.0f, 600.0f});
  Label(Element("Title", panel, {0.0f, 220.0f}, {1000.0f, 90.0f})->sceneObject(), U::GetLocalization(titleTerm),
        kTitleSize, kTitle);
  Label(Element("Text", panel, {0.0f, 40.0f}, {980.0f, 240.0f})->sceneObject(), U::GetLocalization(textTerm),
        kTextSize, kText);
  return panel;
}

Engine::UI::TextLabel* Label(SceneObject* parent, const std::string& text, float size, const Engine::Color& colour) {
  auto* rect = SceneObject::Create("Label", parent)->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  rect->SetSizeDelta(Vector2(0.0f, 0.0f));
  auto* label = rect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  return label;
}

VeskoButton* Button(const char* name, SceneObject* parent, const std::string& text, Vector2 position, Vector2 size) {
  SceneObject* object = Element(name, parent, position, size)->sceneObject();
  object->AddComponent<Engine::UI::Image>()->SetColor(kButton);
  auto* button = object->AddComponent<VeskoButton>();
  // Starts disabled; the popup enables it on gaining focus, so a popup that never calls
  // SetButtonsInteractable has to do so itself.
  button->SetInteractable(false);
  Label(object, text, kButtonTextSize, kText);
  return button;
}

// Adds one gap per button and takes the last one back. Two buttons of width 300 make a row of 2 *
// 340 - 40 = 640, so their centres are at -320 + 150 = -170 and at 170; a single button lands on
// 0. Pass the same width the buttons are made with, or they will overlap or drift apart.
float RowX(std::size_t index, std::size_t count, float width) {
  const float rowWidth = static_cast<float>(count) * (width + kButtonGap) - kButtonGap;
  return -rowWidth / 2.0f + width / 2.0f + static_cast<float>(index) * (width + kButtonGap);
}

VeskoLoadingIndicator* LoadingIndicator(SceneObject* parent, Vector2 position, float size) {
  RectTransform* indicator = Element("LoadingIndicator", parent, position, {size, size});
  // Makes a square image centred on its parent.
  auto part = [](const char* name, SceneObject* on, float side, const Engine::Color& colour) {
    RectTransform* rect = Element(name, on, {0.0f, 0.0f}, {side, side});
    rect->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(colour);
    return rect;
  };
  RectTransform* fingerprint = part("Fingerprint", indicator->sceneObject(), size * 0.57f, kOrnament);
  RectTransform* glass = part("Glass", indicator->sceneObject(), size * 0.4f, kText);
  // The mask is a child of the glass, so it moves along with it. For a size of 100 the fingerprint
  // is 57 wide, the glass 40 and the mask 34, which leaves a rim of 3 around the lens.
  RectTransform* mask = Element("Mask", glass->sceneObject(), {0.0f, 0.0f}, {size * 0.34f, size * 0.34f});
  auto* loading = indicator->sceneObject()->AddComponent<VeskoLoadingIndicator>();
  // The indicator gets its parts only once all four exist; its own rectangle is the first of them.
  loading->SetParts(indicator, glass, fingerprint, mask);
  return loading;
}

void DropdownRows(Engine::UI::Dropdown& dropdown, Engine::UI::RectTransform& listTemplate, float rowHeight,
                  const Engine::Color& rowColour) {
  using Engine::SceneObject;
  using Engine::Vector2;
  using Engine::UI::RectTransform;
  auto* scroll = listTemplate.sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  auto* viewport = SceneObject::Create("Viewport", listTemplate.sceneObject())->AddComponent<RectTransform>();
  viewport->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  viewport->SetSizeDelta(Vector2(0.0f));
  // Clips the rows that scroll out of the viewport.
  viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  auto* content = SceneObject::Create("Content", viewport->sceneObject())->AddComponent<RectTransform>();
  // Anchored and pivoted at the viewport's top edge, so the content grows downwards when it
  // becomes taller and the first row stays at the top.
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  content->SetPivot(Vector2(0.5f, 1.0f));
  content->SetSizeDelta(Vector2(0.0f, rowHeight));
  content->SetAnchoredPosition(Vector2(0.0f));
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  auto* item = SceneObject::Create("Item", content->sceneObject())->AddComponent<RectTransform>();
  // Stretched across the content's width at half its height; as the content is one row tall here,
  // the item fills it exactly.
  item->SetAnchors(Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f));
  item->SetSizeDelta(Vector2(0.0f, rowHeight));
  item->SetAnchoredPosition(Vector2(0.0f));
  // The image is made before the toggle, which takes it as its target graphic.
  auto* itemBack = item->sceneObject()->AddComponent<Engine::UI::Image>();
  itemBack->SetColor(rowColour);
  auto* itemToggle = item->sceneObject()->AddComponent<Engine::UI::Toggle>();
  itemToggle->SetTargetGraphic(itemBack);
  // The label starts empty and is given to the dropdown as the item's text.
  dropdown.SetItemText(Label(item->sceneObject(), "", kTextSize, kText));
}

}  // namespace Vesko::UI::PopupView
