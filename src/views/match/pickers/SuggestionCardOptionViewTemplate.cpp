/*
 * Builds the option's object tree in code and gives the template registry the function that does
 * it. The root comes first, the child rectangles are hung on it through two small helpers, and the
 * view component is added last, when the children it has to point at exist. The view receives
 * those pointers in one Parts value. After that the parts that mark a state are switched off, so a
 * new option starts with only its background, picture and label.
 */
#include "views/match/pickers/SuggestionCardOptionViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/match/pickers/IconPlayerAvatarView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"

namespace Vesko::View {

namespace {
// A child rectangle at the anchor point with that size and offset.
Engine::SceneObject* AddChild(Engine::SceneObject* parent, const char* name, const Engine::Vector2& anchor,
                              const Engine::Vector2& size, const Engine::Vector2& position) {
  // Both anchors get the same point, so the rectangle keeps the given size whatever the size of
  // its parent.
  Engine::SceneObject* child = Engine::SceneObject::Create(name, parent);
  auto* rect = child->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return child;
}

// For pictures that are only for show: with raycasts off they leave the pointer to the root's
// image, on the object that also carries the view and its handlers.
Engine::UI::Image* AddPicture(Engine::SceneObject* object, const Engine::Color& color) {
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}
}  // namespace

Engine::SceneObject* SuggestionCardOptionViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  root->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({kWidth, kHeight});
  auto* hitArea = root->AddComponent<Engine::UI::Image>();
  hitArea->SetColor({0.16f, 0.13f, 0.11f, 0.85f});

  // With centred pivots the picture covers x 8 to 72 (40 plus or minus 32) and the label 86 to 346
  // (216 plus or minus 130) of the root's 360.
  const Engine::Vector2 left{0.0f, 0.5f};
  const Engine::Vector2 pictureSize{64.0f, 88.0f};
  Engine::SceneObject* pictureObject = AddChild(root, "Picture", left, pictureSize, {40.0f, 0.0f});
  auto* picture = AddPicture(pictureObject, {1.0f, 1.0f, 1.0f, 1.0f});

  Engine::SceneObject* labelObject = AddChild(root, "Label", left, {260.0f, 80.0f}, {216.0f, 0.0f});
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(30.0f);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  label->SetColor({0.95f, 0.92f, 0.86f, 1.0f});
  label->SetRaycastTarget(false);

  // Anchor, size and offset must stay equal to the picture's for the overlay to cover it exactly.
  // Black at alpha 0.6 lets about 40% of the picture's colour through.
  Engine::SceneObject* fadeObject = AddChild(root, "OptionFade", left, pictureSize, {40.0f, 0.0f});
  auto* fade = AddPicture(fadeObject, {0.0f, 0.0f, 0.0f, 0.6f});

  Engine::SceneObject* selected = AddChild(root, "Selected", {1.0f, 0.5f}, {40.0f, 40.0f}, {-32.0f, 0.0f});
  AddPicture(selected, {0.95f, 0.78f, 0.3f, 1.0f});
  Engine::SceneObject* accusationMark = AddChild(root, "AccusationMark", {0.0f, 1.0f}, {28.0f, 28.0f}, {12.0f, -12.0f});
  AddPicture(accusationMark, {0.85f, 0.2f, 0.15f, 1.0f});
  // As large as the root, so it would come between the pointer and the root's image if it took
  // raycasts.
  Engine::SceneObject* hover = AddChild(root, "Hover", {0.5f, 0.5f}, {kWidth, kHeight}, {0.0f, 0.0f});
  AddPicture(hover, {1.0f, 1.0f, 1.0f, 0.15f});
  Engine::SceneObject* heldBy = AddChild(root, "HeldBy", {1.0f, 0.5f}, {32.0f, 32.0f}, {-84.0f, 0.0f});
  // The badge and its background share one object, so switching heldBy off hides both.
  auto* badge = heldBy->AddComponent<IconPlayerAvatarView>();
  badge->SetBackground(AddPicture(heldBy, {1.0f, 1.0f, 1.0f, 1.0f}));

  auto* view = root->AddComponent<SuggestionCardOptionView>();
  SuggestionCardOptionView::Parts parts;
  parts.option = picture;
  parts.label = label;
  parts.heldByPlayerBadge = badge;
  parts.selectedObject = selected;
  parts.optionFadeObject = fadeObject;
  parts.optionFade = fade;
  parts.accusationTargetObject = accusationMark;
  parts.hoverImage = hover;
  view->SetParts(parts);
  for (Engine::SceneObject* off : {fadeObject, selected, accusationMark, hover, heldBy}) off->SetActive(false);
  return root;
}

void SuggestionCardOptionViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
