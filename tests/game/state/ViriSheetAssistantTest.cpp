// The automatic note keeper: its work queue, its permissions, and the truth
// of every tick and cross it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/content/ViriSheetAssistantMode.h"
#include "support/TestSupport.h"
#include "ViriSheetNotesTestSupport.h"

namespace {

using namespace NotesTesting;
using Item = ViriSheetAssistant::NewNoteToApply;

// Solution S0, W0, R0; 5 + 5 + 4 + 4 cards.
std::vector<GameCardSet> StandardHands() {
  // Together with kSolution these hands use each of the 21 cards once: 5 + 5 + 4 + 4 dealt and 3
  // in the envelope. Tests below lean on who holds what (W3 is p2's, W5 is p3's), so moving a card
  // here can make their notes untrue.
  return {Cards({Suspect(1), Weapon(1), Room(1), Room(2), Room(3)}),
          Cards({Suspect(2), Weapon(2), Room(4), Room(5), Room(6)}),
          Cards({Suspect(3), Weapon(3), Room(7), Suspect(5)}),
          Cards({Suspect(4), Weapon(4), Weapon(5), Room(8)})};
}
const GameCardSet kSolution = Cards({Suspect(0), Weapon(0), Room(0)});

// The assistant takes this mode as a raw pointer, so the caller keeps the returned shared_ptr
// alive while ProcessNotes runs. An empty list gives a level that assists with nothing.
std::shared_ptr<Vesko::DataStore::ViriSheetAssistantMode> Mode(std::vector<EViriSheetNote> notes) {
  auto mode = std::make_shared<Vesko::DataStore::ViriSheetAssistantMode>();
  mode->Name = "Test";
  mode->AssistedNotes = std::move(notes);
  mode->Init("Test");
  return mode;
}

// Joins the per-card actions into one list in the order they were made. The card index is lost on
// the way, so a test that needs it reads CardIndex from the unflattened changes.
std::vector<ViriSheetNotesManager::NoteChange> Flatten(const ViriSheetAssistant::Changes& changes) {
  std::vector<ViriSheetNotesManager::NoteChange> flat;
  for (const auto& action : changes) flat.insert(flat.end(), action.ChangesMade.begin(), action.ChangesMade.end());
  return flat;
}

// [SECTION] The deal

TEST(ViriSheetAssistant, DealWithFullAssistanceMarksTheWholeOwnColumn) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const GameCardSet hand = StandardHands()[0];
  for (int card = 0; card < 21; ++card) {
    // A card's id is a single bit at its index: card 7 is 1 << 7 = 128. The shift is done in 64
    // bits to match the id's type.
    const bool own = hand.Contains(GameCardId(std::int64_t{1} << card));
    // The owner knows the whole hand, so no cell of the own column stays empty: 5 ticks and 16
    // crosses for p0. The envelope gets only the 5 crosses that follow from those ticks.
    EXPECT_EQ(CellOf(*gameData, "p0", "p0", card), own ? kTick : kCross) << card;
    EXPECT_EQ(CellOf(*gameData, "p0", "Envelope", card), own ? kCross : 0u) << card;
    for (const char* other : {"p1", "p2", "p3"}) EXPECT_EQ(CellOf(*gameData, "p0", other, card), 0u);
  }
}

TEST(ViriSheetAssistant, DealWithoutAssistanceStillTicksTheHandAndCrossesItInTheEnvelope) {
  auto gameData = MakeMatch(StandardHands(), kSolution, "Manual");
  Deal(*gameData);
  const GameCardSet hand = StandardHands()[1];
  for (int card = 0; card < 21; ++card) {
    const bool own = hand.Contains(GameCardId(std::int64_t{1} << card));
    // At this level the 16 cards p1 does not hold stay empty instead of being crossed; that is the
    // difference from the fully assisted deal.
    EXPECT_EQ(CellOf(*gameData, "p1", "p1", card), own ? kTick : 0u) << card;
    EXPECT_EQ(CellOf(*gameData, "p1", "Envelope", card), own ? kCross : 0u) << card;
  }
}

// [SECTION] The work queue

TEST(ViriSheetAssistant, CrossingTheLastSeatTicksTheEnvelopeInTheSameOperation) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const auto& store = Store();
  const GameCardSet suggestion = Cards({Suspect(0), Weapon(0), Room(0)});
  ViriSheetAssistant::PerformLackNotes(*gameData, store, "p0", "p1", suggestion);
  ViriSheetAssistant::PerformLackNotes(*gameData, store, "p0", "p2", suggestion);
  // p0's own column was crossed for these cards at the deal, and p1 and p2 are crossed now, but p3
  // could still hold them. Ticking the envelope at this point would be a guess.
  EXPECT_EQ(CellOf(*gameData, "p0", "Envelope", Weapon(0)), 0u);

  const auto changes = ViriSheetAssistant::PerformLackNotes(*gameData, store, "p0", "p3", suggestion);

  for (int card : {Suspect(0), Weapon(0), Room(0)}) {
    EXPECT_EQ(CellOf(*gameData, "p0", "p3", card), kCross);
    EXPECT_EQ(CellOf(*gameData, "p0", "Envelope", card), kTick);
  }
  // Three crosses, then the three envelope ticks; the envelope tick queues no cross.
  const auto flat = Flatten(changes);
  // The count is exact, so a repeated cross or an extra follow-up note fails here before flat is
  // indexed.
  ASSERT_EQ(flat.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(flat[i], (ViriSheetNotesManager::NoteChange{"p3", EViriSheetNote::Cross, true}));
  for (int i = 3; i < 6; ++i) EXPECT_EQ(flat[i], (ViriSheetNotesManager::NoteChange{"Envelope", EViriSheetNote::Tick, true}));
  // The follow-up ticks keep the card order of the crosses that caused them. Index 3 is the first
  // tick because each of the three crosses before it is an action of its own.
  EXPECT_EQ(changes[3].CardIndex, Suspect(0));
}

TEST(ViriSheetAssistant, ATickCrossesTheEnvelopeAndOnlyNewTicksQueueAnything) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const auto& store = Store();
  // p2 showed W3 to p0.
  auto changes = ViriSheetAssistant::PerformTickNotes(*gameData, store, "p0", "p2", Cards({Weapon(3)}), false);
  EXPECT_EQ(CellOf(*gameData, "p0", "p2", Weapon(3)), kTick);
  EXPECT_EQ(CellOf(*gameData, "p0", "Envelope", Weapon(3)), kCross);
  // The two changes are the tick and the envelope's cross. The columns of p1 and p3 get no cross
  // for W3, although p2 is now known to hold it.
  EXPECT_EQ(Flatten(changes).size(), 2u);
  // The same again finds nothing new and stops.
  changes = ViriSheetAssistant::PerformTickNotes(*gameData, store, "p0", "p2", Cards({Weapon(3)}), false);
  EXPECT_TRUE(changes.empty());
}

TEST(ViriSheetAssistant, NumbersTakeTheLowestFreeNumberOfTheColumn) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const auto& store = Store();
  auto refute = [&](GameCardSet cards) {
    return ViriSheetAssistant::PerformNumbersNotes(*gameData, store, "p0", "p3", cards);
  };
  refute(Cards({Suspect(4), Weapon(0), Room(8)}));
  refute(Cards({Suspect(0), Weapon(4), Room(0)}));
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Suspect(4)), Number(1));
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Weapon(4)), Number(2));
  refute(Cards({Suspect(4), Weapon(5), Room(4)}));
  // Numbers add up in a cell. S4 was a candidate in the first and third showings, so it carries
  // both 1 and 3, while W5 was in the third alone.
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Suspect(4)), Number(1) | Number(3));
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Weapon(5)), Number(3));

  // Erase number 1 everywhere: the next refutation reuses it.
  auto& column = *SheetOf(*gameData, "p0").GetColumn("p3");
  // The cells are edited directly, as a player would by hand, with no assistant step run. Numbers
  // 2 and 3 stay in the column, so a count of past showings or the highest number plus one would
  // give 4 next, not 1.
  for (int card = 0; card < 21; ++card) column.SetCell(card, column.GetCell(card).Subtract(Number(1)));
  refute(Cards({Suspect(5), Weapon(5), Room(5)}));
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Suspect(5)), Number(1));
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Weapon(5)), Number(1) | Number(3));
  // Other columns number on their own.
  ViriSheetAssistant::PerformNumbersNotes(*gameData, store, "p0", "p2", Cards({Suspect(3), Weapon(0), Room(0)}));
  EXPECT_EQ(CellOf(*gameData, "p0", "p2", Suspect(3)), Number(1));
}

TEST(ViriSheetAssistant, NumbersNeverEraseWhatIsKnown) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const auto& store = Store();
  // p3 could not answer S0/W0/R0 earlier, then showed one of S0/W4/R0.
  ViriSheetAssistant::PerformLackNotes(*gameData, store, "p0", "p3", Cards({Suspect(0), Weapon(0), Room(0)}));
  ViriSheetAssistant::PerformNumbersNotes(*gameData, store, "p0", "p3", Cards({Suspect(0), Weapon(4), Room(0)}));
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Suspect(0)), kCross);
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Room(0)), kCross);
  // S0 and R0 are crossed, so W4 is the only card p3 can have shown. The cell still holds just the
  // number: this step does not turn a last candidate into a tick.
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Weapon(4)), Number(1));

  // A card already known in the hand explains the showing: nothing to number.
  ViriSheetAssistant::PerformTickNotes(*gameData, store, "p0", "p3", Cards({Weapon(5)}), false);
  const auto changes =
      ViriSheetAssistant::PerformNumbersNotes(*gameData, store, "p0", "p3", Cards({Suspect(1), Weapon(5), Room(8)}));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Weapon(5)), kTick);
  // R8 stays empty as well, so the known card W5 stops the numbering of the whole suggestion, not
  // just of its own cell.
  EXPECT_EQ(CellOf(*gameData, "p0", "p3", Room(8)), 0u);
}

TEST(ViriSheetAssistant, AColumnWithEveryNumberUsedGetsNoMore) {
  // 25 cards leave room for 24 numbers on cards 1 to 24, one each, with card 0 still empty. Card 0
  // must be refused because of the rest of its column, not because of its own cell.
  ViriSheetNotes notes = ViriSheetNotes::Create({"a", "b", "c"}, 25, "a", {8, 8, 6});
  auto mode = Mode({EViriSheetNote::Numbers});
  for (int n = 1; n <= 24; ++n) notes.GetColumn("b")->SetCell(n, Number(n));
  // The capture has to exist before the call, since the warning is counted from it afterwards.
  Testing::LogCapture log;
  const auto changes =
      ViriSheetAssistant::ProcessNotes(Store(), notes, mode.get(), {"b", EViriSheetNote::Numbers, {0}, true}, false);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(notes.GetColumn("b")->GetCell(0).RawValue(), 0u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(ViriSheetAssistant, TheOwnersCardsAreNeverCrossedInASeatColumn) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const auto& store = Store();
  // p2 cannot answer S1 (p0's own card), W0, R0.
  const GameCardSet suggestion = Cards({Suspect(1), Weapon(0), Room(0)});
  ViriSheetAssistant::PerformLackNotes(*gameData, store, "p0", "p2", suggestion);
  EXPECT_EQ(CellOf(*gameData, "p0", "p2", Suspect(1)), 0u);
  EXPECT_EQ(CellOf(*gameData, "p0", "p2", Weapon(0)), kCross);
  EXPECT_EQ(CellOf(*gameData, "p0", "p2", Room(0)), kCross);
  // The envelope column still takes crosses on the owner's cards.
  EXPECT_EQ(CellOf(*gameData, "p0", "Envelope", Suspect(1)), kCross);
}

TEST(ViriSheetAssistant, AnEmptyHolderIsTheEnvelopeAndAnUnknownOneIsRefused) {
  auto gameData = MakeMatch(StandardHands(), kSolution);
  Deal(*gameData);
  const auto& store = Store();
  ViriSheetAssistant::PerformTickNotes(*gameData, store, "p1", "", Cards({Room(0)}), false);
  EXPECT_EQ(CellOf(*gameData, "p1", "Envelope", Room(0)), kTick);

  Testing::LogCapture log;
  EXPECT_TRUE(ViriSheetAssistant::PerformTickNotes(*gameData, store, "p1", "ghost", Cards({Weapon(0)}), false).empty());
  // An unknown holder must not fall back to the envelope the way an empty one does, or a bad id
  // would plant a false solution card.
  EXPECT_EQ(CellOf(*gameData, "p1", "Envelope", Weapon(0)), 0u);
  EXPECT_TRUE(ViriSheetAssistant::PerformTickNotes(*gameData, store, "ghost", "p1", Cards({Weapon(0)}), false).empty());
  // One error for the unknown holder and one for the unknown sheet owner.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST(ViriSheetAssistant, HesitantMarksGiveWayToFacts) {
  ViriSheetNotes notes = ViriSheetNotes::Create({"a", "b", "c"}, 21, "a", {6, 6, 6});
  auto mode = Mode({EViriSheetNote::Tick, EViriSheetNote::Cross});
  notes.GetColumn("b")->SetCell(4, kHesitantTick | kQuestion);
  notes.GetColumn("c")->SetCell(5, kHesitantCross);
  ViriSheetAssistant::ProcessNotes(Store(), notes, mode.get(), {"b", EViriSheetNote::Tick, {4}, true}, false);
  ViriSheetAssistant::ProcessNotes(Store(), notes, mode.get(), {"c", EViriSheetNote::Cross, {5}, true}, false);
  // The raw value is compared whole, so the tick must replace both the hesitant tick and the
  // question mark rather than be added beside them.
  EXPECT_EQ(notes.GetColumn("b")->GetCell(4).RawValue(), kTick);
  EXPECT_EQ(notes.GetColumn("c")->GetCell(5).RawValue(), kCross);
}

// [SECTION] Permissions

struct PermissionCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  std::vector<EViriSheetNote> allowed;
  // Must name an existing column and at least one card: the test dereferences that column and
  // reads the first card index.
  Item item;
  bool initialSetup;
  bool writes;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class ViriSheetAssistantPermissions : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(ViriSheetAssistantPermissions, StepsRunOnlyWhereTheLevelAllows) {
  const PermissionCase& c = GetParam();
  ViriSheetNotes notes = ViriSheetNotes::Create({"a", "b", "c"}, 21, "a", {6, 6, 6});
  auto mode = Mode(c.allowed);
  const auto changes = ViriSheetAssistant::ProcessNotes(Store(), notes, mode.get(), c.item, c.initialSetup);
  // The reported changes and the sheet must agree: a refused step reports nothing and leaves the
  // cell empty.
  EXPECT_EQ(!changes.empty(), c.writes);
  EXPECT_EQ(notes.GetColumn(c.item.PlayerToProcess)->GetCell(c.item.CardsIndexes[0]).Empty(), !c.writes);
}

using N = EViriSheetNote;
// Each kind of note needs its own entry in the allowed list, with two exceptions: a tick in the
// owner's own column, and a cross during the initial setup. The setup flag opens nothing else
// here: envelope ticks, numbers and eyes stay refused with it set.
INSTANTIATE_TEST_SUITE_P(
    Table, ViriSheetAssistantPermissions,
    ::testing::Values(
        PermissionCase{"TickAllowed", {N::Tick}, {"b", N::Tick, {3}, true}, false, true},
        PermissionCase{"TickRefused", {N::Cross, N::Numbers, N::Eye}, {"b", N::Tick, {3}, true}, false, false},
        PermissionCase{"TickOwnColumn", {}, {"a", N::Tick, {3}, true}, false, true},
        PermissionCase{"TickEnvelopeRefused", {}, {"Envelope", N::Tick, {3}, true}, true, false},
        PermissionCase{"CrossAllowed", {N::Cross}, {"b", N::Cross, {3}, true}, false, true},
        PermissionCase{"CrossRefused", {N::Tick, N::Numbers, N::Eye}, {"b", N::Cross, {3}, true}, false, false},
        PermissionCase{"CrossInitialSetup", {}, {"Envelope", N::Cross, {3}, true}, true, true},
        PermissionCase{"NumbersAllowed", {N::Numbers}, {"b", N::Numbers, {3}, true}, false, true},
        PermissionCase{"NumbersRefused", {N::Tick, N::Cross, N::Eye}, {"b", N::Numbers, {3}, true}, true, false},
        PermissionCase{"EyeAllowed", {N::Eye}, {"b", N::Eye, {3}, true}, false, true},
        PermissionCase{"EyeRefused", {N::Tick, N::Cross, N::Numbers}, {"b", N::Eye, {3}, true}, true, false},
        PermissionCase{"OtherNotesIgnored", {N::Tick, N::Cross, N::Numbers, N::Eye}, {"b", N::QuestionMark, {3}, true},
                       false, false}),
    [](const ::testing::TestParamInfo<PermissionCase>& info) { return std::string(info.param.name); });

// [SECTION] Truth

// Plays seeded games of random suggestions through the assistant, as the
// actions call it, and checks every sheet after every step against the deal.
class AssistantTruth {
public:
  // All random choices come from this one generator, so a failing seed replays the same game on
  // the same standard library.
  explicit AssistantTruth(unsigned seed) : m_Rng(seed) {}

  // Shuffle must come first, because MakeMatch reads the hands and solution it fills. A failed
  // ASSERT in Check leaves only Check, so the loop here plays on and the calling test has to look
  // for the failure.
  void Play(int numSeats, int numSuggestions) {
    Shuffle(numSeats);
    m_GameData = MakeMatch(m_Hands, m_Solution);
    Deal(*m_GameData);
    Check("deal");
    for (int turn = 0; turn < numSuggestions; ++turn) {
      const int suggester = turn % numSeats;
      // One suspect, one weapon and one room by index range. Braced lists are evaluated left to
      // right, so the three draws keep their order.
      const GameCardSet suggestion = Cards({Pick(0, 5), Pick(6, 11), Pick(12, 20)});
      Suggest(suggester, suggestion, numSeats);
      Check("turn " + std::to_string(turn));
    }
  }

  // Counts the envelope ticks over all sheets as of the last Check, not a running total.
  int EnvelopeTicks() const { return m_EnvelopeTicks; }

private:
  // Both ends are included, so callers pass the last valid index and not a size.
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_Rng); }

  void Shuffle(int numSeats) {
    m_Solution = Cards({Pick(0, 5), Pick(6, 11), Pick(12, 20)});
    std::vector<int> rest;
    for (int card = 0; card < 21; ++card)
      if (!m_Solution.Contains(GameCardId(std::int64_t{1} << card))) rest.push_back(card);
    std::shuffle(rest.begin(), rest.end(), m_Rng);
    m_Hands.assign(numSeats, GameCardSet());
    // Deals the 18 remaining cards in turn, so hand sizes differ by one at most: 5, 5, 4, 4 for
    // four seats and 4, 4, 4, 3, 3 for five.
    for (std::size_t i = 0; i < rest.size(); ++i) m_Hands[i % numSeats] = m_Hands[i % numSeats].Add(std::int64_t{1} << rest[i]);
  }

  void Suggest(int suggester, GameCardSet suggestion, int numSeats) {
    const auto& store = Store();
    GameData& g = *m_GameData;
    // Asks the seats in order after the suggester, who is never asked: with four seats and
    // suggester 2 the order is 3, 0, 1. If nobody can answer, the loop ends with lack notes only.
    for (int step = 1; step < numSeats; ++step) {
      const int candidate = (suggester + step) % numSeats;
      const GameCardSet held = m_Hands[candidate].Intersection(suggestion);
      if (held.Empty()) {
        // A failure to answer is public, so each seat's sheet records it, the candidate's own
        // included.
        for (int seat = 0; seat < numSeats; ++seat)
          ViriSheetAssistant::PerformLackNotes(g, store, SeatId((suggester + seat) % numSeats), SeatId(candidate), suggestion);
        continue;
      }
      const std::vector<std::int64_t> shown = held.Unpack();
      // The hand meets the suggestion here, so the list has at least one card and the upper bound
      // is never negative. A seat holding several of them shows one at random.
      const GameCardSet card(shown[Pick(0, static_cast<int>(shown.size()) - 1)]);
      // One showing is seen in three ways. The suggester sees the card and ticks it, the candidate
      // marks which card the suggester has now seen, and the others know only that it is one of
      // the three, so they number the full suggestion.
      for (int seat = 0; seat < numSeats; ++seat) {
        if (seat == suggester) {
          ViriSheetAssistant::PerformTickNotes(g, store, SeatId(seat), SeatId(candidate), card, false);
        } else if (seat == candidate) {
          ViriSheetAssistant::PerformEyeNotes(g, store, SeatId(seat), SeatId(suggester), card);
        } else {
          ViriSheetAssistant::PerformNumbersNotes(g, store, SeatId(seat), SeatId(candidate), suggestion);
        }
      }
      // The first seat that shows a card ends the round; seats after it are not asked and must get
      // no notes.
      return;
    }
  }

  void Check(const std::string& when) {
    m_EnvelopeTicks = 0;
    for (const auto& owner : m_GameData->Players()) {
      const ViriSheetNotes& sheet = *owner->AssistedViriSheetNotes();
      for (const auto& column : sheet.Hands()) {
        const bool envelope = column.PlayerId == ViriSheetNotes::EnvelopeId;
        // The envelope column is compared with the solution and never uses its PlayerIndex. For
        // the others that index must follow the order of m_Hands.
        const GameCardSet truth = envelope ? m_Solution : m_Hands[column.PlayerIndex];
        for (int card = 0; card < 21; ++card) {
          const bool holds = truth.Contains(GameCardId(std::int64_t{1} << card));
          const std::uint32_t cell = column.GetCell(card).RawValue();
          // Bits are tested one by one because a cell may also carry numbers or an eye. Only false
          // marks fail; a deduction the assistant has not made is allowed.
          ASSERT_FALSE((cell & kTick) && !holds) << when << ": false tick, sheet " << sheet.PlayerId() << " column "
                                                 << column.PlayerId << " card " << card;
          ASSERT_FALSE((cell & kCross) && holds) << when << ": false cross, sheet " << sheet.PlayerId()
                                                 << " column " << column.PlayerId << " card " << card;
          if (envelope && (cell & kTick)) ++m_EnvelopeTicks;
        }
      }
    }
  }

  std::mt19937 m_Rng;
  GameCardSet m_Solution;
  std::vector<GameCardSet> m_Hands;
  std::shared_ptr<GameData> m_GameData;
  int m_EnvelopeTicks = 0;
};

TEST(ViriSheetAssistant, EveryTickAndCrossIsTrueThroughoutSeededGames) {
  int envelopeTicks = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    AssistantTruth game(seed);
    // Seeds 1 to 60 give 15 games each for 3, 4, 5 and 6 seats; seed 1 plays with 4.
    game.Play(3 + static_cast<int>(seed % 4), 40);
    // Stops at the first false mark, so later seeds do not bury the message that names the turn,
    // sheet, column and card.
    if (HasFatalFailure()) return;
    envelopeTicks += game.EnvelopeTicks();
  }
  // The games do reach deductions, so the check above is not vacuous.
  EXPECT_GT(envelopeTicks, 0);
}

}  // namespace
