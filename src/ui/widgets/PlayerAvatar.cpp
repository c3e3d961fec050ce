/*
 * Passes sprite, colour and visibility on to the image reference, which is read at each call; what
 * is sent before SetAvatarImage is dropped, not replayed later.
 */
#include "ui/widgets/PlayerAvatar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"

namespace Vesko::UI {

void PlayerAvatar::SetAvatarImage(Engine::UI::Image* image) { m_AvatarImage = image; }

void PlayerAvatar::SetAvatarSprite(std::shared_ptr<Engine::Sprite> sprite) {
  if (Engine::UI::Image* image = m_AvatarImage.get()) image->SetSprite(std::move(sprite));
}

void PlayerAvatar::SetAvatarColor(const Engine::Color& color) {
  if (Engine::UI::Image* image = m_AvatarImage.get()) image->SetColor(color);
}

void PlayerAvatar::SetActive(bool active) { sceneObject()->SetActive(active); }

// If the image sits on this component's own object, this switches the same flag as SetActive.
void PlayerAvatar::ChangeAvatarVisibility(bool newVisibility) {
  if (Engine::UI::Image* image = m_AvatarImage.get()) image->sceneObject()->SetActive(newVisibility);
}

}  // namespace Vesko::UI
