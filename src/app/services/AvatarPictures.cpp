/*
 * Finds the picture for an avatar provider, first in the shared cache by id, then through the
 * loader for the provider's concrete type, and stores what that finds. PlayerIcon walks from the
 * game state to a seat's provider and takes the same path. For exchange between devices,
 * CacheExtraData fills in a provider's extra data, and OnProviderRead, subscribed by Install, uses
 * the extra data of a provider just read to download or decode its picture.
 */
#include "app/services/AvatarPictures.h"

#include "app/services/AvatarCache.h"
#include "app/services/GameCoreAvatarPictures.h"
#include "app/services/PlatformAvatarPictures.h"
#include "app/services/VanityItemAvatarPictures.h"
#include "engine/assets/Sprite.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/avatar/GameCoreAvatarProvider.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"

namespace Vesko {

using Qzt::Avatar::AvatarCache;
using Qzt::Avatar::AvatarProvider;

namespace {

// Picks the loader by run-time type, so a new kind of provider needs its own branch here or it
// gets null. Only the vanity item loader uses contextTag.
std::shared_ptr<Engine::Sprite> LoadByKind(const AvatarProvider& provider, const std::string& contextTag) {
  const std::string& id = provider.AvatarId();
  if (dynamic_cast<const VanityItemAvatarProvider*>(&provider)) return VanityItemAvatarPictures::Load(id, contextTag);
  if (dynamic_cast<const PlatformAvatarProvider*>(&provider)) return PlatformAvatarPictures::Load(id);
  if (dynamic_cast<const GameCoreAvatarProvider*>(&provider)) return GameCoreAvatarPictures::Load(id);
  return nullptr;
}

}  // namespace

std::shared_ptr<Engine::Sprite> AvatarPictures::GetSprite(const AvatarProvider& provider,
                                                          const std::string& contextTag) {
  if (auto cached = AvatarCache::Get(provider.AvatarId())) return cached;
  auto picture = LoadByKind(provider, contextTag);
  // A null result is not stored, so a load that found nothing is tried again on the next call.
  if (picture) AvatarCache::Store(provider.AvatarId(), picture);
  return picture;
}

std::shared_ptr<Engine::Sprite> AvatarPictures::PlayerIcon(const Logic::GameContext& context,
                                                           const std::string& playerId, const std::string& contextTag) {
  // Each step passes null on, so a missing game state, player, customisation or provider ends in a
  // null picture.
  const Data::GameData* gameData = context.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  const auto& customisation = player ? player->Customisation() : nullptr;
  const auto& provider = customisation ? customisation->AvatarProvider() : nullptr;
  return provider ? GetSprite(*provider, contextTag) : nullptr;
}

void AvatarPictures::CacheExtraData(AvatarProvider& provider) {
  if (dynamic_cast<const PlatformAvatarProvider*>(&provider)) PlatformAvatarPictures::CacheExtraData(provider);
  if (dynamic_cast<const GameCoreAvatarProvider*>(&provider)) GameCoreAvatarPictures::CacheExtraData(provider);
}

void AvatarPictures::OnProviderRead(const AvatarProvider& provider) {
  const auto& extra = provider.ExtraData();
  if (!extra || extra->empty()) return;
  // The cache keeps the first picture of an id, so a second one would be thrown away.
  if (AvatarCache::Contains(provider.AvatarId())) return;
  // A provider of another kind matches neither branch and its extra data is ignored. A platform
  // avatar is downloaded only if an address could be resolved from the data.
  if (dynamic_cast<const PlatformAvatarProvider*>(&provider)) {
    if (auto url = PlatformAvatarPictures::ResolveDownloadUrl(provider.AvatarId(), *extra))
      PlatformAvatarPictures::DownloadPicture(provider.AvatarId(), *url);
  } else if (dynamic_cast<const GameCoreAvatarProvider*>(&provider)) {
    GameCoreAvatarPictures::CachePictureFromExtraData(provider.AvatarId(), *extra);
  }
}

void AvatarPictures::Install() {
  // The subscription sits in a static's initialiser, which the language runs only once, so a
  // second call adds no listener.
  static const Engine::ListenerId s_Listener = AvatarProvider::ReadEvent().Add(&AvatarPictures::OnProviderRead);
  (void)s_Listener;
}

}  // namespace Vesko
