#include "views/match/presenter/GameViewTemplate.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "presentation/widgets/Banner.h"
#include "ui/input/InputEnums.h"
#include "ui/widgets/VeskoInputIndicatorIcon.h"
#include "views/base/TemplateDrawing.h"
#include "engine/scene/TemplateRegistry.h"
#include "views/base/HudKit.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/PaintedPicture.h"
#include "views/base/UIRootView.h"
#include "views/board/BoardView.h"
#include "views/board/VeskoVirtualCursor.h"
#include "views/match/dice/RollDiceView.h"
#include "views/match/companion/CompanionGameViewTemplate.h"
#include "views/match/presenter/GameView.h"

namespace Vesko::View {

namespace {

using Draw = TemplateDrawing;

// The roll's banners over the board, in the match UI's left column: the
// prompt low down, below the waiting dice, with the roll action's glyph at
// its left end; the result (an invalid throw's message) above the dice.
void BuildRollBanners(Engine::SceneObject* ui, RollDiceView& view) {
  Engine::Transform* left = ui ? ui->transform()->Find("SafeArea/IngameLayout/Left") : nullptr;
  if (left == nullptr) return;
  Engine::SceneObject* column = left->sceneObject();
  Engine::SceneObject* holder = Draw::Layer(column, "RollDiceBanners");
  UI::Banner* prompt = Draw::AddBanner(holder, "RollPromptBanner", {1500.0f, 120.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, 64.0f);
  Engine::SceneObject* glyphObject =
      Draw::Box(prompt->sceneObject(), "Glyph", {110.0f, 110.0f}, {0.0f, 0.5f}, {40.0f, 0.0f})->sceneObject();
  auto* glyph = glyphObject->AddComponent<UI::VeskoInputIndicatorIcon>();
  glyph->SetIndicatorIcon(glyphObject->AddComponent<Engine::UI::Image>());
  glyph->SetShowOnlyWhenResponding(true);
  glyph->SetInputAction(UI::Input::EInputAction::Ingame_RollDice);
  UI::Banner* result = Draw::AddBanner(holder, "RollResultBanner", {1500.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, 260.0f}, 64.0f);
  prompt->sceneObject()->SetActive(false);
  result->sceneObject()->SetActive(false);
  view.SetParts(prompt, result);
}

}  // namespace

Engine::SceneObject* GameViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  auto* presenter = root->AddComponent<GameView>();
  // The 3D board's presenter: the match's board, its squares and tokens.
  auto* board = Engine::SceneObject::Create("BoardView", root)->AddComponent<BoardView>();
  // The roll's view: it lets the seat throw and turns the dice's result
  // into the roll the seat states wait for.
  auto* roll = Engine::SceneObject::Create("RollDiceView", root)->AddComponent<RollDiceView>();
  // The UI over the board, the viri sheet in its right column; the
  // presenter's Init sets its layout up and finds the sheet among its views.
  if (Engine::TemplateRegistry::Contains(IngameCanvasTemplate::kTemplateName))
    if (Engine::SceneObject* ui = Engine::TemplateRegistry::Instantiate(IngameCanvasTemplate::kTemplateName, root)) {
      presenter->SetUIRootView(ui->GetComponent<UIRootView>());
      BuildRollBanners(ui, *roll);
      board->SetVirtualCursor(BuildBoardCursor(ui));
      // The local-play notices; their views stay idle in other matches.
      CompanionGameViewTemplate::BuildMainScreenNotices(ui);
    }
  return root;
}

VeskoVirtualCursor* GameViewTemplate::BuildBoardCursor(Engine::SceneObject* canvasRoot) {
  using Draw = TemplateDrawing;
  // Over everything else on the canvas (its last child), taking no clicks.
  Engine::SceneObject* layer = Draw::Layer(canvasRoot, "BoardCursor");
  auto* cursor = layer->AddComponent<VeskoVirtualCursor>();
  // A brass ring with a soft rim: the point the keys and the stick aim.
  static const auto ring = PaintedPicture::PaintNormalised(96, 96, [](float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    return Draw::Smooth((r - 0.62f) / 0.08f) * Draw::Smooth((0.98f - r) / 0.08f);
  });
  // The glow that stands for the cursor over a lit square.
  static const auto glow = PaintedPicture::PaintNormalised(96, 96, [](float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    return 0.85f * Draw::Smooth((1.0f - r) / 0.5f);
  });
  Engine::UI::RectTransform* highlight =
      Draw::Box(layer, "Highlight", {kCursorSize * 1.5f, kCursorSize * 1.5f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  Draw::Paint(highlight->sceneObject(), HudKit::kIvoryColour, glow);
  Engine::UI::RectTransform* graphic =
      Draw::Box(layer, "Cursor", {kCursorSize, kCursorSize}, {0.5f, 0.5f}, {0.0f, 0.0f});
  Draw::Paint(graphic->sceneObject(), HudKit::kBrassColour, ring);
  highlight->sceneObject()->SetActive(false);
  graphic->sceneObject()->SetActive(false);
  cursor->SetCursor(graphic);
  cursor->SetHighlight(highlight);
  return cursor;
}

void GameViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &GameViewTemplate::Build); }

}  // namespace Vesko::View
