/*
 * Builds the card's object tree in code and hands its pieces to the widget component. Register
 * stores Build with the template registry, Build calls BuildCard with the plain widget, and
 * BuildCard takes any widget through addView. While the tree grows, BuildCard collects the pieces
 * in one Parts value, passes that to the view near the end, and only then turns off the pieces
 * that start hidden.
 */
#include "views/match/SuggestionCardViewTemplate.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/base/PaintedPicture.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewInputHandler.h"

namespace Vesko::View {

namespace {
Engine::UI::RectTransform* AddRect(Engine::SceneObject* object, const Engine::Vector2& size) {
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}
}  // namespace

Engine::SceneObject* SuggestionCardViewTemplate::AddFilling(Engine::SceneObject* parent, const std::string& name,
                                                            float margin) {
  Engine::SceneObject* child = Engine::SceneObject::Create(name, parent);
  auto* rect = child->AddComponent<Engine::UI::RectTransform>();
  // The anchors sit on the parent's corners, so the two offsets are measured from those corners
  // and the child follows the parent's size. On the 220 x 320 card a margin of 6 gives 232 x 332,
  // and a margin of 0 covers the card exactly.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({-margin, -margin});
  rect->SetOffsetMax({margin, margin});
  return child;
}

Engine::UI::Image* SuggestionCardViewTemplate::AddPicture(Engine::SceneObject* object, const Engine::Color& color) {
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(color);
  // Pictures lie over the root's clear image, so they must let the pointer through for the root to
  // receive clicks and hovers.
  image->SetRaycastTarget(false);
  return image;
}

Engine::SceneObject* SuggestionCardViewTemplate::Build() {
  // The lambda captures nothing, so it converts to the plain function pointer that BuildCard
  // takes; one with captures would not compile here.
  return BuildCard(kTemplateName, [](Engine::SceneObject* root) { return root->AddComponent<SuggestionCardView>(); });
}

std::shared_ptr<Engine::Sprite> SuggestionCardViewTemplate::CornersSprite() {
  // Four brackets at the corners of the card's frame, white on clear so that
  // the corners image tints them: one texel a card unit, 3 units thick.
  constexpr int kW = static_cast<int>(kWidth), kH = static_cast<int>(kHeight);
  // Painted on the first call and kept by the static pointer for the rest of the program, so later
  // calls only hand out another reference to the same sprite.
  static const std::shared_ptr<Engine::Sprite> sprite = PaintedPicture::Paint(kW, kH, [](float fx, float fy) {
    constexpr int kInset = 9, kArm = 34, kThickness = 3;
    // Measuring from the nearer edge folds the four corners onto one, so a single test draws all
    // the brackets. At x = 0 and at x = 219 alike, dx is 0 - 9 = -9, which is outside the bracket.
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    // Distances from the nearest vertical and horizontal card edges.
    const int dx = std::min(x, kW - 1 - x) - kInset;
    const int dy = std::min(y, kH - 1 - y) - kInset;
    // Each bracket lives in a 34 x 34 square that starts 9 units in, and only its outer 3 units
    // are painted. Texel (10, 40) has dx 1 and dy 31 and is white; (20, 30) has dx 11 and dy 21
    // and is clear; (10, 60) has dy 51 and is past the arm.
    if (dx < 0 || dy < 0 || dx >= kArm || dy >= kArm) return 0.0f;
    return dx < kThickness || dy < kThickness ? 1.0f : 0.0f;
  });
  return sprite;
}

// addView must put its component on the given root and return it, because the result is used at
// once without a null check.
Engine::SceneObject* SuggestionCardViewTemplate::BuildCard(const char* templateName,
                                                           SuggestionCardView* (*addView)(Engine::SceneObject*)) {
  Engine::SceneObject* root = Engine::SceneObject::Create(templateName);
  AddRect(root, {kWidth, kHeight});
  // The clear picture over the whole card is what the pointer hits.
  auto* hitArea = root->AddComponent<Engine::UI::Image>();
  hitArea->SetColor({1.0f, 1.0f, 1.0f, 0.0f});

  SuggestionCardView::Parts parts;
  // The two frames are made before Back and Front so that they lie behind the card and only their
  // rims show. FollowUpTarget's margin of 8 reaches 2 units past Highlight's 6.
  Engine::SceneObject* highlight = AddFilling(root, "Highlight", 6.0f);
  AddPicture(highlight, {0.98f, 0.8f, 0.36f, 0.9f});
  parts.highlight = highlight;
  Engine::SceneObject* followUpTarget = AddFilling(root, "FollowUpTarget", 8.0f);
  parts.followUpTargetBackground = AddPicture(followUpTarget, {1.0f, 1.0f, 1.0f, 1.0f});

  parts.back = AddPicture(AddFilling(root, "Back"), {1.0f, 1.0f, 1.0f, 1.0f});
  Engine::SceneObject* front = AddFilling(root, "Front");
  parts.frontBackground = AddPicture(front, {1.0f, 1.0f, 1.0f, 1.0f});
  // The picture in the frame's panel, above the name's band.
  Engine::SceneObject* pictureObject = Engine::SceneObject::Create("Picture", front);
  auto* pictureRect = pictureObject->AddComponent<Engine::UI::RectTransform>();
  pictureRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Leaves 16 units at the left, right and top and 70 at the bottom, so on a 220 x 320 front the
  // panel is 188 x 234. The 70 is where the name's band ends, so change the two together.
  pictureRect->SetOffsetMin({16.0f, 70.0f});
  pictureRect->SetOffsetMax({-16.0f, -16.0f});
  parts.picture = AddPicture(pictureObject, {1.0f, 1.0f, 1.0f, 1.0f});
  parts.picture->SetPreserveAspect(true);
  // No sprite is set here, so the image component stays disabled, while its object remains active.
  parts.picture->SetEnabled(false);
  parts.corners = AddPicture(AddFilling(front, "Corners"), {1.0f, 1.0f, 1.0f, 1.0f});
  parts.corners->SetSprite(CornersSprite());

  Engine::SceneObject* nameObject = Engine::SceneObject::Create("Name", front);
  auto* nameRect = nameObject->AddComponent<Engine::UI::RectTransform>();
  // The band stretches along the front's bottom edge: 24 less than the width gives 196 units, and
  // the height is 56. With the pivot at its foot and a lift of 14, it covers 14 to 70 units above
  // the edge.
  nameRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  nameRect->SetPivot({0.5f, 0.0f});
  nameRect->SetSizeDelta({-24.0f, 56.0f});
  nameRect->SetAnchoredPosition({0.0f, 14.0f});
  auto* name = nameObject->AddComponent<Engine::UI::TextLabel>();
  name->SetFontSize(26.0f);
  // A long name shrinks onto the card's one line rather than run off its foot.
  name->SetWordWrapping(false);
  name->SetEnableAutoSizing(true);
  name->SetFontSizeMin(14.0f);
  name->SetFontSizeMax(26.0f);
  name->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  name->SetColor({0.12f, 0.1f, 0.09f, 1.0f});
  name->SetRaycastTarget(false);
  parts.nameLabel = name;

  parts.cardFade = AddPicture(AddFilling(root, "CardFade"), {0.0f, 0.0f, 0.0f, 0.55f});

  Engine::SceneObject* marker = Engine::SceneObject::Create("FollowUpMarker", root);
  auto* markerRect = marker->AddComponent<Engine::UI::RectTransform>();
  markerRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  markerRect->SetSizeDelta({36.0f, 36.0f});
  markerRect->SetAnchoredPosition({0.0f, 30.0f});
  AddPicture(marker, {1.0f, 1.0f, 1.0f, 1.0f});
  parts.followUpTargetMarker = marker;

  parts.inputHandler = root->AddComponent<SuggestionCardViewInputHandler>();
  SuggestionCardView* view = addView(root);
  view->SetInteractableStyle(EInteractableStyle::None);
  // The view gets its pieces here, so a new part has to be built and stored in parts before this
  // call. That is also why the input handler is added ahead of the view.
  view->SetParts(parts);
  // Done after SetParts, so that these four leave here switched off whatever the view did with
  // them.
  parts.cardFade->sceneObject()->SetActive(false);
  highlight->SetActive(false);
  followUpTarget->SetActive(false);
  marker->SetActive(false);
  return root;
}

void SuggestionCardViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
