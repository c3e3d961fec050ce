#include "frontend/mainmenu/MainMenuLayout.h"

#include <memory>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::MainMenuLayout {

namespace {

using namespace Engine;
using namespace Engine::UI;

const Color kTitle(0.93f, 0.86f, 0.64f);
const Color kButtonText(0.96f, 0.93f, 0.86f);
// The raised plate's tint per state (its picture is white and greys) and
// the sunk plate it shows pressed or selected.
const Color kBrass(0.72f, 0.56f, 0.27f);
const Color kBrassLit(0.95f, 0.76f, 0.36f);
const Color kBrassSunk(0.56f, 0.42f, 0.18f);
const Color kBrassDisabled(0.42f, 0.40f, 0.37f, 0.7f);
// A dark edge keeps the word legible on every look of the plate.
const Color kButtonTextEdge(0.22f, 0.13f, 0.04f, 0.9f);
const Color kRim(0.98f, 0.95f, 0.86f);
const Color kBadge(0.78f, 0.16f, 0.14f);
constexpr float kRimWidth = 10.0f;
constexpr float kBadgeSize = 56.0f;
// The match interface's kit. A bundle stays with the tag it was first loaded
// under, and the menu loads it before any match does: under the front end's
// tag, leaving the menus for a match would unload the kit the match draws
// with, so the menu holds it under the program-wide tag.
constexpr const char* kKitBundle = "ui_hud";
constexpr const char* kKitTag = "global";
constexpr const char* kRaisedPlate = "UI/Hud/Button";
constexpr const char* kSunkPlate = "UI/Hud/ButtonPressed";

RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Stretched over its parent, grown by grow on each axis.
RectTransform* Stretched(const char* name, SceneObject* parent, Vector2 grow = {0.0f, 0.0f}) {
  RectTransform* rect = Element(name, parent, {0.0f, 0.0f}, grow);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  return rect;
}

TextLabel* Label(SceneObject* parent, const char* name, float size, const Color& colour) {
  auto* label = Stretched(name, parent)->sceneObject()->AddComponent<TextLabel>();
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  return label;
}

// An image of a kit picture in a colour, sliced by its border; a flat colour
// when the kit cannot be loaded.
Image* Plate(SceneObject* object, const char* picture, const Color& colour) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(colour);
  using Qzt::ResourceSystem::ResourceSystem;
  std::shared_ptr<Sprite> sprite =
      ResourceSystem::IsInitialized() ? ResourceSystem::Load<Sprite>(picture, kKitBundle, kKitTag) : nullptr;
  if (sprite) {
    const Vector4& border = sprite->border();
    const bool sliced = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(Image::Type::Sliced);
  }
  return image;
}

}  // namespace

void Title(SceneObject* root) {
  SceneObject* title = Element("Title", root, {0.0f, 330.0f}, {1200.0f, 220.0f})->sceneObject();
  Label(title, "Label", 150.0f, kTitle)->SetText("Vesko");
}

UI::VeskoButton* Button(SceneObject* root, const char* name, const Place& place, const std::string& term,
                        float textSize) {
  SceneObject* object = Element(name, root, place.centre, place.size)->sceneObject();
  // Drawn in this order: the selection's rim, the sunk plate, the raised
  // plate over it, the word.
  SceneObject* rim = Stretched("SelectionRim", object, {2.0f * kRimWidth, 2.0f * kRimWidth})->sceneObject();
  Plate(rim, kRaisedPlate, kRim)->SetRaycastTarget(false);
  rim->SetActive(false);
  Plate(Stretched("Sunk", object)->sceneObject(), kSunkPlate, kBrassSunk);
  Image* raised = Plate(Stretched("Raised", object)->sceneObject(), kRaisedPlate, Color(1.0f, 1.0f, 1.0f));
  TextLabel* word = Label(object, "Label", textSize, kButtonText);
  word->SetOutlineColor(kButtonTextEdge);
  if (!term.empty()) word->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);

  // The state tints the raised plate alone; the group keeps the word's
  // colour (a button with a group fades the group instead of its label).
  auto* group = object->AddComponent<CanvasGroup>();
  auto* button = object->AddComponent<UI::VeskoButton>();
  button->SetCanvasGroup(group);
  button->SetTargetGraphic(raised);
  button->SetLabel(word);
  // Hidden while pressed or selected: the sunk plate shows.
  button->SetBackground(raised);
  ColorBlock colours = button->colors();
  colours.normalColor = kBrass;
  colours.highlightedColor = kBrassLit;
  colours.pressedColor = kBrass;
  colours.selectedColor = kBrass;
  colours.disabledColor = kBrassDisabled;
  button->SetColors(colours);
  button->SetInteractable(false);
  return button;
}

SceneObject* SubLabel(UI::VeskoButton& button) {
  SceneObject* object = button.sceneObject();
  // The word moves up to make room.
  if (TextLabel* word = button.Label()) {
    auto* rect = word->sceneObject()->GetComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.4f});
  }
  RectTransform* rect = Stretched("SubLabel", object);
  rect->SetAnchorMax({1.0f, 0.45f});
  auto* label = rect->sceneObject()->AddComponent<TextLabel>();
  label->SetFontSize(36.0f);
  label->SetColor(kButtonText);
  label->SetOutlineColor(kButtonTextEdge);
  label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  return rect->sceneObject();
}

UI::NotificationIcon* Badge(UI::VeskoButton& button) {
  RectTransform* rect = Element("Badge", button.sceneObject(), {0.0f, 0.0f}, {kBadgeSize, kBadgeSize});
  // Centred on the button's top right corner.
  rect->SetAnchorMin({1.0f, 1.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetAnchoredPosition({-8.0f, -8.0f});
  SceneObject* object = rect->sceneObject();
  object->AddComponent<Image>()->SetColor(kBadge);
  auto* icon = object->AddComponent<UI::NotificationIcon>();
  icon->SetCountLabel(Label(object, "Count", 34.0f, kButtonText));
  object->SetActive(false);
  return icon;
}

SceneObject* Slot(SceneObject* root, const char* name, const Place& place) {
  return Element(name, root, place.centre, place.size)->sceneObject();
}

}  // namespace Vesko::MainMenuLayout
