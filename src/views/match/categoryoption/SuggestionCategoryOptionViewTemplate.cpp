/*
 * Builds the object tree of a category button in code and registers it as a template. Build wires
 * the parts into the view before it returns the root. Register has to run before category options
 * are wanted, because it also installs the creator they are made with.
 */
#include "views/match/categoryoption/SuggestionCategoryOptionViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/categoryoption/SuggestionCategoryOptionView.h"

namespace Vesko::View {

Engine::SceneObject* SuggestionCategoryOptionViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  root->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({kWidth, kHeight});
  SuggestionCategoryOptionView::Parts parts;
  // Added before the plate, so that the plate, as the later sibling, is drawn over it.
  parts.highlightObject = SuggestionCardViewTemplate::AddFilling(root, "Highlight", 6.0f);
  parts.highlight = SuggestionCardViewTemplate::AddPicture(parts.highlightObject, {0.98f, 0.8f, 0.36f, 1.0f});
  Engine::SceneObject* plate = SuggestionCardViewTemplate::AddFilling(root, "Plate");
  auto* plateImage = plate->AddComponent<Engine::UI::Image>();
  plateImage->SetColor({0.16f, 0.13f, 0.11f, 0.92f});
  parts.button = plate->AddComponent<UI::VeskoButton>();

  Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", plate);
  auto* iconRect = icon->AddComponent<Engine::UI::RectTransform>();
  // Both anchors lie at the middle of the left edge. With a centred pivot, a width of 64 at x = 48
  // spans 16 to 80, which leaves 16 units before the name begins at 96.
  iconRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  iconRect->SetSizeDelta({64.0f, 64.0f});
  iconRect->SetAnchoredPosition({48.0f, 0.0f});
  parts.categoryIcon = SuggestionCardViewTemplate::AddPicture(icon, {1.0f, 1.0f, 1.0f, 1.0f});
  parts.categoryIcon->SetPreserveAspect(true);

  Engine::SceneObject* name = Engine::SceneObject::Create("Name", plate);
  auto* nameRect = name->AddComponent<Engine::UI::RectTransform>();
  // Stretches with the plate, inset by 96 on the left, 12 on the right and 8 above and below: a
  // plate of 300 x 96 leaves 192 x 80 for the text.
  nameRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  nameRect->SetOffsetMin({96.0f, 8.0f});
  nameRect->SetOffsetMax({-12.0f, -8.0f});
  auto* label = name->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(30.0f);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  label->SetColor({0.95f, 0.92f, 0.86f, 1.0f});
  // Keeps the label from catching pointer hits that are meant for the button beneath it.
  label->SetRaycastTarget(false);
  parts.categoryNameLabel = label;

  auto* view = root->AddComponent<SuggestionCategoryOptionView>();
  view->SetParts(parts);
  // The highlight stays off in the template; Setup on an option turns it on.
  parts.highlightObject->SetActive(false);
  return root;
}

void SuggestionCategoryOptionViewTemplate::Register() {
  Engine::TemplateRegistry::Register(kTemplateName, &Build);
  ISuggestionCategoryOptionView::InstallCreator([](Logic::GameContext& gameContext, Engine::Transform* parent) {
    // The cast happens while the full type is known, because the interface is a second base and
    // its address may differ from the view's.
    return static_cast<ISuggestionCategoryOptionView*>(
        ViewFactory::CreateView<SuggestionCategoryOptionView>(gameContext, parent));
  });
}

}  // namespace Vesko::View
