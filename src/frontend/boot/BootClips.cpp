/*
 * Stops a player and takes its clip away before destroying that clip, so the player is not left
 * holding a destroyed one.
 */
#include "frontend/boot/BootClips.h"

#include <memory>

#include "engine/assets/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Vesko {

void CleanupBootVideo(Engine::VideoPlayer* player) {
  if (!player) return;
  if (player->isPlaying()) player->Stop();
  if (std::shared_ptr<Engine::VideoClip> clip = player->clip()) {
    player->SetClip(nullptr);
    clip->Destroy();
  }
}

}  // namespace Vesko
