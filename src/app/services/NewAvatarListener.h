#pragma once
// Passes on the platform's new-avatar event (a picture of some id became
// available) while it lives: a screen that shows platform avatars holds one
// and redraws. It may outlive the platform it joined; it then leaves that
// platform alone.

#include <cstdint>
#include <string>

#include "engine/runtime/Event.h"

namespace Vesko {

class NewAvatarListener {
public:
  NewAvatarListener();
  ~NewAvatarListener();
  NewAvatarListener(const NewAvatarListener&) = delete;
  NewAvatarListener& operator=(const NewAvatarListener&) = delete;

  Engine::Event<const std::string&> OnAvatarSpriteDownloaded;

private:
  Engine::ListenerId m_AvatarListener = 0;
  std::uint64_t m_PlatformGeneration = 0;
};

}  // namespace Vesko
