#pragma once
// Shared set-up of the notes and scoring tests: the built content's database
// (note rules, assistance levels, score values), a small match of named
// seats over a 6 + 6 + 9 card deck, and the deal's automatic notes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetAssistant.h"
#include "game/state/ViriSheetNotes.h"

namespace NotesTesting {

using namespace Vesko::Data;
using Vesko::DataStore::VeskoDataStore;

// Loaded once per process from the content the build wrote.
inline const VeskoDataStore& Store() {
  static std::unique_ptr<VeskoDataStore> store = [] {
    QztLogger::M::Init();
    const std::string folder = Engine::Application::StreamingAssetsPath() + "/pc/datastore";
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "built content missing at " << folder;
    auto loaded = std::make_unique<VeskoDataStore>(std::make_shared<Vesko::DataStore::FolderContentSource>(folder));
    EXPECT_TRUE(loaded->TryLoad());
    return loaded;
  }();
  return *store;
}

inline std::shared_ptr<const GameCardDeck> StandardDeck() {
  std::vector<std::string> suspects, weapons, rooms;
  for (int i = 0; i < 6; ++i) suspects.push_back("S" + std::to_string(i));
  for (int i = 0; i < 6; ++i) weapons.push_back("W" + std::to_string(i));
  for (int i = 0; i < 9; ++i) rooms.push_back("R" + std::to_string(i));
  return GameCardDeck::CreateFromIds(suspects, weapons, rooms);
}

// Deck indices of the standard deck.
constexpr int Suspect(int i) { return i; }
constexpr int Weapon(int i) { return 6 + i; }
constexpr int Room(int i) { return 12 + i; }

inline GameCardSet Cards(std::initializer_list<int> indices) {
  GameCardSet set;
  for (int index : indices) set = set.Add(GameCardId(std::int64_t{1} << index));
  return set;
}

inline std::string SeatId(int seat) { return "p" + std::to_string(seat); }

// Seats p0.. with the given hands and assistance level, the standard deck
// and the solution; notes are not dealt yet.
inline std::shared_ptr<GameData> MakeMatch(const std::vector<GameCardSet>& hands, GameCardSet solution,
                                           const std::string& assistantMode = "Assisted") {
  auto gameData = std::make_shared<GameData>();
  std::vector<GameData::PlayerPtr> players;
  for (std::size_t seat = 0; seat < hands.size(); ++seat) {
    const std::string id = SeatId(static_cast<int>(seat));
    auto player = std::make_shared<PlayerData>(id, EPlayerType::Human, id, id, std::nullopt, std::nullopt);
    player->ACTION_SetCardHand(hands[seat]);
    player->ACTION_SetViriSheetAssistantMode(assistantMode);
    players.push_back(player);
  }
  gameData->ACTION_SetPlayers(players);
  gameData->ACTION_SetCardDeck(StandardDeck());
  gameData->ACTION_SetSolution(solution);
  return gameData;
}

inline std::vector<int> CardCounts(const GameData& gameData) {
  std::vector<int> counts;
  for (const auto& player : gameData.Players()) counts.push_back(player->CardHand().GetNumCards());
  return counts;
}

// What the game start does for every seat: a fresh assisted sheet, ticks of
// the own hand (initial setup) and crosses of every other card for itself.
inline void Deal(GameData& gameData) {
  const VeskoDataStore& store = Store();
  for (const auto& player : gameData.Players()) {
    player->ACTION_SetViriSheetAssistedNotes(
        std::make_shared<ViriSheetNotes>(ViriSheetNotes::Create(gameData, player->PlayerId(), CardCounts(gameData))));
    ViriSheetAssistant::PerformTickNotes(gameData, store, player->PlayerId(), player->PlayerId(), player->CardHand(),
                                         true);
    ViriSheetAssistant::PerformLackNotes(gameData, store, player->PlayerId(), player->PlayerId(),
                                         gameData.CardDeck()->CardSet().Subtract(player->CardHand()));
  }
}

inline ViriSheetNotes& SheetOf(const GameData& gameData, const std::string& owner) {
  return *gameData.GetPlayerById(owner)->AssistedViriSheetNotes();
}

inline std::uint32_t CellOf(const GameData& gameData, const std::string& owner, const std::string& column, int card) {
  return SheetOf(gameData, owner).GetColumn(column)->GetCell(card).RawValue();
}

constexpr std::uint32_t kTick = 1, kCross = 2, kQuestion = 4, kEye = 16, kHesitantTick = 32, kHesitantCross = 64;
constexpr std::uint32_t Number(int n) { return 1u << (n + 7); }

}  // namespace NotesTesting
