#include "views/match/presenter/GameViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/UIRootView.h"
#include "views/board/BoardView.h"
#include "views/match/dice/RollDiceView.h"
#include "views/match/presenter/GameView.h"

namespace Vesko::View {

Engine::SceneObject* GameViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  auto* presenter = root->AddComponent<GameView>();
  // The 3D board's presenter: the match's board, its squares and tokens.
  Engine::SceneObject::Create("BoardView", root)->AddComponent<BoardView>();
  // The roll's view: it lets the seat throw and turns the dice's result
  // into the roll the seat states wait for.
  Engine::SceneObject::Create("RollDiceView", root)->AddComponent<RollDiceView>();
  // The UI over the board, the viri sheet in its right column; the
  // presenter's Init sets its layout up and finds the sheet among its views.
  if (Engine::TemplateRegistry::Contains(IngameCanvasTemplate::kTemplateName))
    if (Engine::SceneObject* ui = Engine::TemplateRegistry::Instantiate(IngameCanvasTemplate::kTemplateName, root))
      presenter->SetUIRootView(ui->GetComponent<UIRootView>());
  return root;
}

void GameViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &GameViewTemplate::Build); }

}  // namespace Vesko::View
