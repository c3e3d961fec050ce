#include "views/match/presenter/GameViewTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "views/match/presenter/GameView.h"

namespace Vesko::View {

Engine::SceneObject* GameViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  root->AddComponent<GameView>();
  return root;
}

void GameViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &GameViewTemplate::Build); }

}  // namespace Vesko::View
