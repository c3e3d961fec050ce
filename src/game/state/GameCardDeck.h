#pragma once
// The ordered card list of a match: the suspect slots, then the theme's
// weapons, then its rooms, one bit each, at most 31 cards. Built once by
// the game start from the content database and never serialised: every
// device rebuilds it by replaying that action.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/Card.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Data {

class GameCardDeck {
public:
  static constexpr const char* kLogChannel = "GameCardDeck";
  // Bits 0 to 30: every mask stays a positive 32-bit value.
  static constexpr int kMaxCards = 31;

  class Category {
  public:
    DataStore::ECardCategory Id = DataStore::ECardCategory::Count;
    std::string Name;
    int Index = 0;
    GameCardSet CardSet;
    int Count = 0;
    int Offset = 0;

    // "GeneralFrontend/Text/Suspects" and the like; the enumerator name otherwise.
    std::string LocKey() const;
  };

  GameCardDeck() = default;

  // Suspect records in the given order, then the theme's weapons and rooms
  // in content order. Null (logged) when the cards would not fit in 31 bits
  // or a suspect id names no suspect, so a match never runs on a deck whose
  // bits alias.
  static std::shared_ptr<GameCardDeck> Create(const DataStore::VeskoDataStore& dataStore, const std::string& theme,
                                              const std::vector<std::string>& playerSuspects);
  // A deck from bare unique ids per category (content-free tests and tools);
  // null when more than 31 cards.
  static std::shared_ptr<GameCardDeck> CreateFromIds(const std::vector<std::string>& suspectIds,
                                                     const std::vector<std::string>& weaponIds,
                                                     const std::vector<std::string>& roomIds);

  // Logs and throws std::out_of_range for a card the deck does not hold.
  std::shared_ptr<DataStore::Card> GetCardByGameCardId(const DataStore::VeskoDataStore& dataStore,
                                                       GameCardId gameCardId) const;
  // Throws std::out_of_range (after logging) for a card the deck does not hold.
  const std::string& GetCardIdByGameCardId(GameCardId gameCardId) const;
  // NONE when the deck has no such card.
  GameCardId GetGameCardIdForCardId(const std::string& uniqueId) const;
  std::vector<std::string> GetDataStoreCards() const;
  // Null for a card of no category.
  const Category* GetCategoryForCardId(GameCardId gameCardId) const;
  const Category* GetCategory(DataStore::ECardCategory id) const;
  // At least one card of each category; logs the first missing one
  // (Suspect, Room, Weapon order).
  bool IsValidSuggestionSet(GameCardSet set) const;

  const std::vector<Category>& Categories() const { return m_Categories; }
  int NumCards() const { return m_NumCards; }
  GameCardSet CardSet() const { return m_GameCardSet; }
  const std::optional<std::string>& CardDeckId() const { return m_CardDeckId; }

private:
  static std::shared_ptr<GameCardDeck> _Build(const std::vector<std::string>* perCategory);

  std::optional<std::string> m_CardDeckId;
  std::vector<Category> m_Categories;
  int m_NumCards = 0;
  GameCardSet m_GameCardSet;
  // Deck order: card i at index i (bit 1 << i).
  std::vector<std::pair<GameCardId, std::string>> m_CardDict;
};

}  // namespace Vesko::Data
