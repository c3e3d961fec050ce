#pragma once
// A small match for the analysis views: three seats p0..p2 over a deck of
// three suspects, three weapons and three rooms (S0.., W0.., R0..), every
// seat's sheet made and evaluated with the reference strategy, and the
// tool's scene built on a renderer (null unless a test asks for pixels).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/game/ai/AISheetTestSupport.h"

namespace AnalysisViewTesting {

using AISheetTesting::Card;
using AISheetTesting::Cards;
using Vesko::AI::AIViriSheet;

// Seats p0.. with the given hands, every seat's sheet made (recording its
// breakdowns) and evaluated.
inline std::shared_ptr<Vesko::Data::GameData> MatchWithSheets(const std::vector<Vesko::Data::GameCardSet>& hands,
                                                              std::shared_ptr<const Vesko::Data::GameCardDeck> deck) {
  auto game = AISheetTesting::Match(hands, std::move(deck));
  for (int seat = 0; seat < static_cast<int>(hands.size()); ++seat) {
    auto sheet = AISheetTesting::SheetOf(*game, seat);
    sheet->SetBreakdownsRecorded(true);
    AIViriSheet::Evaluate(*game, *sheet, Vesko::DataStore::EAIStrategy::Default);
    game->Players()[static_cast<std::size_t>(seat)]->ACTION_SetViriSheet(sheet);
  }
  return game;
}

// Envelope S2, W2, R2; p0 holds S0 W0, p1 S1 W1, p2 R0 R1.
inline std::shared_ptr<Vesko::Data::GameData> SmallMatch() {
  return MatchWithSheets({Cards({0, 3}), Cards({1, 4}), Cards({6, 7})}, AISheetTesting::Deck(3, 3, 3));
}

// Six suspects, six weapons, nine rooms (324 suggestions); envelope S0, W0, R0.
inline std::shared_ptr<Vesko::Data::GameData> FullDeckMatch() {
  using AISheetTesting::Range;
  return MatchWithSheets({Range(1, 5).Add(Card(7)), Range(8, 11).Union(Cards({13, 14})), Range(15, 20)},
                         AISheetTesting::Deck(6, 6, 9));
}

inline AIViriSheet& SheetOf(const Vesko::Data::GameData& game, int seat) {
  return *game.Players()[static_cast<std::size_t>(seat)]->AIViriSheet();
}

class AnalysisViewTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Reset();
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
    AISheetTesting::LoadReferenceStrategy();
  }
  void TearDown() override {
    Reset();
    RenderTest::TearDown();
    Vesko::AI::AIStrategyManager::ResetForTests();
  }
  static void Reset() {
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::UI::CanvasDrawer::ResetForTests();
    Engine::UI::SpriteAtlasManager::ResetForTests();
    Engine::UI::FontRegistry::Clear();
  }
};

}  // namespace AnalysisViewTesting
