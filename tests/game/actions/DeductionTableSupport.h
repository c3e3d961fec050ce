#pragma once
// A dealt match of the built content whose hands the test chooses: seats in
// play order 0, 1, 2, ... with fresh sheets and knowledge for the new
// hands. The envelope holds the last suspect, weapon and room; every other
// card goes round robin unless the test gives it to a seat.

#include <cstdint>
#include <vector>
#include <memory>
#include <string>

#include "ReplayHarness.h"
#include "game/content/Card.h"
#include "game/state/GameCardSet.h"

namespace ReplayTesting {

// Card index of a category (negative: from the end) to the seat holding it.
struct Give {
  Vesko::DataStore::ECardCategory category;
  int index;
  int seat;
};

struct DealtTable {
  DealtTable(int seats, Vesko::Data::EGameMode mode, const std::vector<Give>& given = {});

  Vesko::Data::GameData& Data() const { return *gameData; }
  Vesko::Data::PlayerData& Seat(int index) const;
  const std::string& Id(int index) const;
  // Deck card i (bit i) of a category: suspects, weapons, rooms.
  Vesko::Data::GameCardSet Suspect(int i) const;
  Vesko::Data::GameCardSet Weapon(int i) const;
  Vesko::Data::GameCardSet Room(int i) const;

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store;
};

}  // namespace ReplayTesting
