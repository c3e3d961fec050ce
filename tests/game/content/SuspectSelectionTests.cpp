/*
 * Tests how the store picks suspects and tokens for computer players. Candidates are filtered by
 * the ids already taken, shuffled, and grouped by colour, with a chosen theme either used alone or
 * topped up from the others. Since the shuffle draws on the engine's shared random generator, a
 * test either compares sets, seeds the generator itself, or checks results that no shuffle can
 * change.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ContentTestSupport.h"
#include "game/content/Suspect.h"

using namespace ContentTesting;
using namespace Vesko::DataStore;
using Strings = std::vector<std::string>;

namespace {

// colour -> suspect ids, in map order.
std::vector<std::pair<std::string, Strings>> Describe(const VeskoDataStore::SuspectsByColour& byColour) {
  std::vector<std::pair<std::string, Strings>> result;
  for (const auto& [colour, suspects] : byColour) result.emplace_back(colour, IdsOf(suspects));
  return result;
}

Strings Colours(const VeskoDataStore::SuspectsByColour& byColour) { return byColour.Keys(); }

}  // namespace

TEST_F(ContentTest, AChosenThemeWithEnoughUntakenSuspectsOffersOnlyItsOwn) {
  auto store = LoadFromFolder();
  // Harrowmere has exactly the three suspects asked for, so no other theme is drawn in.
  auto result = store->GetSuspectsAvailableForAIPlayer({}, std::string("Harrowmere"), 3);
  // Colours in the order of the backward walk over the candidates.
  EXPECT_EQ(Describe(result), (std::vector<std::pair<std::string, Strings>>{
                                  {"Cedar", {"Harrowmere_Cedar"}},
                                  {"Birch", {"Harrowmere_Birch"}},
                                  {"Ash", {"Harrowmere_Ash"}}}));
}

TEST_F(ContentTest, MissingCharactersComeWithEveryThemesVersion) {
  auto store = LoadFromFolder();
  // Harrowmere keeps Ash and Cedar untaken: two of the three asked for.
  auto result = store->GetSuspectsAvailableForAIPlayer({"Harrowmere_Birch"}, std::string("Harrowmere"), 3);
  EXPECT_EQ(Colours(result), (Strings{"Elm", "Dune", "Cedar", "Ash"}));
  EXPECT_EQ(IdsOf(*result.Find("Ash")), (Strings{"Harrowmere_Ash"}));  // Brackwater's Ash is not missing
  EXPECT_EQ(IdsOf(*result.Find("Dune")), (Strings{"Brackwater_Dune"}));
  EXPECT_FALSE(result.Contains("Birch"));

  // Gildhaven offers only Elm: every other character comes in every theme's version.
  auto gild = store->GetSuspectsAvailableForAIPlayer({}, std::string("Gildhaven"), 2);
  EXPECT_EQ(gild.size(), 5u);
  const Strings ash = IdsOf(*gild.Find("Ash"));
  // Compared as sets because the shuffle decides which version comes first.
  EXPECT_EQ(std::set<std::string>(ash.begin(), ash.end()), (std::set<std::string>{"Harrowmere_Ash", "Brackwater_Ash"}));
}

TEST_F(ContentTest, ATakenCharacterIsNeverOfferedInAnyTheme) {
  auto store = LoadFromFolder();
  for (const auto& chosen : {std::optional<std::string>("Harrowmere"), std::optional<std::string>()}) {
    // One taken id blocks that character in every theme, while the empty id blocks nobody. Of five
    // characters four remain, and asking for six simply returns those four.
    auto result = store->GetSuspectsAvailableForAIPlayer({"Brackwater_Ash", ""}, chosen, 6);
    EXPECT_FALSE(result.Contains("Ash"));
    std::set<std::string> colours;
    for (const auto& [colour, suspects] : result) colours.insert(colour);
    EXPECT_EQ(colours, (std::set<std::string>{"Birch", "Cedar", "Dune", "Elm"}));
  }
}

TEST_F(ContentTest, SuspectListsAreShuffledWithTheChosenThemeFirst) {
  auto store = LoadFromFolder();
  std::set<Strings> unthemedOrders;
  for (int seed = 0; seed < 40; ++seed) {
    Engine::Random::InitState(seed);
    auto themed = store->RandomiseAndFilterSuspects(store->GetAllSuspects(), {}, std::string("Brackwater"));
    // The chosen theme's version leads whatever the seed. Ash has just one other version, so the
    // whole order is fixed.
    EXPECT_EQ(IdsOf(*themed.Find("Ash")), (Strings{"Brackwater_Ash", "Harrowmere_Ash"}));
    // An empty theme name acts as no theme at all.
    auto unthemed = store->RandomiseAndFilterSuspects(store->GetAllSuspects(), {}, std::string(""));
    unthemedOrders.insert(IdsOf(*unthemed.Find("Ash")));
  }
  // Without a theme the order is only shuffled: both orders occur.
  EXPECT_EQ(unthemedOrders.size(), 2u);

  // The same engine seed gives the same selection.
  Engine::Random::InitState(99);
  auto first = Describe(store->RandomiseAndFilterSuspects(store->GetAllSuspects(), {}, std::nullopt));
  // The first selection has moved the generator on, so it must be seeded again before the
  // comparison.
  Engine::Random::InitState(99);
  EXPECT_EQ(Describe(store->RandomiseAndFilterSuspects(store->GetAllSuspects(), {}, std::nullopt)), first);
}

TEST_F(ContentTest, ComputerPlayersNeverGetPreOrderTokens) {
  auto store = LoadFromFolder();
  std::map<std::string, int> picks;
  for (int i = 0; i < 300; ++i) ++picks[store->GetValidAITokenForSuspect("Harrowmere_Ash")];
  // Checked before the lookups below, because operator[] would insert a missing token and raise
  // the size.
  EXPECT_EQ(picks.size(), 2u);
  // Even odds would give about 150 of the 300 draws to each token; 100 leaves room for chance but
  // still catches a strong bias.
  EXPECT_GT(picks["Harrowmere_Token_Ash"], 100);
  EXPECT_GT(picks["Harrowmere_Token_Ash_Gold"], 100);

  Testing::LogCapture log;
  // With no usable token the result is an empty string and a logged error, so a caller has to
  // allow for an empty id.
  EXPECT_EQ(store->GetValidAITokenForSuspect("Gildhaven_Elm"), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Suspect 'Gildhaven_Elm' has no token a computer player can use"));
}
