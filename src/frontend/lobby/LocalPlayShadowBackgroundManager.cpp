/*
 * Shows, hides and colours one shared shadow object, and remembers the last requester that showed
 * it to decide whose hide request counts.
 */
#include "frontend/lobby/LocalPlayShadowBackgroundManager.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"

namespace Vesko::Lobby {

void LocalPlayShadowBackgroundManager::SetShadow(Engine::SceneObject* shadowObject, Engine::UI::Image* shadow) {
  m_ShadowGO = shadowObject;
  m_Shadow = shadow;
}

void LocalPlayShadowBackgroundManager::ChangeShadowVisibility(const UI::Lobby::PreGameSetupView* requester,
                                                              bool newState, const std::string& shadowColorString) {
  // If A shows, B shows and A then hides, the latest requester is B and A's call ends here. The
  // requester is kept after a hide.
  if (newState)
    m_LatestShowRequester = requester;
  else if (requester != m_LatestShowRequester)
    return;
  if (Engine::SceneObject* shadow = m_ShadowGO.get()) shadow->SetActive(newState);
  Engine::Color colour;
  // A hide request leaves the colour alone.
  if (newState && m_Shadow.get() && Engine::Color::TryParseHtml(shadowColorString, colour)) m_Shadow->SetColor(colour);
}

bool LocalPlayShadowBackgroundManager::IsShown() const {
  const Engine::SceneObject* shadow = m_ShadowGO.get();
  return shadow && shadow->activeSelf();
}

}  // namespace Vesko::Lobby
