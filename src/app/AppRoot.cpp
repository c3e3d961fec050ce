#include "app/AppRoot.h"

#include "app/AppController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace Vesko {

AppController* AppRoot::Create() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kRootName);
  // The action-map input has no input module of its own yet: its event
  // system stays without one until it has.
  Engine::SceneObject::Create(AppController::kInputSystemEventSystemName, root)
      ->AddComponent<Engine::UI::EventSystem>();
  Engine::SceneObject* legacy = Engine::SceneObject::Create(AppController::kOldInputManagerEventSystemName, root);
  legacy->AddComponent<Engine::UI::EventSystem>();
  legacy->AddComponent<Engine::UI::StandaloneInputModule>();
  return root->AddComponent<AppController>();
}

}  // namespace Vesko
