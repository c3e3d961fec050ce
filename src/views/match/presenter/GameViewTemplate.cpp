#include "views/match/presenter/GameViewTemplate.h"

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/UIRootView.h"
#include "views/board/BoardView.h"
#include "views/layout/IngameLayout.h"
#include "views/match/dice/RollDiceView.h"
#include "views/match/presenter/GameView.h"

namespace Vesko::View {

namespace {

using Engine::UI::RectTransform;

// The in-game UI is laid out for this screen and scaled from it.
constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;
// Where the layout's containers sit until its aspect class's placements
// are applied: the sheet's column down the right, the header across the
// rest of the top, the turn views' column under it on the left.
constexpr float kColumnAnchor = 0.7f;
constexpr float kHeaderBottomAnchor = 0.85f;
constexpr float kLeftColumnAnchor = 0.3f;

// A UI object under parent spanning the given anchors, no offsets.
RectTransform* CreateRect(const char* name, Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax) {
  auto* rect = Engine::SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  return rect;
}

}  // namespace

Engine::SceneObject* GameViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  auto* presenter = root->AddComponent<GameView>();
  // The 3D board's presenter: the match's board, its squares and tokens.
  Engine::SceneObject::Create("BoardView", root)->AddComponent<BoardView>();
  // The roll's view: it lets the seat throw and turns the dice's result
  // into the roll the seat states wait for.
  Engine::SceneObject::Create("RollDiceView", root)->AddComponent<RollDiceView>();

  // The in-game UI canvas and its layout.
  Engine::SceneObject* uiObject = CreateRect(kUIRootName, root, {0.0f, 0.0f}, {1.0f, 1.0f})->sceneObject();
  uiObject->AddComponent<Engine::UI::Canvas>();
  auto* scaler = uiObject->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
  uiObject->AddComponent<Engine::UI::GraphicRaycaster>();
  auto* uiRoot = uiObject->AddComponent<UIRootView>();
  uiRoot->SetInGameUICanvasScaler(scaler);
  presenter->SetUIRootView(uiRoot);

  RectTransform* layoutRect = CreateRect(kLayoutName, uiObject, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* layout = layoutRect->sceneObject()->AddComponent<IngameLayout>();
  Engine::SceneObject* layoutObject = layoutRect->sceneObject();
  layout->m_HeaderContainer = CreateRect(kHeaderName, layoutObject, {0.0f, kHeaderBottomAnchor}, {kColumnAnchor, 1.0f});
  layout->m_LeftContainer = CreateRect(kLeftName, layoutObject, {0.0f, 0.0f}, {kLeftColumnAnchor, kHeaderBottomAnchor});
  layout->m_RightContainer = CreateRect(kRightName, layoutObject, {kColumnAnchor, 0.0f}, {1.0f, 1.0f});
  uiRoot->SetInGameLayout(layout);

  for (const ChildTemplate& child : kChildTemplates) {
    if (!Engine::TemplateRegistry::Contains(child.templateName)) continue;
    RectTransform* container = nullptr;
    for (RectTransform* candidate : layout->GetSubContainers())
      if (candidate && candidate->sceneObject()->name() == std::string_view(child.containerName)) container = candidate;
    Engine::SceneObject* copy =
        Engine::TemplateRegistry::Instantiate(child.templateName, container ? container->sceneObject() : uiObject);
    // Named as its template, not as a copy of it.
    if (copy) copy->SetName(child.templateName);
  }
  return root;
}

void GameViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &GameViewTemplate::Build); }

}  // namespace Vesko::View
