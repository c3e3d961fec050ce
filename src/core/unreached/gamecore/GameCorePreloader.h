#pragma once
// The console's first scene: it hands over to the front end as soon as that
// scene has loaded. In instant mode another component starts the load (and
// sets m_LoadSceneOperation); otherwise the preloader loads m_SceneToLoad
// itself, additively. Either way the scene may activate once it is loaded.

#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace Qzt::GameCore {

class GameCorePreloader : public Engine::Cloneable<GameCorePreloader> {
public:
  std::string m_SceneToLoad;
  bool m_AsyncInstantSceneLoad = true;
  std::shared_ptr<Engine::AsyncOperation> m_LoadSceneOperation;

protected:
  void Awake() override;

private:
  Engine::Routine _LoadFrontEnd();
  // Loaded: done, or held back only by activation. Waiting for done alone
  // would wait for ever on a load that is not allowed to activate.
  bool _SceneIsLoaded() const;
};

}  // namespace Qzt::GameCore
