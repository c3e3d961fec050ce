/*
 * Turns a template into a running match presenter and takes it down again; a failure to load or a
 * template without a presenter gives null.
 */
#include "views/base/GameViewFactory.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/SceneObject.h"
#include "game/host/IGameView.h"
#include "views/base/ViewFactory.h"

namespace Vesko::View {

IGameView* GameViewFactory::CreateGameView(const std::string& templatePath, const std::string& collection) {
  const auto asset =
      Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(templatePath, collection, kContextTag);
  if (!asset) return nullptr;
  const Engine::SceneObject* root = asset->root();
  // Tested on the template's own root, so an unsuitable template is refused before anything is put
  // into the scene.
  if (!root || !root->GetComponent<IGameView>()) {
    QztLogger::M::LogError(GameController::kLogChannel,
                           "The template " + templatePath + " carries no match presenter on its root");
    return nullptr;
  }
  Engine::SceneObject* made = asset->Instantiate();
  return made ? made->GetComponent<IGameView>() : nullptr;
}

void GameViewFactory::DestroyGameView(IGameView* gameView) {
  // The interface is cast across to the component to reach its scene object. An object already
  // marked is not destroyed twice, and the template clean-up below runs in every case, even for
  // null.
  if (auto* component = dynamic_cast<Engine::Component*>(gameView)) {
    if (!component->IsMarkedForDestroy()) Engine::Destroy(component->sceneObject());
  }
  ViewFactory::Cleanup();
}

}  // namespace Vesko::View
