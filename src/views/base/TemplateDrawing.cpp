/*
 * Builds the in-game templates' scene objects from a few small steps: a helper makes a child and
 * gives it its rectangle, and images, labels and controls are then added to that object. AddBanner
 * and AddButton are put together from these steps and wire the parts into the finished control.
 * Where the drawn kit has no sprite, they fall back to flat plates and to bands painted in code.
 * The painted sprites are made on first use and shared from then on.
 */
#include "views/base/TemplateDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "ui/utils/TextContrast.h"
#include "views/base/HudKit.h"
#include "views/base/PaintedPicture.h"

namespace Vesko::View {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

// With the anchors on the parent's opposite corners, the size delta is the difference from the
// parent's size, so zero follows the parent when it is resized.
RectTransform* TemplateDrawing::Stretch(SceneObject* object) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

SceneObject* TemplateDrawing::Layer(SceneObject* parent, const std::string& name) {
  SceneObject* object = SceneObject::Create(name, parent);
  Stretch(object);
  return object;
}

RectTransform* TemplateDrawing::Box(SceneObject* parent, const std::string& name, Vector2 size, Vector2 anchor,
                                    Vector2 position) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  // The pivot equals the anchor, so a box anchored at (0.5, 1) hangs from the parent's top middle
  // and, at position zero, touches that edge from inside.
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* TemplateDrawing::Band(SceneObject* parent, const std::string& name, float edge, float height, float y) {
  RectTransform* rect = Box(parent, name, {0.0f, height}, {0.5f, edge}, {0.0f, y});
  // Box leaves both anchors on one point; spreading them sideways makes the width of 0 mean the
  // parent's full width, while the height stays absolute. The pivot stays at edge, so a band at 1
  // hangs down from the top and one at 0 stands on the foot.
  rect->SetAnchors({0.0f, edge}, {1.0f, edge});
  rect->SetSizeDelta({0.0f, height});
  return rect;
}

Engine::UI::Image* TemplateDrawing::Paint(SceneObject* object, const Engine::Color& colour,
                                          std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  if (sprite) image->SetSprite(std::move(sprite));
  // Decoration must not catch clicks meant for the control it belongs to; a plate that should be
  // clicked has to turn this on again or be made without Paint.
  image->SetRaycastTarget(false);
  return image;
}

Engine::UI::TextLabel* TemplateDrawing::Words(SceneObject* parent, float fontSize, const Engine::Color& colour,
                                              float inset) {
  SceneObject* object = SceneObject::Create("Label", parent);
  RectTransform* rect = Stretch(object);
  // The inset comes off once for each side: 24 in a parent 600 wide leaves 552 for the words.
  rect->SetSizeDelta({-2.0f * inset, 0.0f});
  auto* label = object->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(fontSize);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetColor(colour);
  label->SetRichText(true);
  label->SetRaycastTarget(false);
  return label;
}

Engine::UI::TextLabel* TemplateDrawing::IvoryWords(SceneObject* parent, float fontSize, float inset) {
  return Words(parent, fontSize, HudKit::kIvoryColour, inset);
}

float TemplateDrawing::Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The curve is flat at both ends, so fades start and stop without a visible edge: 0.25 gives
  // about 0.16 and 0.5 gives 0.5.
  return t * t * (3.0f - 2.0f * t);
}

std::shared_ptr<Engine::Sprite> TemplateDrawing::SoftBand() {
  // The distance to the nearer end is measured against a fifth of the width: u = 0.1 gives 0.5,
  // and from 0.2 to 0.8 the band is full. Nothing varies with height, so a few rows are enough.
  static const auto sprite =
      PaintedPicture::PaintNormalised(256, 8, [](float u, float) { return Smooth(std::min(u, 1.0f - u) / 0.2f); });
  return sprite;
}

std::shared_ptr<Engine::Sprite> TemplateDrawing::Disc() {
  // The distance inside the rim is turned into texels by the factor 96, so alpha climbs from 0 to
  // 1 over the outermost texel.
  static const auto sprite = PaintedPicture::PaintNormalised(
      96, 96, [](float u, float v) { return std::clamp((0.5f - std::hypot(u - 0.5f, v - 0.5f)) * 96.0f, 0.0f, 1.0f); });
  return sprite;
}

TemplateDrawing::Ribbon TemplateDrawing::AddRibbon(SceneObject* object, Vector2 size) {
  // A null ribbon from the kit means its picture is not there, and the flat plate below takes its
  // place. The inset returned goes with the plate chosen, so callers should use it rather than a
  // fixed one.
  if (Engine::UI::Image* ribbon = HudKit::AddRibbon(object, size.y).ribbon) return {ribbon, HudKit::kRibbonTail};
  Engine::UI::Image* plate = Paint(object, HudKit::kSmokeColour, SoftBand());
  for (const float edge : {0.0f, 1.0f})
    Paint(Band(object, edge > 0.5f ? "RuleTop" : "RuleBottom", edge, 4.0f, 0.0f)->sceneObject(), HudKit::kBrassColour,
          SoftBand());
  return {plate, 24.0f};
}

UI::Banner* TemplateDrawing::AddBanner(SceneObject* parent, const std::string& name, Vector2 size, Vector2 anchor,
                                       Vector2 position, float fontSize) {
  RectTransform* rect = Box(parent, name, size, anchor, position);
  SceneObject* object = rect->sceneObject();
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  group->SetInteractable(false);
  const Ribbon ribbon = AddRibbon(object, size);
  Engine::UI::TextLabel* label = IvoryWords(object, fontSize, ribbon.inset);
  auto* banner = object->AddComponent<UI::Banner>();
  // The banner gets the plate, label, group and rectangle built above, all of them on its own
  // object or below it.
  banner->SetParts(ribbon.plate, label, group, rect);
  return banner;
}

UI::VeskoButton* TemplateDrawing::AddButton(SceneObject* parent, const std::string& name, const char* term,
                                            const Engine::Color& plateColour, Vector2 anchor, Vector2 position,
                                            Vector2 size) {
  RectTransform* rect = Box(parent, name, size, anchor, position);
  SceneObject* object = rect->sceneObject();
  UI::VeskoButton* button = nullptr;
  float inset = 24.0f;
  if (HudKit::Sprite(HudKit::kButton)) {
    Engine::UI::Image* pressed = HudKit::AddImage(object, HudKit::kButtonPressed, plateColour);
    // The pressed plate lies on the button's own object and is the one that takes the clicks, so
    // they still land while the plate at rest is hidden.
    pressed->SetRaycastTarget(true);
    button = object->AddComponent<UI::VeskoButton>();
    button->SetTargetGraphic(pressed);
    button->SetBackground(HudKit::AddImage(Layer(object, "Rest"), HudKit::kButton, plateColour));
    inset = 56.0f;
  } else {
    // Added directly and not through Paint, which would stop the plate from taking clicks.
    auto* plate = object->AddComponent<Engine::UI::Image>();
    plate->SetColor(plateColour);
    Paint(Band(object, "Rule", 0.0f, 6.0f, 0.0f)->sceneObject(), HudKit::kBrassColour);
    button = object->AddComponent<UI::VeskoButton>();
    button->SetBackground(plate);
  }
  // 58 on the standard 150-high button.
  Engine::UI::TextLabel* label = IvoryWords(object, size.y * (58.0f / 150.0f), inset);
  // Ivory words on a dark plate, ink on a light one (the gold plate leaves
  // ivory at 2.5 : 1): whichever stands further from the plate.
  const Engine::Color ink(0.12f, 0.1f, 0.09f, 1.0f);
  // On a tie the label keeps its ivory.
  if (Utils::TextContrast::ContrastRatio(ink, plateColour) > Utils::TextContrast::ContrastRatio(HudKit::kIvoryColour, plateColour))
    label->SetColor(ink);
  // Without a term no Localize is added, so the words are left for the owner to set.
  if (term) label->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  button->SetLabel(label);
  return button;
}

}  // namespace Vesko::View
