/*
 * Moves a console user's picture between the platform, Base64 text and the avatar cache.
 * CacheExtraData encodes the platform's texture as PNG and stores the text in the provider. On a
 * device that receives such text, CachePictureFromExtraData checks its length, decodes it first to
 * bytes and then to a texture, and stores the sprite under the avatar id. Load uses neither and
 * asks the platform directly.
 */
#include "app/services/GameCoreAvatarPictures.h"

#include "app/Platform.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarImage.h"
#include "app/services/AvatarPictures.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/codec/Base64.h"
#include "game/state/avatar/AvatarProvider.h"

namespace Vesko {

using Qzt::Platforms::Platform;

std::shared_ptr<Engine::Sprite> GameCoreAvatarPictures::Load(const std::string& id) {
  Platform* platform = Platform::Get();
  return platform ? platform->GetAvatar(id) : nullptr;
}

void GameCoreAvatarPictures::CacheExtraData(Qzt::Avatar::AvatarProvider& provider) {
  Platform* platform = Platform::Get();
  auto picture = platform ? platform->GetAvatar(provider.AvatarId()) : nullptr;
  // Without a platform, picture or texture the provider keeps whatever extra data it already had.
  if (!picture || !picture->texture()) return;
  Engine::Bytes png = picture->texture()->EncodeToPNG();
  if (png.empty()) {
    QztLogger::M::LogWarning(kLogChannel, "the picture of '" + provider.AvatarId() + "' could not be encoded");
    return;
  }
  provider.SetExtraData(Engine::Base64::Encode(png));
  QztLogger::M::Log(kLogChannel, "Game core avatar cached");
}

bool GameCoreAvatarPictures::CachePictureFromExtraData(const std::string& avatarId, const std::string& base64) {
  // Base64 grows the bytes by a third; refuse longer text before decoding it.
  const std::size_t maxText = (AvatarPictures::kMaxImageBytes + 2) / 3 * 4;
  // Each started group of three bytes takes four characters: a limit of 10 bytes would allow (10 +
  // 2) / 3 * 4 = 16 characters.
  if (base64.size() > maxText) {
    QztLogger::M::LogWarning(kLogChannel, "the picture of '" + Engine::Text::Excerpt(avatarId) + "' is " +
                                              std::to_string(base64.size()) + " characters of Base64, more than the " +
                                              std::to_string(maxText) + " allowed");
    return false;
  }
  auto bytes = Engine::Base64::Decode(base64);
  if (!bytes) {
    QztLogger::M::LogWarning(kLogChannel, "the picture of '" + Engine::Text::Excerpt(avatarId) + "' is not Base64 text");
    return false;
  }
  std::string error;
  // The exact byte limit is passed on here because the text limit is rounded up to a full group:
  // 16 characters can hold 12 bytes where 10 are allowed.
  auto texture = Qzt::Avatar::AvatarImage::Decode(*bytes, AvatarPictures::kMaxImageBytes,
                                                  AvatarPictures::kMaxImageDimension, error);
  if (!texture) {
    QztLogger::M::LogWarning(kLogChannel, "the picture of '" + Engine::Text::Excerpt(avatarId) + "' refused: " + Engine::Text::Excerpt(error));
    return false;
  }
  const Engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  auto sprite = Engine::Sprite::Create(texture, rect, Engine::Vector2(0.5f, 0.5f), 100.0f);
  if (!sprite) return false;
  Qzt::Avatar::AvatarCache::Store(avatarId, sprite);
  return true;
}

}  // namespace Vesko
