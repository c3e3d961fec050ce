#include "app/services/NewAvatarListener.h"

#include "app/Platform.h"

namespace Vesko {

using Qzt::Platforms::Platform;

NewAvatarListener::NewAvatarListener() {
  Platform* platform = Platform::Get();
  if (!platform) return;
  m_PlatformGeneration = Platform::Generation();
  m_AvatarListener =
      platform->OnNewAvatarAvailable.Add([this](const std::string& id) { OnAvatarSpriteDownloaded.Invoke(id); });
}

NewAvatarListener::~NewAvatarListener() {
  // Only the platform that was joined may be told; a replaced one is gone.
  Platform* platform = Platform::Get();
  if (m_AvatarListener != 0 && platform && Platform::Generation() == m_PlatformGeneration) {
    platform->OnNewAvatarAvailable.Remove(m_AvatarListener);
  }
}

}  // namespace Vesko
