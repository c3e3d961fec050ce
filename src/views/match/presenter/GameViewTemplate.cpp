#include "views/match/presenter/GameViewTemplate.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/HudKit.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"
#include "views/base/UIRootView.h"
#include "views/board/BoardView.h"
#include "views/board/VeskoVirtualCursor.h"
#include "views/match/dice/RollDiceView.h"
#include "views/match/presenter/GameView.h"

namespace Vesko::View {

Engine::SceneObject* GameViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  auto* presenter = root->AddComponent<GameView>();
  // The 3D board's presenter: the match's board, its squares and tokens.
  auto* board = Engine::SceneObject::Create("BoardView", root)->AddComponent<BoardView>();
  // The roll's view: it lets the seat throw and turns the dice's result
  // into the roll the seat states wait for.
  Engine::SceneObject::Create("RollDiceView", root)->AddComponent<RollDiceView>();
  // The UI over the board, the viri sheet in its right column; the
  // presenter's Init sets its layout up and finds the sheet among its views.
  if (Engine::TemplateRegistry::Contains(IngameCanvasTemplate::kTemplateName))
    if (Engine::SceneObject* ui = Engine::TemplateRegistry::Instantiate(IngameCanvasTemplate::kTemplateName, root)) {
      presenter->SetUIRootView(ui->GetComponent<UIRootView>());
      board->SetVirtualCursor(BuildBoardCursor(ui));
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
