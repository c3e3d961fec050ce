/*
 * Produces the cosmetic sets that seats carry, either from known ids plus an avatar provider or by
 * weighted random choice for a bot. The bot path filters the store's items into a candidate list
 * for one type, draws one id from it, and repeats this for each of the four slots. A base id
 * stands in when a draw yields nothing. No state is kept between calls apart from the engine's
 * random source.
 */
#include "game/state/PlayerCustomisationData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IVanityRules.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/EquippedAvatar.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"

namespace Vesko::Data {

using DataStore::EVanityItemType;

PlayerCustomisationData::PlayerCustomisationData() = default;

PlayerCustomisationData::PlayerCustomisationData(std::string viriSheetId, std::string cardBackId, std::string diceId,
                                                 std::shared_ptr<Qzt::Avatar::AvatarProvider> avatarProvider)
    : m_ViriSheetId(std::move(viriSheetId)),
      m_CardBackId(std::move(cardBackId)),
      m_DiceId(std::move(diceId)),
      m_AvatarProvider(std::move(avatarProvider)) {}

PlayerCustomisationData::~PlayerCustomisationData() = default;
// A copy shares the avatar provider with its source, since only the pointer is copied; the three
// ids become separate strings.
PlayerCustomisationData::PlayerCustomisationData(const PlayerCustomisationData&) = default;
PlayerCustomisationData& PlayerCustomisationData::operator=(const PlayerCustomisationData&) = default;

std::shared_ptr<PlayerCustomisationData> PlayerCustomisationData::WithStoredAvatar(std::string viriSheetId,
                                                                                    std::string cardBackId,
                                                                                    std::string diceId) {
  // The stored avatar is looked up during this call, so an object made earlier keeps the provider
  // it was given then.
  return std::make_shared<PlayerCustomisationData>(std::move(viriSheetId), std::move(cardBackId), std::move(diceId),
                                                   StoredEquippedAvatar());
}

namespace {

using ItemList = std::vector<std::shared_ptr<VanityItem>>;

// Filters a local list, leaving the store's own untouched. A null controller skips the rules just
// as allowAll does.
ItemList Candidates(const DataStore::VeskoDataStore& dataStore, const Host::IVanityRules* controller, bool allowAll,
                    EVanityItemType type) {
  ItemList items = dataStore.GetVanityItemsByType(type);
  if (controller && !allowAll) {
    std::erase_if(items, [&](const auto& item) { return !item || !controller->CanBeEquipped(*item); });
  }
  // Sits outside the rules check so that allowAll cannot bring these avatars back in.
  if (type == EVanityItemType::Avatar) {
    std::erase_if(items, [](const auto& item) { return !item || item->UnlockedBy == VanityItem::kUnlockedByOrbix; });
  }
  return items;
}

// Each item owns a stretch of the total as long as its weight. With weights 1 and 3 and a draw of
// 2.5, the first item leaves 1.5 and the second leaves -1.5, so the second is picked.
std::string PickByWeight(const ItemList& candidates, const char* fallback) {
  float total = 0.0f;
  for (const auto& item : candidates) total += item->AIPickWeight;
  // Returns before the draw, so an empty list uses up no random number.
  if (candidates.empty()) return fallback;
  float r = Engine::Random::Range(0.0f, total);
  for (const auto& item : candidates) {
    r -= item->AIPickWeight;
    if (r <= 0.0f) return item->UniqueId;
  }
  // Reached when float rounding leaves r slightly above zero after the last item.
  return fallback;
}

}  // namespace

std::shared_ptr<PlayerCustomisationData> PlayerCustomisationData::GetRandomCustomisationDataForBot(
    const GameData& /*gameData*/, const DataStore::VeskoDataStore& dataStore, const Host::IVanityRules* vanityController,
    bool allowAll) {
  // Separate statements fix the order of the draws; as arguments of one call, their order would be
  // up to the compiler.
  const std::string viriSheet =
      PickByWeight(Candidates(dataStore, vanityController, allowAll, EVanityItemType::ViriSheetStyle), kBaseViriSheet);
  const std::string cardBack =
      PickByWeight(Candidates(dataStore, vanityController, allowAll, EVanityItemType::CardBack), kBaseCardBack);
  const std::string dice =
      PickByWeight(Candidates(dataStore, vanityController, allowAll, EVanityItemType::Dice), kBaseDice);
  const std::string avatar =
      PickByWeight(Candidates(dataStore, vanityController, allowAll, EVanityItemType::Avatar), kBaseAvatar);
  return std::make_shared<PlayerCustomisationData>(viriSheet, cardBack, dice,
                                                   std::make_shared<VanityItemAvatarProvider>(avatar));
}

void PlayerCustomisationData::Reflect(Engine::Json::Archive& a) {
  a("m_ViriSheetId", m_ViriSheetId);
  a("m_CardBackId", m_CardBackId);
  a("m_DiceId", m_DiceId);
  a("m_AvatarProvider", m_AvatarProvider);
}

}  // namespace Vesko::Data
