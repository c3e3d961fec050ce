/*
 * Stands in for the game's resources and sets up a dealt match for the sheet's tests. The handler
 * logs each synchronous asset request before it decides what to serve, so refused requests can be
 * checked too. The match is built in a fixed order: seats, deck, play order, then hands and
 * suspects by seat index.
 */
#include "tests/views/virisheet/ViriSheetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"

namespace ViriSheetTesting {

// The caller gets the same handler that was installed, so it can set the served assets and read
// the log afterwards.
std::shared_ptr<ServedAssets> ServedAssets::Install() {
  auto handler = std::make_shared<ServedAssets>();
  Qzt::ResourceSystem::ResourceSystem::Init(handler);
  return handler;
}

// The name goes into the JSON as it is, so it must need no escaping. A failed step records a test
// failure and yields null.
std::shared_ptr<Engine::Asset> ServedAssets::BuilderTemplate(const std::string& name,
                                                             std::function<Engine::SceneObject*()> builder) {
  Engine::TemplateRegistry::Register(name, std::move(builder));
  std::string error;
  auto description = Engine::TemplateAsset::Parse(R"({"builder": ")" + name + R"("})", name, error);
  EXPECT_NE(description, nullptr) << error;
  std::shared_ptr<Engine::Asset> asset = description ? Engine::TemplateAsset::Create(description, error) : nullptr;
  EXPECT_NE(asset, nullptr) << error;
  return asset;
}

std::shared_ptr<Engine::Asset> ServedAssets::LoadAsset(const std::string& path, const std::string& collection,
                                                       const std::string& tag, const Engine::AssetType&) {
  asked.push_back(path + " " + collection + " " + tag);
  // An unset predicate serves nothing; it is tested first because calling an empty std::function
  // throws.
  return servesSingle && servesSingle(path) ? single : nullptr;
}

Engine::Task<std::shared_ptr<Engine::Asset>> ServedAssets::LoadAssetAsync(std::string, std::string, std::string,
                                                                          Engine::AssetType) {
  co_return nullptr;
}

std::optional<ServedAssets::AssetList> ServedAssets::LoadAllAssetsAtPath(const std::string& path,
                                                                         const std::string& collection,
                                                                         const std::string& tag,
                                                                         const Engine::AssetType& type) {
  asked.push_back(path + " " + collection + " " + tag);
  // No value means the path is not served; a served path without a matching type gives an empty
  // list instead.
  if (path != listPath) return std::nullopt;
  AssetList matching;
  for (const auto& asset : list)
    if (type.Matches(*asset)) matching.push_back(asset);
  return matching;
}

Engine::Task<void> ServedAssets::LoadCollectionAsync(std::string, std::string) { co_return; }

// The seats are built inside the initialiser because the match needs them when it is constructed.
// Suspects are picked by seat index and at most six are collected, so players must not exceed
// that.
SheetMatch::SheetMatch(int players, const std::string& localPlayerId)
    : match(
          [players] {
            std::vector<UPlayersTesting::Seat> seats;
            for (int i = 0; i < players; ++i) seats.push_back({"s" + std::to_string(i), Vesko::Data::EPlayerType::Human, "", ""});
            return seats;
          }(),
          localPlayerId) {
  const auto* store = match.context.GetDataStore();
  std::vector<std::string> suspects;
  for (const auto& card : store->GetCategoryCards(Vesko::DataStore::ECardCategory::Suspect))
    if (suspects.size() < 6) suspects.push_back(card->UniqueId);
  auto deck = Vesko::Data::GameCardDeck::Create(*store, "Harrowmere", suspects);
  EXPECT_NE(deck, nullptr);
  // EXPECT does not stop the constructor, so this return keeps a null deck from being used below.
  if (!deck) return;
  match.gameData->ACTION_SetCardDeck(deck);
  std::vector<std::int32_t> order;
  for (int i = 0; i < players; ++i) order.push_back(i);
  match.gameData->ACTION_SetPlayOrder(order);
  // The first card of each category in the envelope; the others dealt
  // round the table.
  std::int64_t envelope = 0;
  // A card's index is its bit: offsets 0 and 6 would give the mask 1 + 64 = 65.
  for (const auto& category : deck->Categories()) envelope |= std::int64_t{1} << category.Offset;
  std::vector<std::int64_t> hands(static_cast<std::size_t>(players), 0);
  int dealt = 0;
  // The counter moves only for cards outside the envelope, so the deal stays even: with three
  // players they go to s0, s1, s2, s0.
  for (int card = 0; card < deck->NumCards(); ++card)
    if ((envelope & (std::int64_t{1} << card)) == 0)
      hands[static_cast<std::size_t>(dealt++ % players)] |= std::int64_t{1} << card;
  for (int i = 0; i < players; ++i) {
    auto& player = match.Player("s" + std::to_string(i));
    player.ACTION_SetCardHand(Vesko::Data::GameCardSet(hands[static_cast<std::size_t>(i)]));
    player.ACTION_SetSuspectId(suspects[static_cast<std::size_t>(i)], std::nullopt);
  }
}

}  // namespace ViriSheetTesting
