// The components of a content strategy running inside the sheet's Evaluate,
// and the pickers reading the result.

#include "../../board/BoardTestSupport.h"
#include "ComponentTestSupport.h"
#include "game/ai/components/AIComponentFactory.h"
#include "game/content/EVeskoDataType.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::AIComponentFactory;

std::shared_ptr<AIStrategy> StrategyFromContent(const std::string& name) {
  for (const auto& config : BoardTesting::BuiltContent().GetMetadataCollectionArray<Vesko::DataStore::AIConfig>(
           Vesko::DataStore::EVeskoDataType::AIConfig)) {
    if (config->Name != name) continue;
    std::string error;
    auto built = AIComponentFactory::Build(*config, error);
    if (!built) ADD_FAILURE() << error;
    return built;
  }
  ADD_FAILURE() << "no strategy " << name;
  return nullptr;
}

TEST(StrategyPipeline, ScoresFavourSuggestionsOfCardsTheOwnerStillNeeds) {
  for (const char* name : {"Default", "Example_Easy", "Example_Hard"}) {
    SCOPED_TRACE(name);
    const auto strategy = StrategyFromContent(name);
    ASSERT_TRUE(strategy);
    auto game = FourSeats();
    auto sheet = SheetOf(*game, 0);
    AIViriSheetTestSeam::Evaluate(*game, *sheet, *strategy);
    // Of two suggestions in the same room, the one made of the owner's own suspect and weapon tells nothing.
    float own = -1.0f, open = -1.0f;
    for (const auto& entry : sheet->Suggestions()) {
      if (entry.Suggestion == Cards({0, 6, 20})) own = entry.Score;
      if (entry.Suggestion == Cards({1, 7, 20})) open = entry.Score;
    }
    EXPECT_GT(open, own);
    EXPECT_GT(open, 0.0f);
    // The owner's own cards settle nothing more, so the suggestion of only its cards is worth nothing.
    for (const auto& entry : sheet->Suggestions()) {
      if (entry.Suggestion == Cards({0, 6, 12})) EXPECT_EQ(entry.Score, 0.0f);
    }
    for (int seed = 1; seed <= 20; ++seed) {
      SeededRandom rng(seed);
      const GameCardSet pick = strategy->SuggestionPicker->Pick(rng, *sheet, Card(20));
      EXPECT_TRUE(pick.Contains(Card(20)));
      EXPECT_TRUE(pick.Intersection(sheet->GetKnownCards(true)).Empty()) << seed;
    }
  }
}

}  // namespace
