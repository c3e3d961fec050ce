#include "views/match/SuggestionCardViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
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
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({-margin, -margin});
  rect->SetOffsetMax({margin, margin});
  return child;
}

Engine::UI::Image* SuggestionCardViewTemplate::AddPicture(Engine::SceneObject* object, const Engine::Color& color) {
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

Engine::SceneObject* SuggestionCardViewTemplate::Build() {
  return BuildCard(kTemplateName, [](Engine::SceneObject* root) { return root->AddComponent<SuggestionCardView>(); });
}

Engine::SceneObject* SuggestionCardViewTemplate::BuildCard(const char* templateName,
                                                           SuggestionCardView* (*addView)(Engine::SceneObject*)) {
  Engine::SceneObject* root = Engine::SceneObject::Create(templateName);
  AddRect(root, {kWidth, kHeight});
  // The clear picture over the whole card is what the pointer hits.
  auto* hitArea = root->AddComponent<Engine::UI::Image>();
  hitArea->SetColor({1.0f, 1.0f, 1.0f, 0.0f});

  Engine::SceneObject* followUpTarget = AddFilling(root, "FollowUpTarget", 8.0f);
  auto* followUpBackground = AddPicture(followUpTarget, {1.0f, 1.0f, 1.0f, 1.0f});

  auto* back = AddPicture(AddFilling(root, "Back"), {1.0f, 1.0f, 1.0f, 1.0f});
  Engine::SceneObject* frontObject = AddFilling(root, "Front");
  auto* front = AddPicture(frontObject, {1.0f, 1.0f, 1.0f, 1.0f});

  Engine::SceneObject* nameObject = Engine::SceneObject::Create("Name", frontObject);
  auto* nameRect = nameObject->AddComponent<Engine::UI::RectTransform>();
  nameRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  nameRect->SetPivot({0.5f, 0.0f});
  nameRect->SetSizeDelta({-24.0f, 56.0f});
  nameRect->SetAnchoredPosition({0.0f, 14.0f});
  auto* name = nameObject->AddComponent<Engine::UI::TextLabel>();
  name->SetFontSize(26.0f);
  name->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  name->SetColor({0.12f, 0.1f, 0.09f, 1.0f});
  name->SetRaycastTarget(false);

  auto* fade = AddPicture(AddFilling(root, "CardFade"), {0.0f, 0.0f, 0.0f, 0.55f});

  Engine::SceneObject* marker = Engine::SceneObject::Create("FollowUpMarker", root);
  auto* markerRect = marker->AddComponent<Engine::UI::RectTransform>();
  markerRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  markerRect->SetSizeDelta({36.0f, 36.0f});
  markerRect->SetAnchoredPosition({0.0f, 30.0f});
  AddPicture(marker, {1.0f, 1.0f, 1.0f, 1.0f});

  auto* handler = root->AddComponent<SuggestionCardViewInputHandler>();
  SuggestionCardView* view = addView(root);
  view->SetInteractableStyle(EInteractableStyle::None);
  view->SetParts(front, back, fade, name, followUpBackground, marker, handler);
  fade->sceneObject()->SetActive(false);
  followUpTarget->SetActive(false);
  marker->SetActive(false);
  return root;
}

void SuggestionCardViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
