// Scoring: every component, one entry per seat, matches scored apart, and a
// recomputation of whole games from their facts.

#include <gtest/gtest.h>

#include <random>

#include "ViriSheetNotesTestSupport.h"
#include "game/actions/BaseAction.h"
#include "game/content/Score.h"
#include "game/state/ScoreController.h"
#include "game/state/SolutionScoreModeCalculator.h"
#include "support/TestSupport.h"

namespace {

using namespace NotesTesting;
using Component = Vesko::DataStore::Score::EScoreComponent;

// Checks the score of a seat from two sources, its accusation or the sheet it hands in, and the
// rule that the first score stands. The tables hold card counts worked out by hand, and the tests
// turn them into points with the store's component values, so a change of those values does not
// break them. Accuse performs an accusation in the order the scoring expects. The last test plays
// random games out of the same table rows and looks for the row's values in each entry.
int Value(Component component) { return Store().GetScoreComponentValue(component); }

// The accusation as the history holds it: a seat's action with the accused
// set, under the accusation's class name.
class RecordedAccusation : public Vesko::Action::BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionAccuse, Vesko")
  RecordedAccusation() = default;
  RecordedAccusation(std::string playerId, GameCardSet accusation)
      : m_PlayerId(std::move(playerId)), m_Accusation(accusation) {}
  // Does nothing, as the tests need the action in the history, not its effect on the match.
  void Do(Vesko::Data::GameData&, const Vesko::DataStore::VeskoDataStore&, bool) override {}
  // The base class reflects its members first, and the seat and the accused cards follow under
  // fixed names.
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_PlayerId", m_PlayerId);
    a("m_Accusation", m_Accusation);
  }
  std::string m_PlayerId;
  GameCardSet m_Accusation;
};

// Another action of a seat, to stand between accusations in the history.
class OtherAction : public Vesko::Action::BaseAction {
public:
  // A class name other than the accusation's, so the history can tell the two kinds apart.
  ENGINE_JSON_TYPE("Vesko.Action.ActionEndTurn, Vesko")
  void Do(Vesko::Data::GameData&, const Vesko::DataStore::VeskoDataStore&, bool) override {}
};

// Cards 0, 6 and 12. None of the four hands holds one of them.
const GameCardSet kSolution = Cards({Suspect(0), Weapon(0), Room(0)});

// The hands have 5, 5, 4 and 4 cards. With the three of the solution that makes 21, so each card
// of the deck is in one place exactly; keep this when moving a card.
std::vector<GameCardSet> Hands() {
  return {Cards({Suspect(1), Weapon(1), Room(1), Room(2), Room(3)}),
          Cards({Suspect(2), Weapon(2), Room(4), Room(5), Room(6)}),
          Cards({Suspect(3), Weapon(3), Room(7), Suspect(5)}),
          Cards({Suspect(4), Weapon(4), Weapon(5), Room(8)})};
}

// One cell for each of the 21 cards, with the card number as index. The extra marks go into the
// ticked cells alone, and the other cells stay empty.
std::vector<Vesko::Utils::BitSet32> Envelope(std::initializer_list<int> ticked, std::uint32_t extra = 0) {
  std::vector<Vesko::Utils::BitSet32> cells(21);
  for (int card : ticked) cells[card] = kTick | extra;
  return cells;
}

// The accusation action runs after the history took it, and a wrong
// accuser is out before it is scored.
void Accuse(GameData& gameData, ScoreControllerInstance& scores, const std::string& seat, GameCardSet accusation) {
  gameData.RegisterAction(std::make_shared<RecordedAccusation>(seat, accusation));
  // The sets must be equal. Naming the solution plus a further card, as the TwoRooms row does, is
  // not a win.
  const bool won = accusation == gameData.Solution();
  if (!won) gameData.GetPlayerById(seat)->ACTION_SetOut();
  scores.CalculateScoreOnAccusation(gameData, Store(), seat, accusation, won);
}

// [SECTION] Components

// The solution is suspect 0, weapon 0 and room 0 (cards 0, 6 and 12 of the
// 6 suspects, 6 weapons and 9 rooms). The rule the tables below are worked
// out by hand against: a category earns CorrectSolution points for its
// solution card only when that card is ticked and no other card of the
// category is; marks other than a tick name nothing. Counting every ticked
// solution card instead would let a sheet that ticks everything score in
// full, so the rows that hedge say what that count would have been.

struct AccusationCase {
  const char* name;
  GameCardSet accusation;
  // The cards that earn points under the rule above, which can be fewer than the solution cards in
  // the accusation: TwoRooms holds 3 of them and counts 2.
  int solutionCards;
  // Which outcome value the seat gets; the test also reads from it whether the seat has won.
  Component component;
  const char* why;
};
// GoogleTest calls this to print a parameter, so failures show the name of the row instead of its
// raw bytes.
void PrintTo(const AccusationCase& c, std::ostream* os) { *os << c.name; }

// The table is built on first use and lives until the program ends, so the whole-game test can
// keep pointers to its rows.
const std::vector<AccusationCase>& AccusationTable() {
  static const std::vector<AccusationCase> table{
      {"Correct", kSolution, 3, Component::CorrectAccusation,
       "suspect 0, weapon 0, room 0: each category names its solution card alone"},
      {"WrongRoom", Cards({Suspect(0), Weapon(0), Room(5)}), 2, Component::IncorrectAccusation,
       "suspect and weapon right; room 5 is not room 0"},
      {"WrongSuspect", Cards({Suspect(1), Weapon(0), Room(0)}), 2, Component::IncorrectAccusation,
       "suspect 1 is not suspect 0; weapon and room right"},
      {"AllWrong", Cards({Suspect(1), Weapon(1), Room(1)}), 0, Component::IncorrectAccusation,
       "no card of the solution named"},
      {"TwoRooms", Cards({Suspect(0), Weapon(0), Room(0), Room(3)}), 2, Component::IncorrectAccusation,
       "rooms 0 and 3 hedge, so the rooms earn nothing (every ticked solution card: 3)"},
  };
  return table;
}

class ScoreOnAccusation : public ::testing::TestWithParam<AccusationCase> {};

// Each row gets a new match and a new controller, as a seat that already has an entry would not be
// scored again.
TEST_P(ScoreOnAccusation, ScoresTheAccusedCardsAndTheOutcome) {
  const AccusationCase& c = GetParam();
  auto gameData = MakeMatch(Hands(), kSolution);
  ScoreControllerInstance scores;
  Testing::LogCapture log;
  Accuse(*gameData, scores, "p1", c.accusation);

  const auto entry = scores.GetPlayerScoreEntry("p1");
  ASSERT_TRUE(entry);
  // For WrongRoom this is twice the CorrectSolution value, and the final score adds the
  // IncorrectAccusation value to it.
  const int cardsScore = c.solutionCards * Value(Component::CorrectSolution);
  EXPECT_EQ(entry->AccusationCardsScore, cardsScore) << c.why;
  EXPECT_EQ(entry->AccusationScore, Value(c.component));
  EXPECT_EQ(entry->FinalScore, cardsScore + Value(c.component));
  EXPECT_TRUE(entry->MadeAccusation);
  const bool won = c.component == Component::CorrectAccusation;
  EXPECT_EQ(entry->Won, won);
  // A wrong accusation leaves the match without a winner instead of passing the win to another
  // seat.
  EXPECT_EQ(scores.WinnerId(), won ? std::optional<std::string>("p1") : std::nullopt);
  EXPECT_TRUE(log.Contains("Calculated score for p1: " + entry->ToString()));
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreOnAccusation, ::testing::ValuesIn(AccusationTable()),
                         [](const ::testing::TestParamInfo<AccusationCase>& info) {
                           // GoogleTest puts this into the test name, so row names must be unique
                           // and made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

struct SheetCase {
  const char* name;
  // The seat's marks for the envelope, indexed by card number. The ShortSheet row has fewer than
  // 21 cells on purpose.
  std::vector<Vesko::Utils::BitSet32> envelope;
  int solutionCards;
  const char* why;
};
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// Built once like the accusation table, and its rows are pointed to in the same way. The rows with
// marks other than ticks start from Envelope and then overwrite single cells.
const std::vector<SheetCase>& SheetTable() {
  static const std::vector<SheetCase> table{
      {"Empty", Envelope({}), 0, "nothing ticked"},
      {"TwoRightOneWrong", Envelope({Suspect(0), Weapon(0), Room(4)}), 2,
       "suspect 0 and weapon 0 alone in their categories; room 4 is not room 0"},
      {"AllRightWithOtherMarks", Envelope({Suspect(0), Weapon(0), Room(0)}, kEye | Number(2)), 3,
       "an eye and a number beside a tick leave it a tick"},
      {"CrossesAreNoTicks",
       [] {
         auto cells = Envelope({Suspect(0)});
         // Replaces the whole cell, so the solution weapon carries a cross and no tick.
         cells[Weapon(0)] = kCross;
         cells[Room(0)] = kQuestion;
         return cells;
       }(),
       1, "only suspect 0 is ticked; a cross and a question mark name nothing"},
      {"HesitantTickIsNoTick",
       [] {
         auto cells = Envelope({Weapon(0), Room(0)});
         // The hesitant tick is a mark of its own and does not count as a tick, which leaves the
         // suspects with no card named.
         cells[Suspect(0)] = kHesitantTick;
         return cells;
       }(),
       2, "weapon 0 and room 0 ticked; suspect 0 only hesitantly"},
      {"EveryCardTicked", Envelope({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), 0,
       "6, 6 and 9 ticks: no category names one card (every ticked solution card: 3)"},
      {"HedgedWeapon", Envelope({Suspect(0), Weapon(0), Weapon(3), Room(0)}), 2,
       "weapons 0 and 3 hedge; suspect and room alone and right (every ticked solution card: 3)"},
      {"CrossBesideTheTick",
       [] {
         auto cells = Envelope({Suspect(0), Room(0), Room(5)});
         // The cross is in the same category as the ticked suspect 0. This shows that another mark
         // there does not count as hedging.
         cells[Suspect(1)] = kCross;
         return cells;
       }(),
       1, "a cross on suspect 1 does not hedge suspect 0; rooms 0 and 5 do (every ticked solution card: 2)"},
      {"WrongCardsAlone", Envelope({Suspect(2), Weapon(4), Room(8)}), 0, "one card per category, none of them right"},
      // A sheet of the wrong size from a peer reads only the cells it has.
      {"ShortSheet",
       [] {
         auto cells = Envelope({Suspect(0), Weapon(0)});
         // Leaves 7 cells, numbers 0 to 6, so the solution weapon is the last one present. Room
         // cells would start at 12, and reading them must not go past the end.
         cells.resize(Weapon(0) + 1);
         return cells;
       }(),
       2, "suspect 0 and weapon 0 ticked; the sheet ends before the rooms"},
  };
  return table;
}

class ScoreFromSheet : public ::testing::TestWithParam<SheetCase> {};

// The seat makes no accusation here, so its cards come from the sheet and the outcome is the
// NoAccusation value whatever is ticked.
TEST_P(ScoreFromSheet, CountsOnlySolutionCardsNamedAloneInTheirCategory) {
  const SheetCase& c = GetParam();
  auto gameData = MakeMatch(Hands(), kSolution);
  ScoreControllerInstance scores;
  // The false says that this seat did not win, which is why no winner is set afterwards.
  scores.CalculateIndividualScore(*gameData, Store(), "p2", false, c.envelope);
  const auto entry = scores.GetPlayerScoreEntry("p2");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->AccusationCardsScore, c.solutionCards * Value(Component::CorrectSolution)) << c.why;
  EXPECT_EQ(entry->AccusationScore, Value(Component::NoAccusation));
  EXPECT_FALSE(entry->MadeAccusation);
  EXPECT_FALSE(scores.WinnerId());
  // Asks for the count itself, before it is turned into points, so a wrong count shows even if the
  // points happened to agree.
  const SolutionScoreModeCalculator calculator(*gameData, Store(), "p2", c.envelope);
  EXPECT_EQ(calculator.GetNumberCorrectCirclesInViriSheet(), c.solutionCards) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreFromSheet, ::testing::ValuesIn(SheetTable()),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// A perfect sheet earns the points for its three cards but neither the accusation's points nor the
// win.
TEST(ScoreController, ASeatThatNeverAccusedGetsNoAccusationEvenWithAPerfectSheet) {
  auto gameData = MakeMatch(Hands(), kSolution);
  ScoreControllerInstance scores;
  // Another seat's correct accusation is in the history, which must not be credited to p0.
  Accuse(*gameData, scores, "p3", kSolution);
  // Puts a different action last, so the accusation is no longer the newest entry when the sheet
  // is scored.
  gameData->RegisterAction(std::make_shared<OtherAction>());
  scores.CalculateIndividualScore(*gameData, Store(), "p0", false, Envelope({Suspect(0), Weapon(0), Room(0)}));
  const auto entry = scores.GetPlayerScoreEntry("p0");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->AccusationScore, Value(Component::NoAccusation));
  EXPECT_EQ(entry->AccusationCardsScore, 3 * Value(Component::CorrectSolution));
  EXPECT_FALSE(entry->MadeAccusation);
  EXPECT_EQ(scores.WinnerId(), "p3");
}

// A seat is scored once, by whichever comes first. Both a winner and a wrong accuser hand in
// sheets later that would give them other card points.
TEST(ScoreController, AScoredSeatKeepsItsFirstEntry) {
  auto gameData = MakeMatch(Hands(), kSolution);
  ScoreControllerInstance scores;
  // Names two solution cards; the perfect sheet handed in below would be worth three.
  Accuse(*gameData, scores, "p1", Cards({Suspect(0), Weapon(2), Room(0)}));
  const auto first = scores.GetPlayerScoreEntry("p1");
  Accuse(*gameData, scores, "p2", kSolution);
  // The winner hands in its sheet, and the wrong accuser too: nothing changes.
  scores.CalculateIndividualScore(*gameData, Store(), "p2", true, Envelope({}));
  scores.CalculateIndividualScore(*gameData, Store(), "p1", false, Envelope({Suspect(0), Weapon(0), Room(0)}));
  EXPECT_EQ(scores.ScoreEntries().size(), 2u);
  // Compares what the lookup returned before and after, so the entry must be the same one and not
  // a replacement.
  EXPECT_EQ(scores.GetPlayerScoreEntry("p1"), first);
  EXPECT_EQ(scores.GetPlayerScoreEntry("p2")->FinalScore,
            3 * Value(Component::CorrectSolution) + Value(Component::CorrectAccusation));
  // A seat that has not been scored has no entry, which is different from an entry of zero points.
  EXPECT_EQ(scores.GetPlayerScoreEntry("p0"), nullptr);
  EXPECT_EQ(scores.WinnerId(), "p2");

  // Cleanup clears the winner along with the entries, so the controller holds nothing of the
  // finished match.
  scores.Cleanup();
  EXPECT_TRUE(scores.ScoreEntries().empty());
  EXPECT_FALSE(scores.WinnerId());
}

// The static facade passes its calls to the controller bound at the moment. Two equal matches are
// used, so that the controllers and not the matches make the difference.
TEST(ScoreController, TheFacadeScoresTheBoundMatchOnly) {
  auto shown = MakeMatch(Hands(), kSolution);
  auto simulated = MakeMatch(Hands(), kSolution);
  Vesko::Data::ScoreController::Init();
  auto simulation = std::make_shared<ScoreControllerInstance>();
  {
    // Binds the simulation's controller until the end of the block, after which the previous one
    // is current again.
    ScoreController::Scope scope(simulation);
    // Called while the simulation is bound, so it prepares that controller and not the one of the
    // shown match.
    ScoreController::Init();
    // A simulated accusation must not take the seat's entry in the real match.
    Accuse(*simulated, ScoreController::Current(), "p0", kSolution);
    EXPECT_EQ(ScoreController::WinnerId(), "p0");
  }
  // The same seat id was scored in the simulation; had the entry leaked, the accusation below
  // would be ignored and p0 would stay the winner.
  EXPECT_EQ(ScoreController::GetPlayerScoreEntry("p0"), nullptr);
  EXPECT_FALSE(ScoreController::WinnerId());
  ScoreController::CalculateScoreOnAccusation(*shown, Store(), "p0", Cards({Suspect(1), Weapon(0), Room(0)}), false);
  ASSERT_TRUE(ScoreController::GetPlayerScoreEntry("p0"));
  EXPECT_FALSE(ScoreController::GetPlayerScoreEntry("p0")->Won);
  // The simulation's controller is held by this test too, so its entry can still be read after the
  // scope and has not been touched by the second accusation.
  EXPECT_TRUE(simulation->GetPlayerScoreEntry("p0")->Won);
  // The facade's controller is static, so it is emptied for the tests that follow.
  ScoreController::Cleanup();
  EXPECT_TRUE(ScoreController::ScoreEntries().empty());
}

// Fixes the text exactly, including a semicolon after the first value and none after the second.
// The log line of an accusation carries the same text.
TEST(PlayerScoreEntry, TextForm) {
  PlayerScoreEntry entry;
  entry.AccusationCardsScore = 20;
  entry.AccusationScore = -10;
  entry.FinalScore = 10;
  EXPECT_EQ(entry.ToString(), "AccusationCardsScore 20; AccusationScore -10 FinalScore 10 Won False");
  entry.Won = true;
  EXPECT_EQ(entry.ToString(), "AccusationCardsScore 20; AccusationScore -10 FinalScore 10 Won True");
}

// [SECTION] Whole games

// Seeded games: seats accuse at random turns with a row of the accusation
// table until one is right or all are out; then every seat hands in a row
// of the sheet table. Each entry must carry its row's hand-worked values,
// the accusers keeping the entry of their accusation.
TEST(ScoreController, EntriesOfWholeGamesCarryTheirRowsValues) {
  const auto& accusations = AccusationTable();
  const auto& sheets = SheetTable();
  // A seed fixes the numbers from mt19937, but standard libraries may map them to a range
  // differently, so a seed can give another game on another toolchain. The messages name the seed
  // for repeating a failure.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    // Both ends are included, hence the size minus one where a row is picked.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto gameData = MakeMatch(Hands(), kSolution);
    ScoreControllerInstance scores;
    const int numSeats = 4;

    std::map<std::string, const AccusationCase*> accused;
    std::optional<std::string> winner;
    // Ends at the first correct accusation, when the four seats have accused, or after 40 turns,
    // so some games may have no winner.
    for (int turn = 0; turn < 40 && !winner && static_cast<int>(accused.size()) < numSeats; ++turn) {
      const std::string seat = SeatId(turn % numSeats);
      gameData->RegisterAction(std::make_shared<OtherAction>());
      // A seat accuses once at most. One that has not yet done so goes ahead when the draw from 0
      // to 3 gives 0, one chance in four.
      if (accused.count(seat) || pick(0, 3) != 0) continue;
      const AccusationCase& row = accusations[static_cast<std::size_t>(pick(0, static_cast<int>(accusations.size()) - 1))];
      accused[seat] = &row;
      // Holds for the Correct row alone, since the other rows differ from the solution by at least
      // one card.
      if (row.accusation == kSolution) winner = seat;
      Accuse(*gameData, scores, seat, row.accusation);
    }

    std::map<std::string, const SheetCase*> handedIn;
    for (int s = 0; s < numSeats; ++s) {
      const std::string seat = SeatId(s);
      const SheetCase& row = sheets[static_cast<std::size_t>(pick(0, static_cast<int>(sheets.size()) - 1))];
      handedIn[seat] = &row;
      const auto player = gameData->GetPlayerById(seat);
      // Wrong accusers are out by now, so an accuser who is still in must be the winner. The
      // accusers hand in sheets as well, to show that this leaves their entries alone.
      scores.CalculateIndividualScore(*gameData, Store(), seat, accused.count(seat) && !player->Out(), row.envelope);
    }

    ASSERT_EQ(scores.ScoreEntries().size(), static_cast<std::size_t>(numSeats)) << "seed " << seed;
    for (int s = 0; s < numSeats; ++s) {
      const std::string seat = SeatId(s);
      const bool accuser = accused.count(seat) == 1;
      // An accuser is expected to keep the count of its accusation row, and its sheet row is
      // ignored.
      const int cards = accuser ? accused[seat]->solutionCards : handedIn[seat]->solutionCards;
      const Component component = accuser ? accused[seat]->component : Component::NoAccusation;
      const std::string row = accuser ? accused[seat]->name : handedIn[seat]->name;
      const auto entry = scores.GetPlayerScoreEntry(seat);
      ASSERT_TRUE(entry) << "seed " << seed << " seat " << seat;
      const int cardPoints = cards * Value(Component::CorrectSolution);
      EXPECT_EQ(entry->AccusationCardsScore, cardPoints) << "seed " << seed << " seat " << seat << " row " << row;
      EXPECT_EQ(entry->AccusationScore, Value(component)) << "seed " << seed << " seat " << seat << " row " << row;
      EXPECT_EQ(entry->FinalScore, cardPoints + Value(component)) << "seed " << seed << " seat " << seat;
      EXPECT_EQ(entry->MadeAccusation, accuser) << "seed " << seed << " seat " << seat;
      // Without a winner the optional is empty and equals no seat id, so the expected value is
      // false for each seat.
      EXPECT_EQ(entry->Won, winner == seat) << "seed " << seed << " seat " << seat;
    }
    EXPECT_EQ(scores.WinnerId(), winner) << "seed " << seed;
  }
}

}  // namespace
