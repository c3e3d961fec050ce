/*
 * Builds the whole tree of the in-game screen in one call, and registers that call as a template.
 * Build sets up the root with its canvas, scaler and root view, nests the safe area and the layout
 * in it, then lets the HUD, set-up and match view builders fill the tree in that order. The layout
 * keeps the three containers as fields, and the HUD and match builders get the same three together
 * with the root. The root stays inactive throughout and is switched on only once the root view
 * holds the layout and the scaler.
 */
#include "views/base/IngameCanvasTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/IngameHudTemplate.h"
#include "views/base/IngameMatchViewsTemplate.h"
#include "views/base/IngameSetupTemplate.h"
#include "views/base/UIRootView.h"
#include "views/layout/IngameLayout.h"
#include "views/layout/SafeArea.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace Vesko::View {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

// Anchors on the parent's opposite corners with no size delta make the rectangle follow its
// parent's size exactly.
RectTransform* Stretched(SceneObject* object) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// Only the anchors change after Stretched, so the zero offsets stay and the container is a pure
// share of its parent: Left, 0 to 0.8 across and 0 to 0.86 up, is 3072 by 1857.6 units of 3840 by
// 2160.
RectTransform* Container(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
  RectTransform* rect = Stretched(SceneObject::Create(name, parent));
  rect->SetAnchors(anchorMin, anchorMax);
  return rect;
}

}  // namespace

SceneObject* IngameCanvasTemplate::Build() {
  SceneObject* root = SceneObject::Create(kTemplateName);
  // Everything is wired before the first component wakes.
  root->SetActive(false);
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
  // 1 matches the height alone: a 2560 x 1080 screen scales by 0.5 and so gets a canvas 5120 units
  // wide.
  scaler->SetMatchWidthOrHeight(1.0f);
  root->AddComponent<Engine::UI::GraphicRaycaster>();
  // Unseen and untouchable until the root view's Init, which comes with the
  // presenter's once the match's scenes have loaded.
  auto* cover = root->AddComponent<Engine::UI::CanvasGroup>();
  cover->SetAlpha(0.0f);
  cover->SetInteractable(false);
  cover->SetBlocksRaycasts(false);
  auto* uiRoot = root->AddComponent<UIRootView>();

  SceneObject* safeObject = SceneObject::Create("SafeArea", root);
  RectTransform* panel = Stretched(safeObject);
  safeObject->AddComponent<SafeArea>()->Panel = panel;

  SceneObject* layoutObject = SceneObject::Create("IngameLayout", safeObject);
  Stretched(layoutObject);
  auto* layout = layoutObject->AddComponent<IngameLayout>();
  layout->m_HeaderContainer = Container(layoutObject, "Header", {0.0f, 0.86f}, {0.8f, 1.0f});
  layout->m_LeftContainer = Container(layoutObject, "Left", {0.0f, 0.0f}, {0.8f, 0.86f});
  RectTransform* right = Container(layoutObject, "Right", {0.8f, 0.0f}, {1.0f, 1.0f});
  layout->m_RightContainer = right;
  if (Engine::TemplateRegistry::Contains(ViriSheetViewTemplate::kTemplateName))
    Engine::TemplateRegistry::Instantiate(ViriSheetViewTemplate::kTemplateName, right->sceneObject());
  // Has to run before the match views' builder, which looks up the ConfirmReadyView made here in
  // the left container and the fade made here on the root.
  IngameHudTemplate::BuildInto({root, layout->m_HeaderContainer.get(), layout->m_LeftContainer.get(), right});
  // The set-up's layer draws on a canvas of its own above the fade, which
  // the match views' builder keeps last.
  IngameSetupTemplate::BuildInto(root);
  IngameMatchViewsTemplate::BuildInto({root, layout->m_HeaderContainer.get(), layout->m_LeftContainer.get(), right});

  uiRoot->SetInGameLayout(layout);
  uiRoot->SetInGameUICanvasScaler(scaler);
  root->SetActive(true);
  return root;
}

void IngameCanvasTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
