/*
 * Plays the analysis game step by step and checks its log, its suggestion history and the seats'
 * deduction sheets against the cards really dealt. MakeGame fills in the settings, Setup deals and
 * prepares the sheets, and each Next then plays one suggestion, logging the suggestion itself and
 * one line for each seat asked. Where the table has to answer in a known way, the test seam plays
 * a chosen suggestion instead and leaves the turn where it is. RecordingView takes the place of
 * the panel, and the headless run is compared with the same match stepped by hand.
 */
#include "game/ai/analysis/VeskoAnalysisGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VeskoAnalysisGameTestSeam.h"
#include "core/logging/M.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/analysis/IVeskoAnalysisView.h"
#include "game/ai/analysis/VeskoAnalysisHeadless.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace {

using Vesko::AI::AIViriSheet;
using Vesko::Data::EGameMode;
using Vesko::Data::GameCardDeck;
using Vesko::Data::GameCardId;
using Vesko::Data::GameCardSet;
using Vesko::Data::GameData;
using Vesko::Data::PlayerData;
using Vesko::View::Analysis::HeadlessAnalysisSettings;
using Vesko::View::Analysis::IVeskoAnalysisView;
using Vesko::View::Analysis::PlayAnalysisHeadless;
using Vesko::View::Analysis::SuggestionLogEntry;
using Vesko::View::Analysis::VeskoAnalysisGame;
using Vesko::View::Analysis::VeskoAnalysisGameTestSeam;
using EType = SuggestionLogEntry::EType;

// The modes a match can be played in. EGameMode::None is left out because Setup refuses it.
constexpr EGameMode kModes[] = {EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards};

const char* ModeName(EGameMode mode) {
  switch (mode) {
    case EGameMode::Classic: return "Classic";
    case EGameMode::Variant: return "Variant";
    case EGameMode::ViriCards: return "ViriCards";
    default: return "?";
  }
}

// Tests name just the settings they care about and take the rest from these defaults. Designated
// initializers must follow the order of declaration, so moving a field here breaks the calls that
// use them.
struct Settings {
  EGameMode mode = EGameMode::Classic;
  int players = 6;
  int firstPlayer = 0;
  int randomSeed = 11;
  int dealerSeed = 23;
};

// Stops short of Setup, so that tests of refused settings can call it themselves. The view stays
// the caller's: the panel tests declare it before the game, so it is destroyed after the game.
std::unique_ptr<VeskoAnalysisGame> MakeGame(const Settings& s, IVeskoAnalysisView* view = nullptr) {
  auto game = std::make_unique<VeskoAnalysisGame>();
  game->m_AnalysisView = view;
  game->m_GameMode = s.mode;
  game->m_NumPlayers = s.players;
  game->m_FirstPlayer = s.firstPlayer;
  game->m_RandomSeed = s.randomSeed;
  game->m_CardDealerSeed = s.dealerSeed;
  return game;
}

class VeskoAnalysisGameTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { QztLogger::M::Init(); }

  // A fatal assertion needs a function that returns void, so a failed Setup is only recorded here
  // and the game is returned all the same. The test then goes on with a game that has no match.
  std::unique_ptr<VeskoAnalysisGame> SetUpGame(const Settings& s, IVeskoAnalysisView* view = nullptr) {
    auto game = MakeGame(s, view);
    EXPECT_TRUE(game->Setup()) << game->SetupError();
    return game;
  }
};

// Usable only after a successful Setup, since Game() is null once Setup has failed. Deck,
// SeatAtOrder and CardText rest on the same condition.
const GameData& Game(const VeskoAnalysisGame& g) { return *g.Game(); }
const GameCardDeck& Deck(const VeskoAnalysisGame& g) { return *g.Game()->CardDeck(); }
// The index wraps, so a caller can count on from the suggester without checking for the end of the
// order. With 4 seats, the third seat after index 2 is 5 % 4 = 1. The index must not be negative.
std::shared_ptr<PlayerData> SeatAtOrder(const VeskoAnalysisGame& g, int orderIndex) {
  const auto& order = *Game(g).PlayOrder();
  return Game(g).GetPlayerByIndex(order[static_cast<std::size_t>(orderIndex % static_cast<int>(order.size()))]);
}
std::string CardText(const VeskoAnalysisGame& g, GameCardSet cards) {
  return cards.ToString(Deck(g), *g.DataStore());
}

// One card per category: `wanted` for its category, elsewhere the first card
// outside `avoid`.
GameCardSet SuggestionWith(const VeskoAnalysisGame& g, GameCardId wanted, GameCardSet avoid) {
  // The avoided cards do not restrict the wanted card itself. Every other category needs at least
  // one card outside `avoid`, because Lowest is taken from what is left. If no category holds the
  // wanted card, its index is -1 and the suggestion is made without it.
  const auto& categories = Deck(g).Categories();
  const int wantedCategory = VeskoAnalysisGame::_GetCardCategoryIndex(categories, GameCardSet(wanted));
  GameCardSet suggestion;
  for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
    if (c == wantedCategory) {
      suggestion = suggestion.Add(wanted);
      continue;
    }
    suggestion = suggestion.Add(categories[static_cast<std::size_t>(c)].CardSet.Subtract(avoid).Lowest());
  }
  return suggestion;
}

std::vector<std::string> Texts(const std::vector<SuggestionLogEntry>& entries) {
  std::vector<std::string> texts;
  for (const auto& entry : entries) texts.push_back(entry.ToString());
  return texts;
}

// [SECTION] Setup

TEST_F(VeskoAnalysisGameTest, SetupDealsEveryCardOutsideTheEnvelopeToExactlyOneSeat) {
  // These are all the table sizes that Setup accepts. The first player is the last seat, the
  // highest index allowed, so an index one too far would show up here.
  for (const int players : {3, 4, 5, 6}) {
    SCOPED_TRACE(players);
    auto g = SetUpGame({.players = players, .firstPlayer = players - 1});
    const GameData& game = Game(*g);
    const GameCardDeck& deck = Deck(*g);
    ASSERT_EQ(static_cast<int>(game.Players().size()), players);
    EXPECT_EQ(game.CurrentPlayOrderIndex(), players - 1);
    EXPECT_EQ(static_cast<int>(g->PlayerLogic().size()), players);

    // The envelope holds one card of each category.
    for (const auto& category : deck.Categories())
      EXPECT_EQ(category.CardSet.Intersection(game.Solution()).GetNumCards(), 1) << category.Name;
    GameCardSet dealt;
    // Both start beyond the hands expected, so the first seat replaces them. The cards need not
    // divide evenly, and hands may then differ by one card: 5, 5, 4, 4 passes, while 6, 4, 4, 4
    // does not.
    int fewest = 99, most = 0;
    for (int i = 0; i < players; ++i) {
      const auto& seat = game.Players()[static_cast<std::size_t>(i)];
      EXPECT_EQ(seat->PlayerId(), "player_" + std::to_string(i));
      EXPECT_EQ(seat->PlayerName(), seat->PlayerId());
      EXPECT_EQ((*game.PlayOrder())[static_cast<std::size_t>(i)], i);
      EXPECT_TRUE(dealt.Intersection(seat->CardHand()).Empty()) << "a card dealt twice";
      dealt = dealt.Union(seat->CardHand());
      fewest = std::min(fewest, seat->CardHand().GetNumCards());
      most = std::max(most, seat->CardHand().GetNumCards());
      // Each seat's sheet starts from its own hand, evaluated.
      const auto& sheet = seat->AIViriSheet();
      ASSERT_TRUE(sheet);
      EXPECT_EQ(sheet->PlayerId(), seat->PlayerId());
      // Equality, not mere inclusion: after Setup a seat's own hand on its sheet has the cards
      // dealt to it and no others.
      EXPECT_EQ(sheet->GetHand(i).GetHas(), seat->CardHand());
      EXPECT_FALSE(sheet->Suggestions().empty());
    }
    // Together with the next check and the one for cards dealt twice, this shows that hands and
    // envelope split the deck with no card missing and none in two places.
    EXPECT_EQ(dealt.Union(game.Solution()), deck.CardSet());
    EXPECT_TRUE(dealt.Intersection(game.Solution()).Empty());
    EXPECT_LE(most - fewest, 1);
    EXPECT_TRUE(game.NonDistributedCards().Empty());
    EXPECT_TRUE(g->SuggestionLogEntries().empty());
    EXPECT_TRUE(g->SuggestionHistory().empty());
  }
}

TEST_F(VeskoAnalysisGameTest, SettingsThatGiveNoMatchAreRefusedAndLeaveNothingToStep) {
  // The mode comes last with a default, so the cases about seats can leave it out. They cover too
  // few and too many seats, a first player one past the last seat or below zero, no mode, and a
  // number that is no member of the enum.
  struct Case {
    int players;
    int firstPlayer;
    EGameMode mode = EGameMode::Classic;
  };
  for (const Case c : {Case{2, 0}, Case{7, 0}, Case{0, 0}, Case{6, 6}, Case{4, -1}, Case{3, 3},
                       Case{4, 0, EGameMode::None}, Case{4, 0, static_cast<EGameMode>(17)}}) {
    SCOPED_TRACE(std::to_string(c.players) + " seats, first " + std::to_string(c.firstPlayer) + ", mode " +
                 std::to_string(static_cast<int>(c.mode)));
    auto g = MakeGame({.mode = c.mode, .players = c.players, .firstPlayer = c.firstPlayer});
    EXPECT_FALSE(g->Setup());
    EXPECT_FALSE(g->IsSetUp());
    EXPECT_FALSE(g->SetupError().empty());
    // Next must do nothing without a match, rather than reach for a game that was never made.
    g->Next();
    EXPECT_TRUE(g->SuggestionLogEntries().empty());
    EXPECT_TRUE(g->SuggestionHistory().empty());
  }
}

TEST_F(VeskoAnalysisGameTest, ASecondSetupStartsAFreshMatch) {
  auto g = SetUpGame({.players = 4});
  for (int i = 0; i < 3; ++i) g->Next();
  // The texts are copied because the second Setup empties the log they come from.
  const std::vector<std::string> firstLog = Texts(g->SuggestionLogEntries());
  ASSERT_TRUE(g->Setup());
  EXPECT_TRUE(g->SuggestionLogEntries().empty());
  EXPECT_TRUE(g->SuggestionHistory().empty());
  EXPECT_EQ(Game(*g).CurrentPlayOrderIndex(), 0);
  // The decision generator starts again from its seed.
  for (int i = 0; i < 3; ++i) g->Next();
  EXPECT_EQ(Texts(g->SuggestionLogEntries()), firstLog);

  // A failed Setup drops the match it had.
  g->m_NumPlayers = 9;
  // The earlier match was valid and had been played, so a null game here shows that Setup does not
  // leave the old one standing when it refuses new settings.
  EXPECT_FALSE(g->Setup());
  EXPECT_FALSE(g->Game());
}

TEST_F(VeskoAnalysisGameTest, TheComponentSetsItselfUpWhenItStartsInItsScene) {
  // The frame loop is shared by the whole process. It is reset before the test, so nothing left in
  // it takes part in the step, and again at the end, so this object does not run in later tests.
  Engine::FrameLoop::ResetForTests();
  Engine::SceneObject* object = Engine::SceneObject::Create("AnalysisGame");
  auto* g = object->AddComponent<VeskoAnalysisGame>();
  g->m_NumPlayers = 3;
  EXPECT_FALSE(g->IsSetUp());
  // Adding the component does not set it up; the first frame does. That leaves time to write the
  // settings after AddComponent, as done above with the number of players.
  Engine::FrameLoop::Step(0.02f);
  EXPECT_TRUE(g->IsSetUp());
  EXPECT_EQ(static_cast<int>(g->Game()->Players().size()), 3);
  Engine::FrameLoop::ResetForTests();
}

// [SECTION] Steps

TEST_F(VeskoAnalysisGameTest, SameSeedsGiveTheSameDealAndTheSameLog) {
  for (const EGameMode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    const Settings settings{.mode = mode, .players = 5, .firstPlayer = 3, .randomSeed = 77, .dealerSeed = -4051};
    auto first = SetUpGame(settings);
    auto second = SetUpGame(settings);
    // With 5 seats, 15 steps give each seat three turns, so the sheets being compared hold
    // deductions from many answers and not just the deal.
    for (int i = 0; i < 15; ++i) {
      first->Next();
      second->Next();
    }
    EXPECT_EQ(Game(*first).Solution(), Game(*second).Solution());
    for (int i = 0; i < settings.players; ++i)
      EXPECT_EQ(Game(*first).GetPlayerByIndex(i)->CardHand(), Game(*second).GetPlayerByIndex(i)->CardHand());
    ASSERT_EQ(first->SuggestionLogEntries().size(), second->SuggestionLogEntries().size());
    for (std::size_t i = 0; i < first->SuggestionLogEntries().size(); ++i) {
      const auto& a = first->SuggestionLogEntries()[i];
      const auto& b = second->SuggestionLogEntries()[i];
      EXPECT_EQ(a.m_Type, b.m_Type) << i;
      EXPECT_EQ(a.m_PlayerId, b.m_PlayerId) << i;
      EXPECT_EQ(a.ToString(), b.ToString()) << i;
    }
    EXPECT_EQ(first->SuggestionHistory(), second->SuggestionHistory());
    for (int i = 0; i < settings.players; ++i) {
      const auto& a = *Game(*first).GetPlayerByIndex(i)->AIViriSheet();
      const auto& b = *Game(*second).GetPlayerByIndex(i)->AIViriSheet();
      // Comparing what each hand has and lacks on every sheet catches a difference in deduction
      // that has not yet changed a line of the log.
      for (int h = 0; h < a.HandCount(); ++h) {
        EXPECT_EQ(a.GetHand(h).GetHas(), b.GetHand(h).GetHas());
        EXPECT_EQ(a.GetHand(h).GetLacks(), b.GetHand(h).GetLacks());
      }
    }

    // The dealer seed alone decides the deal, the random seed the decisions.
    Settings otherDecisions = settings;
    otherDecisions.randomSeed = 78;
    auto third = SetUpGame(otherDecisions);
    Settings otherDeal = settings;
    otherDeal.dealerSeed = 1234;
    auto fourth = SetUpGame(otherDeal);
    // The flags start at opposite values because they ask opposite things: the deal is the same
    // only if every hand matches, while one differing hand is enough to make it another deal.
    bool sameDeal = true, otherDealDiffers = false;
    for (int i = 0; i < settings.players; ++i) {
      sameDeal = sameDeal && Game(*third).GetPlayerByIndex(i)->CardHand() == Game(*first).GetPlayerByIndex(i)->CardHand();
      otherDealDiffers = otherDealDiffers ||
                         Game(*fourth).GetPlayerByIndex(i)->CardHand() != Game(*first).GetPlayerByIndex(i)->CardHand();
    }
    EXPECT_TRUE(sameDeal);
    EXPECT_TRUE(otherDealDiffers);
  }
}

TEST_F(VeskoAnalysisGameTest, TheTurnGoesRoundThePlayOrderFromTheFirstPlayer) {
  auto g = SetUpGame({.players = 4, .firstPlayer = 2});
  std::vector<std::string> suggesters;
  for (int step = 0; step < 5; ++step) {
    // The log keeps growing over the match, so its size before the step is the index of the step's
    // first line, the suggestion itself.
    const std::size_t before = g->SuggestionLogEntries().size();
    g->Next();
    const auto& entries = g->SuggestionLogEntries();
    ASSERT_GT(entries.size(), before);
    // The reference points into the log, which the next step may move as it grows. It is used only
    // until the end of this pass.
    const SuggestionLogEntry& making = entries[before];
    EXPECT_EQ(making.m_Type, EType::SuggestionMaking);
    suggesters.push_back(making.m_PlayerId);
    // Every line of the step belongs to its suggester.
    for (std::size_t i = before; i < entries.size(); ++i) EXPECT_EQ(entries[i].m_PlayerId, making.m_PlayerId);
    ASSERT_EQ(g->SuggestionHistory().size(), static_cast<std::size_t>(step + 1));
    const GameCardSet suggestion = g->SuggestionHistory().back();
    EXPECT_TRUE(Deck(*g).IsValidSuggestionSet(suggestion));
    EXPECT_EQ(suggestion.GetNumCards(), 3);
    EXPECT_EQ(making.ToString(), making.m_PlayerId + " made suggestion: " + CardText(*g, suggestion));
  }
  EXPECT_EQ(suggesters, (std::vector<std::string>{"player_2", "player_3", "player_0", "player_1", "player_2"}));
  // Five steps from index 2 pass the turn five times: (2 + 5) % 4 = 3.
  EXPECT_EQ(Game(*g).CurrentPlayOrderIndex(), 3);
}

// Over many steps of every mode: each answer is true to the responders'
// hands and the log has the shape the mode asks for.
TEST_F(VeskoAnalysisGameTest, EveryAnswerIsTrueToTheHandsInEveryMode) {
  for (const EGameMode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    const int players = 4;
    auto g = SetUpGame({.mode = mode, .players = players, .randomSeed = 5, .dealerSeed = 9});
    for (int step = 0; step < 24; ++step) {
      // Read before Next, which passes the turn on; afterwards the index would name the following
      // seat.
      const int suggesterOrder = Game(*g).CurrentPlayOrderIndex();
      const auto suggester = SeatAtOrder(*g, suggesterOrder);
      const std::size_t before = g->SuggestionLogEntries().size();
      g->Next();
      const GameCardSet suggestion = g->SuggestionHistory().back();
      // A copy of this step's lines alone, so that index 0 is the suggestion and index k the
      // answer of the k-th seat after the suggester.
      const std::vector<SuggestionLogEntry> step_entries(g->SuggestionLogEntries().begin() +
                                                             static_cast<std::ptrdiff_t>(before),
                                                         g->SuggestionLogEntries().end());
      ASSERT_GE(step_entries.size(), 2u);
      // Responders in order of play from the suggester; Classic stops at the first yes.
      std::size_t expected = 1;
      // Works out the answers from the real hands and compares them with the log. `expected`
      // counts the lines due so far, starting with the suggestion, so the current answer is at
      // expected - 1. If the first seat asked says no and the second yes, Classic ends with
      // expected = 3, while the other modes go on to 4.
      for (int k = 1; k < players; ++k) {
        ++expected;
        const auto responder = SeatAtOrder(*g, suggesterOrder + k);
        const GameCardSet held = responder->CardHand().Intersection(suggestion);
        ASSERT_LT(expected - 1, step_entries.size());
        const SuggestionLogEntry& answer = step_entries[expected - 1];
        ASSERT_FALSE(answer.m_Arguments.empty());
        EXPECT_EQ(answer.m_Arguments[0], responder->PlayerId());
        if (held.Empty()) {
          EXPECT_EQ(answer.m_Type, EType::SuggestionRespondNegative);
          EXPECT_EQ(answer.ToString(), "  " + responder->PlayerId() + ": no");
          continue;
        }
        EXPECT_EQ(answer.m_Type, EType::SuggestionRespondPositive);
        if (mode == EGameMode::Variant) {
          EXPECT_EQ(answer.ToString(), "  " + responder->PlayerId() + ": yes");
        } else {
          // The card shown is one of the responder's in the suggestion, and
          // the suggester's sheet knows the responder holds it.
          bool shownHeld = false;
          // A responder holding several of the suggested cards may show any of them, so each is
          // tried as the card in the logged text. The one that fits must also be on the
          // suggester's sheet.
          for (const std::int64_t card : held.Unpack()) {
            if (answer.ToString() != "  " + responder->PlayerId() + ": yes (" + CardText(*g, GameCardSet(card)) + ")")
              continue;
            shownHeld = true;
            const int r = Game(*g).GetPlayerIndexForId(responder->PlayerId());
            EXPECT_TRUE(suggester->AIViriSheet()->GetHand(r).Has(GameCardId(card)));
          }
          EXPECT_TRUE(shownHeld) << answer.ToString();
        }
        // Reached only after a yes, since a no continues the loop above. A Classic step in which
        // nobody holds a card therefore still asks every seat.
        if (mode == EGameMode::Classic) break;
      }
      EXPECT_EQ(step_entries.size(), expected) << "step " << step;
    }
  }
}

TEST_F(VeskoAnalysisGameTest, AClassicStepAnsweredByTheFirstResponderHasTwoLines) {
  auto g = SetUpGame({.mode = EGameMode::Classic, .players = 6, .firstPlayer = 1});
  const auto suggester = SeatAtOrder(*g, 1);
  const auto first = SeatAtOrder(*g, 2);
  const GameCardId held = first->CardHand().Lowest();
  // Nothing is avoided here, so the first responder may hold more of these cards than the one
  // picked. That is why the card shown is later read from the suggester's sheet instead of being
  // taken to be `held`.
  const GameCardSet suggestion = SuggestionWith(*g, held, GameCardSet());
  VeskoAnalysisGameTestSeam::MakeSuggestion(*g, suggestion);

  const auto& entries = g->SuggestionLogEntries();
  ASSERT_EQ(entries.size(), 2u) << testing::PrintToString(Texts(entries));
  EXPECT_EQ(entries[0].m_Type, EType::SuggestionMaking);
  EXPECT_EQ(entries[0].ToString(), "player_1 made suggestion: " + CardText(*g, suggestion));
  EXPECT_EQ(entries[1].m_Type, EType::SuggestionRespondPositive);
  EXPECT_EQ(entries[1].m_PlayerId, "player_1");
  // The message is stored as a template and ToString puts the arguments in: {0} is the responder's
  // id and {1} the card shown.
  EXPECT_EQ(entries[1].m_Message, "  {0}: yes ({1})");

  // What was shown is on both sheets: the suggester knows the card, the
  // responder remembers it showed it to the suggester; every sheet has the
  // answered suggestion.
  const int r = Game(*g).GetPlayerIndexForId(first->PlayerId());
  // The suggester can know of only one suggested card in this hand, the one just shown. The log
  // line and the responder's own record must both name that same card.
  const GameCardSet shown = suggester->AIViriSheet()->GetHand(r).GetHas().Intersection(suggestion);
  ASSERT_EQ(shown.GetNumCards(), 1);
  EXPECT_EQ(entries[1].ToString(), "  player_2: yes (" + CardText(*g, shown) + ")");
  EXPECT_EQ(first->AIViriSheet()->ResponsesInfo().GetGivenResponses(suggester->PlayerId()), shown);
  for (const auto& seat : Game(*g).Players()) {
    const auto& responses = seat->AIViriSheet()->GetHand(r).Responses;
    EXPECT_NE(std::find(responses.begin(), responses.end(), suggestion), responses.end()) << seat->PlayerId();
  }
  // No one after the first answer was asked: the next seat's hand learned nothing.
  const int next = Game(*g).GetPlayerIndexForId(SeatAtOrder(*g, 3)->PlayerId());
  // Seat order 3 comes right after the seat that answered.
  EXPECT_TRUE(suggester->AIViriSheet()->GetHand(next).Responses.empty());
}

TEST_F(VeskoAnalysisGameTest, AVariantAnswerShowsNoCardAndTeachesOnlyTheAnsweredSuggestion) {
  // The same table and suggestion in Variant and in ViriCards (which shows a card).
  for (const EGameMode mode : {EGameMode::Variant, EGameMode::ViriCards}) {
    SCOPED_TRACE(ModeName(mode));
    auto g = SetUpGame({.mode = mode, .players = 6});
    const auto suggester = SeatAtOrder(*g, 0);
    const auto first = SeatAtOrder(*g, 1);
    const int r = Game(*g).GetPlayerIndexForId(first->PlayerId());
    // One of the first responder's cards, none of the suggester's.
    const GameCardSet suggestion = SuggestionWith(*g, first->CardHand().Lowest(), suggester->CardHand());
    ASSERT_TRUE(suggestion.Intersection(suggester->CardHand()).Empty());
    // Taken before the suggestion, so that the Variant branch can show the answer added no card to
    // what was known of this hand.
    const GameCardSet hasBefore = suggester->AIViriSheet()->GetHand(r).GetHas();
    VeskoAnalysisGameTestSeam::MakeSuggestion(*g, suggestion);

    const auto& entries = g->SuggestionLogEntries();
    // Everyone is asked in both modes.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[1].m_Type, EType::SuggestionRespondPositive);
    const auto& hand = suggester->AIViriSheet()->GetHand(r);
    EXPECT_NE(std::find(hand.Responses.begin(), hand.Responses.end(), suggestion), hand.Responses.end());
    if (mode == EGameMode::Variant) {
      EXPECT_EQ(entries[1].ToString(), "  player_1: yes");
      EXPECT_EQ(entries[1].m_Arguments, std::vector<std::string>{"player_1"});
      EXPECT_EQ(hand.GetHas(), hasBefore);
      EXPECT_TRUE(first->AIViriSheet()->ResponsesInfo().GetGivenResponses(suggester->PlayerId()).Empty());
      // Only a shown card is written in parentheses, so their absence from every line shows that
      // no later answer gave a card away either.
      for (const auto& entry : entries) EXPECT_EQ(entry.ToString().find('('), std::string::npos) << entry.ToString();
    } else {
      EXPECT_EQ(hand.GetHas().Intersection(suggestion).GetNumCards(), 1);
      EXPECT_EQ(first->AIViriSheet()->ResponsesInfo().GetGivenResponses(suggester->PlayerId()).GetNumCards(), 1);
    }
  }
}

TEST_F(VeskoAnalysisGameTest, ASuggestionNobodyHoldsLogsOnlyNoesAndEverySheetLearnsTheLacks) {
  for (const EGameMode mode : kModes) {
    for (const int players : {3, 6}) {
      SCOPED_TRACE(std::string(ModeName(mode)) + " " + std::to_string(players));
      auto g = SetUpGame({.mode = mode, .players = players, .firstPlayer = 1});
      // Only the envelope holds its cards.
      const GameCardSet suggestion = Game(*g).Solution();
      VeskoAnalysisGameTestSeam::MakeSuggestion(*g, suggestion);

      const auto& entries = g->SuggestionLogEntries();
      ASSERT_EQ(entries.size(), static_cast<std::size_t>(players));
      for (int k = 1; k < players; ++k) {
        // The suggester is at order 1 and SeatAtOrder wraps: with 3 seats the responders are seats
        // 2 and 0.
        const auto responder = SeatAtOrder(*g, 1 + k);
        const auto& entry = entries[static_cast<std::size_t>(k)];
        EXPECT_EQ(entry.m_Type, EType::SuggestionRespondNegative);
        EXPECT_EQ(entry.m_PlayerId, "player_1");
        EXPECT_EQ(entry.ToString(), "  " + responder->PlayerId() + ": no");
        const int r = Game(*g).GetPlayerIndexForId(responder->PlayerId());
        // Every seat hears the noes, so every sheet, the responder's own included, must list all
        // the suggested cards as lacking in that hand. Responses stays empty because it keeps only
        // suggestions answered with yes.
        for (const auto& seat : Game(*g).Players()) {
          const auto& hand = seat->AIViriSheet()->GetHand(r);
          EXPECT_EQ(hand.GetLacks().Intersection(suggestion), suggestion) << seat->PlayerId() << " of " << r;
          EXPECT_TRUE(hand.Responses.empty());
        }
      }
    }
  }
}

TEST_F(VeskoAnalysisGameTest, TheCategoryIndexIsTheFirstCategorySharingACard) {
  // Card bits follow the order of the lists: bits 0 to 2 are the suspects, 3 and 4 the weapons, 5
  // and 6 the rooms. Bit 7 is the first outside the deck.
  const auto deck = GameCardDeck::CreateFromIds({"s1", "s2", "s3"}, {"w1", "w2"}, {"r1", "r2"});
  ASSERT_TRUE(deck);
  const auto card = [](int index) { return GameCardSet(std::int64_t{1} << index); };
  struct Case {
    const char* what;
    GameCardSet cards;
    int expected;
  };
  // With cards of two categories the earlier one wins, so bits 4 and 5 give 1. Bits that belong to
  // no category are passed over, so 9 with 5 gives 2, and -1 is left for sets that share no card
  // at all.
  const Case cases[] = {
      {"first suspect", card(0), 0},
      {"last suspect", card(2), 0},
      {"first weapon", card(3), 1},
      {"last room", card(6), 2},
      {"a weapon and a room", card(4).Union(card(5)), 1},
      {"a suspect and a room", card(1).Union(card(6)), 0},
      {"empty", GameCardSet(), -1},
      {"outside the deck", card(7), -1},
      {"outside and a room", card(9).Union(card(5)), 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VeskoAnalysisGame::_GetCardCategoryIndex(deck->Categories(), c.cards), c.expected) << c.what;
  EXPECT_EQ(VeskoAnalysisGame::_GetCardCategoryIndex({}, card(0)), -1);
}

// [SECTION] The panel

class RecordingView : public IVeskoAnalysisView {
public:
  std::vector<std::string> calls;
  std::vector<std::string> added;
  const Vesko::DataStore::VeskoDataStore* initStore = nullptr;
  const GameData* initGame = nullptr;
  const GameData* refreshedGame = nullptr;
  VeskoAnalysisGame* analysisGame = nullptr;

  void Init(const Vesko::DataStore::VeskoDataStore& dataStore, const GameData& game) override {
    calls.push_back("Init");
    initStore = &dataStore;
    initGame = &game;
  }
  void SetAnalysisGame(VeskoAnalysisGame& game) override {
    calls.push_back("SetAnalysisGame");
    analysisGame = &game;
  }
  void Refresh(const GameData* game) override {
    calls.push_back("Refresh");
    refreshedGame = game;
  }
  void AddSuggestionLogEntry(const SuggestionLogEntry& entry) override {
    calls.push_back("Add");
    added.push_back(entry.ToString());
  }
};

TEST_F(VeskoAnalysisGameTest, ThePanelIsToldOfTheGameAndOfEveryLogLineInOrder) {
  RecordingView view;
  auto g = SetUpGame({.mode = EGameMode::ViriCards, .players = 3}, &view);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Init", "Refresh", "SetAnalysisGame"}));
  EXPECT_EQ(view.initGame, g->Game().get());
  EXPECT_EQ(view.initStore, g->DataStore().get());
  EXPECT_EQ(view.refreshedGame, g->Game().get());
  EXPECT_EQ(view.analysisGame, g.get());

  // Only the calls are cleared. `added` goes on collecting from the first step, so it can be
  // compared with the whole log at the end.
  view.calls.clear();
  g->Next();
  // ViriCards asks both other seats: three lines, then the refresh.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Add", "Add", "Add", "Refresh"}));
  for (int i = 0; i < 4; ++i) g->Next();
  EXPECT_EQ(view.added, Texts(g->SuggestionLogEntries()));
  // Five steps of three lines each, as ViriCards asks both other seats every time.
  EXPECT_EQ(view.added.size(), 15u);
}

TEST_F(VeskoAnalysisGameTest, WithoutASetupThePanelHearsNothing) {
  RecordingView view;
  auto g = MakeGame({.players = 8}, &view);
  EXPECT_FALSE(g->Setup());
  g->Next();
  EXPECT_TRUE(view.calls.empty());
}

// [SECTION] Headless

TEST_F(VeskoAnalysisGameTest, TheHeadlessRunPrintsTheLogTheComponentMakes) {
  const Settings settings{.mode = EGameMode::Variant, .players = 4, .firstPlayer = 2, .randomSeed = 3, .dealerSeed = 8};
  auto g = SetUpGame(settings);
  for (int i = 0; i < 6; ++i) g->Next();

  // These must match the settings above field by field, since the lines are compared with those of
  // the game stepped by hand.
  const auto run = PlayAnalysisHeadless(
      {.GameMode = EGameMode::Variant, .NumPlayers = 4, .FirstPlayer = 2, .RandomSeed = 3, .CardDealerSeed = 8, .Steps = 6});
  ASSERT_TRUE(run.Ok) << run.Error;
  EXPECT_EQ(run.Lines, Texts(g->SuggestionLogEntries()));
  // Variant asks all three other seats, so each of the 6 steps writes 4 lines.
  EXPECT_EQ(run.Lines.size(), 24u);

  // A negative number of steps counts as none: the match is still set up, the run succeeds and has
  // no lines.
  const auto none = PlayAnalysisHeadless({.Steps = -3});
  EXPECT_TRUE(none.Ok);
  EXPECT_TRUE(none.Lines.empty());

  // Here the settings themselves are refused, so the run reports an error and plays none of the
  // steps asked for.
  const auto refused = PlayAnalysisHeadless({.NumPlayers = 1, .Steps = 2});
  EXPECT_FALSE(refused.Ok);
  EXPECT_NE(refused.Error.find("cannot seat 1 players"), std::string::npos) << refused.Error;
  EXPECT_TRUE(refused.Lines.empty());
}

}  // namespace
