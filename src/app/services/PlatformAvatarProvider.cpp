/*
 * Ties an avatar provider to the social platform. Each constructor subscribes to the platform's
 * new-avatar event and passes it on as the provider's own, and the destructor takes that listener
 * off again. CacheExtraData records the picture's URL; when a provider is read from JSON,
 * _OnDeserialized takes that URL through the cache check, ResolveDownloadUrl and DownloadPicture,
 * in that order. The picture ends up in the avatar cache rather than in the provider.
 */
#include "app/services/PlatformAvatarProvider.h"

#include <set>

#include "app/Platform.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarImage.h"
#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/net/Http.h"

namespace Vesko {

using Qzt::Platforms::Platform;

namespace {
// Ids being downloaded through this class, shared by all providers so that several with the same
// id cause one request. PlatformAvatarPictures keeps a separate set.
std::set<std::string>& DownloadsInFlight() {
  static std::set<std::string> s_Ids;
  return s_Ids;
}
}  // namespace

PlatformAvatarProvider::PlatformAvatarProvider() { _Subscribe(); }

PlatformAvatarProvider::PlatformAvatarProvider(std::string avatarId) : AvatarProvider(std::move(avatarId)) {
  _Subscribe();
}

PlatformAvatarProvider::~PlatformAvatarProvider() {
  // Only the platform that was joined may be told; a replaced one is gone.
  Platform* platform = Platform::Get();
  // The listener id is still 0 if no platform existed at construction. The generation is compared
  // because a later platform could have given the same listener id to someone else.
  if (m_AvatarListener != 0 && platform && Platform::Generation() == m_PlatformGeneration) {
    platform->OnNewAvatarAvailable.Remove(m_AvatarListener);
  }
}

// A provider built while there is no platform stays unsubscribed for life, since only the
// constructors call this.
void PlatformAvatarProvider::_Subscribe() {
  Platform* platform = Platform::Get();
  if (!platform) return;
  m_PlatformGeneration = Platform::Generation();
  // The callback holds a bare pointer to this provider, which is why the destructor has to remove
  // it while the same platform is still in place.
  m_AvatarListener =
      platform->OnNewAvatarAvailable.Add([this](const std::string& id) { OnAvatarSpriteDownloaded.Invoke(id); });
}

void PlatformAvatarProvider::CacheExtraData() {
  Platform* platform = Platform::Get();
  if (!platform) {
    QztLogger::M::LogWarning(kLogChannel, "CacheExtraData: no platform");
    return;
  }
  // Overwrites earlier extra data, whereas the return above for a missing platform leaves it as it
  // was.
  m_ExtraData = platform->GetAvatarUrl(m_AvatarId);
  QztLogger::M::Log(kLogChannel, "ExtraData: " + m_ExtraData.value_or(std::string()));
}

std::shared_ptr<Engine::Sprite> PlatformAvatarProvider::LoadSprite(const std::string& id,
                                                                   const std::string& /*contextTag*/) {
  Platform* platform = Platform::Get();
  return platform ? platform->GetAvatar(id) : nullptr;
}

void PlatformAvatarProvider::_OnDeserialized() {
  // No URL means there is nothing to fetch, and no warning is logged for it.
  if (!m_ExtraData || m_ExtraData->empty()) return;
  // The cache keeps the first picture of an id, so a second download would be thrown away.
  if (Qzt::Avatar::AvatarCache::Contains(m_AvatarId)) return;
  // The URL came with the JSON, so it must pass the catalogue check before any request is made. A
  // refusal is logged there and ends the matter here.
  if (auto url = ResolveDownloadUrl(m_AvatarId, *m_ExtraData)) DownloadPicture(m_AvatarId, *url);
}

std::optional<std::string> PlatformAvatarProvider::ResolveDownloadUrl(const std::string& avatarId,
                                                                      const std::string& url) {
  Platform* platform = Platform::Get();
  if (!platform) {
    QztLogger::M::LogWarning(kLogChannel, "no platform to check the avatar URL of '" + avatarId + "' against");
    return std::nullopt;
  }
  const Qzt::Platforms::AvatarCatalogue& catalogue = platform->GetAvatarCatalogue();
  // An id known to the catalogue ignores the supplied URL altogether; only an unknown id falls
  // through to the check of that URL.
  if (auto own = catalogue.GetAvatarUrl(avatarId)) return own;
  if (catalogue.IsCatalogueUrl(url)) return url;
  QztLogger::M::LogWarning(kLogChannel, "refusing to download the picture of avatar '" + avatarId + "' from '" + url +
                                            "': not an https picture of the avatar catalogue");
  return std::nullopt;
}

bool PlatformAvatarProvider::DownloadPicture(const std::string& avatarId, const std::string& url) {
  // A failed insert means the id is already on its way, so the caller gets false and no second
  // request is sent.
  if (!DownloadsInFlight().insert(avatarId).second) return false;
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(url);
  request.timeoutSeconds = kDownloadTimeoutSeconds;
  request.maxResponseBytes = kMaxImageBytes;
  // Redirects could leave the catalogue.
  request.maxRedirects = 0;
  // Captures copies of the two strings and not the provider, which may be destroyed before the
  // answer arrives.
  Engine::Net::Http::Send(std::move(request), [avatarId, url](const Engine::Net::HttpResponse& response) {
    // Must come before the early returns: an id left in the set would block every later download
    // of that picture.
    DownloadsInFlight().erase(avatarId);
    if (!response.IsSuccess()) {
      QztLogger::M::LogWarning(kLogChannel,
                               "avatar picture of '" + avatarId + "' not downloaded from '" + url + "': " +
                                   response.Describe());
      return;
    }
    std::string error;
    auto texture = Qzt::Avatar::AvatarImage::Decode(response.body, kMaxImageBytes, kMaxImageDimension, error);
    if (!texture) {
      QztLogger::M::LogWarning(kLogChannel, "avatar picture of '" + avatarId + "' from '" + url + "' refused: " + error);
      return;
    }
    const Engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Engine::Sprite::Create(texture, rect, Engine::Vector2(0.0f, 0.0f));
    // If no sprite could be made, nothing is cached, so a provider read later with this id can try
    // again.
    if (sprite) Qzt::Avatar::AvatarCache::Store(avatarId, sprite);
  });
  return true;
}

}  // namespace Vesko
