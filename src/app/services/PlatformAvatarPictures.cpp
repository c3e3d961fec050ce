/*
 * Fetches social-platform avatar pictures and puts them in the avatar cache. CacheExtraData writes
 * the picture's URL into a provider; where that URL is read, ResolveDownloadUrl has to come first,
 * because DownloadPicture requests whatever URL it is given without checking it. The download
 * finishes in a callback that decodes the body and stores the sprite, so a true result means
 * started, not cached.
 */
#include "app/services/PlatformAvatarPictures.h"

#include <set>

#include "app/Platform.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarImage.h"
#include "app/services/AvatarPictures.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/net/Http.h"
#include "game/state/avatar/AvatarProvider.h"

namespace Vesko {

using Qzt::Platforms::Platform;

namespace {
// Ids whose request has not been answered yet. The set is shared by all calls, built on first use
// and private to this source file.
std::set<std::string>& DownloadsInFlight() {
  static std::set<std::string> s_Ids;
  return s_Ids;
}
}  // namespace

std::shared_ptr<Engine::Sprite> PlatformAvatarPictures::Load(const std::string& id) {
  Platform* platform = Platform::Get();
  return platform ? platform->GetAvatar(id) : nullptr;
}

void PlatformAvatarPictures::CacheExtraData(Qzt::Avatar::AvatarProvider& provider) {
  Platform* platform = Platform::Get();
  if (!platform) {
    QztLogger::M::LogWarning(kLogChannel, "CacheExtraData: no platform");
    return;
  }
  // This replaces earlier extra data; a provider left without a URL is logged with empty text.
  provider.SetExtraData(platform->GetAvatarUrl(provider.AvatarId()));
  QztLogger::M::Log(kLogChannel, "ExtraData: " + provider.ExtraData().value_or(std::string()));
}

std::optional<std::string> PlatformAvatarPictures::ResolveDownloadUrl(const std::string& avatarId,
                                                                      const std::string& url) {
  Platform* platform = Platform::Get();
  if (!platform) {
    QztLogger::M::LogWarning(kLogChannel, "no platform to check the avatar URL of '" + Engine::Text::Excerpt(avatarId) +
                                              "' against");
    return std::nullopt;
  }
  const Qzt::Platforms::AvatarCatalogue& catalogue = platform->GetAvatarCatalogue();
  // The catalogue's own URL wins even if the given one differs, so a supplied URL matters only for
  // ids the catalogue has no URL for.
  if (auto own = catalogue.GetAvatarUrl(avatarId)) return own;
  if (catalogue.IsCatalogueUrl(url)) return url;
  QztLogger::M::LogWarning(kLogChannel, "refusing to download the picture of avatar '" +
                                            Engine::Text::Excerpt(avatarId) + "' from '" + Engine::Text::Excerpt(url) +
                                            "': not an https picture of the avatar catalogue");
  return std::nullopt;
}

bool PlatformAvatarPictures::DownloadPicture(const std::string& avatarId, const std::string& url) {
  // The insert both tests and claims the id: a second call before the answer finds it present and
  // returns false. Claiming before Send also means the callback always finds an entry to erase.
  if (!DownloadsInFlight().insert(avatarId).second) return false;
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(url);
  request.timeoutSeconds = kDownloadTimeoutSeconds;
  request.maxResponseBytes = AvatarPictures::kMaxImageBytes;
  // Redirects could leave the catalogue.
  request.maxRedirects = 0;
  // The strings are captured by value because the callback can run after this function has
  // returned and the caller's strings are gone.
  Engine::Net::Http::Send(std::move(request), [avatarId, url](const Engine::Net::HttpResponse& response) {
    // Releasing the id before any check covers every exit below, so a failed or refused picture
    // can be requested again.
    DownloadsInFlight().erase(avatarId);
    if (!response.IsSuccess()) {
      QztLogger::M::LogWarning(kLogChannel,
                               "avatar picture of '" + Engine::Text::Excerpt(avatarId) + "' not downloaded from '" +
                                   Engine::Text::Excerpt(url) + "': " +
                                   response.Describe());
      return;
    }
    std::string error;
    auto texture = Qzt::Avatar::AvatarImage::Decode(response.body, AvatarPictures::kMaxImageBytes,
                                                    AvatarPictures::kMaxImageDimension, error);
    if (!texture) {
      QztLogger::M::LogWarning(kLogChannel, "avatar picture of '" + Engine::Text::Excerpt(avatarId) + "' from '" + Engine::Text::Excerpt(url) +
                                                "' refused: " + Engine::Text::Excerpt(error));
      return;
    }
    const Engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Engine::Sprite::Create(texture, rect, Engine::Vector2(0.0f, 0.0f));
    if (sprite) Qzt::Avatar::AvatarCache::Store(avatarId, sprite);
  });
  return true;
}

}  // namespace Vesko
