#pragma once
// An avatar of the player's account on the social platform. The extra data
// is the picture's URL, from which other devices download it. Peers supply
// that URL, so only the platform avatar catalogue's https pictures are
// fetched, and only up to AvatarProvider::kMaxImageBytes.

#include <cstdint>

#include "app/services/AvatarProvider.h"

namespace Vesko {

class PlatformAvatarProvider : public Qzt::Avatar::AvatarProvider {
public:
  ENGINE_JSON_TYPE("Vesko.PlatformAvatarProvider, Vesko")

  static constexpr const char* kLogChannel = "PlatformAvatarProvider";
  static constexpr double kDownloadTimeoutSeconds = 30.0;

  PlatformAvatarProvider();
  explicit PlatformAvatarProvider(std::string avatarId);
  ~PlatformAvatarProvider() override;

  void CacheExtraData() override;
  std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& id, const std::string& contextTag) override;

  // The URL a picture of this avatar may be fetched from: the catalogue's
  // own URL of the id, else the given URL when it is a catalogue URL; none
  // otherwise (logged).
  static std::optional<std::string> ResolveDownloadUrl(const std::string& avatarId, const std::string& url);
  // Downloads (at most one at a time per id) and caches the picture under
  // the id; a failure is logged and caches nothing. False when nothing was started.
  static bool DownloadPicture(const std::string& avatarId, const std::string& url);

protected:
  void _OnDeserialized() override;

private:
  void _Subscribe();

  Engine::ListenerId m_AvatarListener = 0;
  std::uint64_t m_PlatformGeneration = 0;
};

}  // namespace Vesko
