#pragma once
// The full-screen shadow behind the local-play set-up steps. Several
// screens ask for it; only the screen that last showed it may hide it, so a
// screen leaving late cannot take away the shadow of the one that follows.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
}

namespace Vesko::UI::Lobby {
class PreGameSetupView;
}

namespace Vesko::Lobby {

class LocalPlayShadowBackgroundManager : public Engine::Cloneable<LocalPlayShadowBackgroundManager> {
public:
  // The shadow's object and its image (on that object or below it).
  void SetShadow(Engine::SceneObject* shadowObject, Engine::UI::Image* shadow);

  // requester may be null; shadowColorString is "#" and eight hexadecimal
  // digits (alpha last). A colour that does not read leaves the image's.
  void ChangeShadowVisibility(const UI::Lobby::PreGameSetupView* requester, bool newState,
                              const std::string& shadowColorString);

  const UI::Lobby::PreGameSetupView* LatestShowRequester() const { return m_LatestShowRequester; }
  bool IsShown() const;

private:
  Engine::Ref<Engine::SceneObject> m_ShadowGO;
  Engine::Ref<Engine::UI::Image> m_Shadow;
  const UI::Lobby::PreGameSetupView* m_LatestShowRequester = nullptr;
};

}  // namespace Vesko::Lobby
