#include "views/match/viricard/ViriCardViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/viricard/ViriCardView.h"

namespace Vesko::View {

namespace {

Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name, const Engine::Vector2& anchor,
                           const Engine::Vector2& size, const Engine::Vector2& at) {
  Engine::SceneObject* child = Engine::SceneObject::Create(name, parent);
  auto* rect = child->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return child;
}

}  // namespace

Engine::SceneObject* ViriCardViewTemplate::Build() {
  Engine::SceneObject* root = SuggestionCardViewTemplate::BuildCard(
      kTemplateName, [](Engine::SceneObject* object) -> SuggestionCardView* {
        return object->AddComponent<ViriCardView>();
      });
  Engine::Transform* frontTransform = root->transform()->Find("Front");
  Engine::Transform* backTransform = root->transform()->Find("Back");
  Engine::SceneObject* front = frontTransform ? frontTransform->sceneObject() : root;
  Engine::SceneObject* back = backTransform ? backTransform->sceneObject() : root;

  auto* magnifier = SuggestionCardViewTemplate::AddPicture(
      Child(front, "Magnifier", {0.5f, 1.0f}, {72.0f, 72.0f}, {0.0f, -64.0f}), {1.0f, 1.0f, 1.0f, 1.0f});
  Engine::SceneObject* descriptionObject = Child(front, "Description", {0.5f, 0.5f},
                                                 {SuggestionCardViewTemplate::kWidth - 32.0f, 160.0f}, {0.0f, -30.0f});
  auto* description = descriptionObject->AddComponent<Engine::UI::TextLabel>();
  description->SetFontSize(20.0f);
  description->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  description->SetColor({0.12f, 0.1f, 0.09f, 1.0f});
  description->SetRaycastTarget(false);
  auto* backMagnifier = SuggestionCardViewTemplate::AddPicture(
      Child(back, "BackMagnifier", {0.5f, 0.5f}, {128.0f, 128.0f}, {0.0f, 0.0f}), {1.0f, 1.0f, 1.0f, 1.0f});

  if (auto* view = root->GetComponent<ViriCardView>()) view->SetViriParts(description, magnifier, backMagnifier);
  return root;
}

void ViriCardViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

IViriCardView* ViriCardViewMaker::CreateViriCardView(Logic::GameContext& gameContext, Engine::Transform* parent) {
  return ViewFactory::CreateView<ViriCardView>(gameContext, parent);
}

}  // namespace Vesko::View
