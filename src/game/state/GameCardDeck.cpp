/*
 * Builds the numbered card list of a match and translates between deck bits and content ids. Both
 * factories gather three id lists and pass them to _Build, which gives each card the next free bit
 * and each category a contiguous run of bits. The lookups then rely on that layout: a card's bit
 * index is also its position in m_CardDict. Building reports failure with a null deck, while
 * looking up a card the deck lacks throws.
 */
#include "game/state/GameCardDeck.h"

#include <stdexcept>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "game/content/Room.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "vocabulary/LocKeys.h"

namespace Vesko::Data {

using DataStore::ECardCategory;

namespace {
// 32-bit signed arithmetic with the shift taken modulo 32, widened with sign
// extension; equal to the plain value for every deck of at most 31 cards.
std::int64_t Mask32(int count, int offset) {
  // For count 3 and offset 2, ones is 7 (binary 111) and the shifted mask is 28 (binary 11100).
  // Working unsigned keeps the shifts defined; a count of 31 at offset 0 gives 2147483647, the
  // largest positive 32-bit value.
  const std::uint32_t ones = (1u << (static_cast<unsigned>(count) & 31u)) - 1u;
  const std::uint32_t shifted = ones << (static_cast<unsigned>(offset) & 31u);
  return static_cast<std::int64_t>(static_cast<std::int32_t>(shifted));
}
}  // namespace

std::string GameCardDeck::Category::LocKey() const {
  switch (Id) {
    case ECardCategory::Suspect: return LocKeys::GeneralFrontend::TEXT_SUSPECTS;
    case ECardCategory::Weapon: return LocKeys::GeneralFrontend::TEXT_WEAPONS;
    case ECardCategory::Room: return LocKeys::GeneralFrontend::TEXT_ROOMS;
    default: return Engine::Json::EnumToString(Id);
  }
}

// Expects an array of exactly three lists in the order suspects, weapons, rooms. The index into
// the array is cast straight to ECardCategory, so the order of the lists has to match the
// enumerator values.
std::shared_ptr<GameCardDeck> GameCardDeck::_Build(const std::vector<std::string>* perCategory) {
  std::size_t total = 0;
  for (int c = 0; c < 3; ++c) total += perCategory[c].size();
  // Has to come before any mask is made: shifts are taken modulo 32, so a card at offset 32 would
  // get the same bit as card 0.
  if (total > static_cast<std::size_t>(kMaxCards)) {
    QztLogger::M::LogErrorF(kLogChannel, "A deck holds at most {0} cards; the content gives {1}", kMaxCards, total);
    return nullptr;
  }
  auto deck = std::make_shared<GameCardDeck>();
  int offset = 0;
  for (int c = 0; c < 3; ++c) {
    Category category;
    category.Id = static_cast<ECardCategory>(c);
    category.Name = Engine::Json::EnumToString(category.Id);
    category.Index = c;
    category.Count = static_cast<int>(perCategory[c].size());
    category.Offset = offset;
    // With 6 suspects, 6 weapons and 9 rooms the offsets are 0, 6 and 12, and the weapon mask is
    // 63 << 6 = 4032. The masks of the categories never overlap, because offset has already moved
    // past the cards of the earlier ones.
    category.CardSet = GameCardSet(Mask32(category.Count, category.Offset));
    for (const std::string& id : perCategory[c]) {
      // The entry lands at index offset and holds bit 1 << offset. GetCardIdByGameCardId indexes
      // by that bit, so entries must not be reordered or skipped.
      deck->m_CardDict.emplace_back(GameCardId(Mask32(1, offset)), id);
      ++offset;
    }
    deck->m_Categories.push_back(std::move(category));
  }
  deck->m_NumCards = offset;
  // One run of ones from bit 0 across all categories; 21 cards give 2097151.
  deck->m_GameCardSet = GameCardSet(Mask32(offset, 0));
  return deck;
}

std::shared_ptr<GameCardDeck> GameCardDeck::CreateFromIds(const std::vector<std::string>& suspectIds,
                                                          const std::vector<std::string>& weaponIds,
                                                          const std::vector<std::string>& roomIds) {
  const std::vector<std::string> perCategory[3] = {suspectIds, weaponIds, roomIds};
  return _Build(perCategory);
}

std::shared_ptr<GameCardDeck> GameCardDeck::Create(const DataStore::VeskoDataStore& dataStore, const std::string& theme,
                                                   const std::vector<std::string>& playerSuspects) {
  std::vector<std::string> perCategory[3];
  // The caller's order decides the bits, so devices rebuilding the same deck must pass the
  // suspects in the same order.
  for (const std::string& suspectId : playerSuspects) {
    auto suspect = dataStore.GetSuspectById(suspectId);
    if (!suspect) {
      QztLogger::M::LogErrorF(kLogChannel, "Create: no suspect '{0}' in the content database",
                              Engine::Text::Excerpt(suspectId));
      return nullptr;
    }
    perCategory[0].push_back(suspect->UniqueId);
  }
  for (const auto& weapon : dataStore.GetWeaponsForTheme(theme)) perCategory[1].push_back(weapon->UniqueId);
  for (const auto& room : dataStore.GetRoomsForTheme(theme)) perCategory[2].push_back(room->UniqueId);
  return _Build(perCategory);
}

std::shared_ptr<DataStore::Card> GameCardDeck::GetCardByGameCardId(const DataStore::VeskoDataStore& dataStore,
                                                                   GameCardId gameCardId) const {
  const std::string& uniqueId = GetCardIdByGameCardId(gameCardId);
  auto card = dataStore.GetCardById(uniqueId);
  if (!card) {
    QztLogger::M::LogErrorF(kLogChannel, "GetCardByGameCardId: no content card '{0}'", uniqueId);
    throw std::out_of_range("GameCardDeck: no content card '" + uniqueId + "'");
  }
  return card;
}

const std::string& GameCardDeck::GetCardIdByGameCardId(GameCardId gameCardId) const {
  const int index = gameCardId.GetCardIndex();
  // GetCardIndex looks at the lowest bit only, so the stored id is compared as well. A value of 6
  // has index 1, but the entry there holds 2, and the lookup is refused. NONE has index -1 and
  // fails the first test.
  if (index >= 0 && index < m_NumCards && m_CardDict[static_cast<std::size_t>(index)].first == gameCardId) {
    return m_CardDict[static_cast<std::size_t>(index)].second;
  }
  QztLogger::M::LogErrorF(kLogChannel, "The deck has no card {0}", gameCardId.Value());
  throw std::out_of_range("GameCardDeck: no card " + std::to_string(gameCardId.Value()));
}

GameCardId GameCardDeck::GetGameCardIdForCardId(const std::string& uniqueId) const {
  // A linear search, cheap for at most 31 cards; the first entry with the id wins.
  for (const auto& [id, cardId] : m_CardDict) {
    if (cardId == uniqueId) return id;
  }
  return GameCardId(GameCardId::NONE);
}

std::vector<std::string> GameCardDeck::GetDataStoreCards() const {
  std::vector<std::string> ids;
  ids.reserve(m_CardDict.size());
  for (const auto& entry : m_CardDict) ids.push_back(entry.second);
  return ids;
}

const GameCardDeck::Category* GameCardDeck::GetCategoryForCardId(GameCardId gameCardId) const {
  for (const Category& category : m_Categories) {
    // Contains is false for NONE and needs every bit of the value to be present, so a value
    // spanning two categories matches neither.
    if (category.CardSet.Contains(gameCardId)) return &category;
  }
  return nullptr;
}

const GameCardDeck::Category* GameCardDeck::GetCategory(ECardCategory id) const {
  for (const Category& category : m_Categories) {
    if (category.Id == id) return &category;
  }
  return nullptr;
}

bool GameCardDeck::IsValidSuggestionSet(GameCardSet set) const {
  for (ECardCategory id : {ECardCategory::Suspect, ECardCategory::Room, ECardCategory::Weapon}) {
    const Category* category = GetCategory(id);
    // Only presence is tested: a set with two suspects, one room and one weapon passes. A
    // default-constructed deck has no categories, so it fails here on the first one.
    if (!category || category->CardSet.Intersection(set).Empty()) {
      QztLogger::M::LogErrorF(kLogChannel, "IsValidSuggestionSet == false: {0} does not contain card of category {1}",
                              set.ToString(), Engine::Json::EnumToString(id));
      return false;
    }
  }
  return true;
}

}  // namespace Vesko::Data
