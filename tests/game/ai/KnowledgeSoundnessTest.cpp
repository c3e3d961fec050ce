// Knowledge soundness over many seeded deals: a small turn simulator feeds
// every seat's sheet what the actions feed it (suggestions asked around,
// passes, cards shown seen or unseen, key-question answers, viri-card
// reveals), evaluates the sheets as the actions do, and after every
// evaluation checks each sheet against the true deal.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "AISheetTestSupport.h"
#include "core/logging/M.h"
#include "game/utils/SeededRandom.h"
#include "support/TestSupport.h"

namespace {

using namespace AISheetTesting;
using Vesko::Utils::SeededRandom;

// Holds the true deal next to one sheet per seat. Events write only true facts into the sheets, so
// a false has or lack found by Check must come from a deduction.
class Simulation {
public:
  // Every random choice draws from this one generator, so a seed replays the same deal and events.
  // An added or reordered draw changes all that follow it.
  explicit Simulation(int seed) : m_Seed(seed), m_Rng(seed) {}

  // False after the first unsound fact (reported as a test failure).
  bool Run(int turns) {
    Deal();
    // Evaluated once before the first turn, so the deductions from a seat's starting knowledge are
    // checked too.
    for (int seat = 0; seat < m_Seats && m_Sound; ++seat) Evaluate(seat);
    for (int turn = 0; turn < turns && m_Sound; ++turn) {
      const int current = turn % m_Seats;
      // Out of 100 rolls, 65 are suggestions, 12 key questions, 9 reveals to one seat, 8 reveals
      // to everyone and 6 reveals from every hand.
      const int roll = m_Rng.Next(100);
      if (roll < 65) {
        // About one suggestion in three uses the variant rules.
        Suggest(current, m_Rng.Next(3) == 0);
      } else if (roll < 77) {
        KeyQuestion(current);
      } else if (roll < 86) {
        RevealToOne();
      } else if (roll < 94) {
        RevealToEveryone();
      } else {
        RevealPairsToEveryone();
      }
    }
    return m_Sound;
  }

  int EnvelopesSolved() const {
    int solved = 0;
    // Three known envelope cards, one per category, are a full solution; the comparison adds 1 or
    // 0.
    for (const auto& sheet : m_Sheets) solved += sheet->Envelope().GetNumCardsHas() == 3;
    return solved;
  }
  int Seats() const { return m_Seats; }

private:
  void Deal() {
    // Either every card dealt round robin, or even hands and the rest face up.
    RandomDeal deal(m_Rng, true);
    m_Deck = deal.deck;
    m_Seats = deal.seats;
    m_Envelope = deal.envelope;
    m_FaceUp = deal.faceUp;
    m_Hands = deal.hands;
    m_Game = Match(m_Hands, m_Deck, m_FaceUp);
    for (int seat = 0; seat < m_Seats; ++seat) {
      // Seats play with different strategies in one match, so different sets of rules are checked
      // against the same events.
      m_Game->Players()[static_cast<std::size_t>(seat)]->ACTION_SetAIStrategy(static_cast<EAIStrategy>(m_Rng.Next(4)));
      m_Sheets.push_back(SheetOf(*m_Game, seat));
    }
  }

  // Uses the sheets' hand numbering, where the index after the last seat is the envelope.
  GameCardSet Truth(int hand) const {
    return hand < m_Seats ? m_Hands[static_cast<std::size_t>(hand)] : m_Envelope;
  }
  int HolderOf(GameCardId card) const {
    for (int seat = 0; seat < m_Seats; ++seat) {
      if (m_Hands[static_cast<std::size_t>(seat)].Contains(card)) return seat;
    }
    // A face-up card belongs to no hand and gives -1, which must not be used as a hand index.
    return m_Envelope.Contains(card) ? m_Seats : -1;
  }
  // Callers make sure the set is not empty.
  GameCardId RandomCard(GameCardSet from) { return GameCardId(from.PickRandom(m_Rng).Value()); }
  AIViriSheet::HandInfo& HandIn(int sheet, int hand) { return m_Sheets[static_cast<std::size_t>(sheet)]->GetHand(hand); }

  void Evaluate(int seat) {
    AIViriSheet& sheet = *m_Sheets[static_cast<std::size_t>(seat)];
    AIViriSheet::Evaluate(*m_Game, sheet, m_Game->Players()[static_cast<std::size_t>(seat)]->AIStrat());
    Check(sheet);
  }
  void EvaluateAll() {
    for (int seat = 0; seat < m_Seats && m_Sound; ++seat) Evaluate(seat);
  }

  void Check(const AIViriSheet& sheet) {
    GameCardSet seen;
    for (int hand = 0; hand < sheet.HandCount() && m_Sound; ++hand) {
      const AIViriSheet::HandInfo& info = sheet.GetHand(hand);
      const GameCardSet wrongHas = info.GetHas().Subtract(Truth(hand));
      const GameCardSet wrongLacks = info.GetLacks().Intersection(Truth(hand));
      // True hands share no card, so a card known in two hands is already wrong in one of them;
      // this set only makes the message clearer.
      const GameCardSet twice = info.GetHas().Intersection(seen);
      seen = seen.Union(info.GetHas());
      if (wrongHas.Empty() && wrongLacks.Empty() && twice.Empty()) continue;
      std::ostringstream what;
      what << "seed " << m_Seed << ", event " << m_Events << ": sheet of " << sheet.PlayerId() << " on hand "
           << hand << ": wrong has " << wrongHas.ToString() << ", wrong lacks " << wrongLacks.ToString()
           << ", in two hands " << twice.ToString();
      ADD_FAILURE() << what.str();
      // Stays false for good and stops the loops, since later findings would only follow from this
      // one.
      m_Sound = false;
    }
  }

  // Asked around from the suggester's left; classic stops at the first seat
  // that can answer, the variant asks everyone and the last answer is shown.
  void Suggest(int suggester, bool variant) {
    ++m_Events;
    GameCardSet suggestion;
    for (const auto& category : m_Deck->Categories()) {
      // One card from each category, which may be the suggester's own or one lying face up.
      suggestion = suggestion.Add(Card(category.Offset + m_Rng.Next(category.Count)));
    }
    int shower = -1;
    for (int step = 1; step < m_Seats && m_Sound; ++step) {
      const int asked = (suggester + step) % m_Seats;
      const bool holds = !suggestion.Intersection(Truth(asked)).Empty();
      // Every seat hears the answer, so all sheets record it, the asked seat's own included.
      for (int sheet = 0; sheet < m_Seats; ++sheet) {
        if (holds) {
          HandIn(sheet, asked).AddResponse(suggestion);
        } else {
          HandIn(sheet, asked).AddLack(suggestion);
        }
      }
      // Evaluated after each answer and not once at the end, so the half-finished states of a
      // round are checked too.
      EvaluateAll();
      if (holds) {
        shower = asked;
        // Without the break, later answers overwrite shower, and the last seat to answer shows the
        // card.
        if (!variant) break;
      }
    }
    if (shower >= 0 && m_Sound) {
      AIViriSheet& own = *m_Sheets[static_cast<std::size_t>(shower)];
      const GameCardSet candidates = suggestion.Intersection(Truth(shower));
      // Showing again what this suggester has seen gives nothing away.
      const GameCardSet shownBefore =
          candidates.Intersection(own.ResponsesInfo().GetGivenResponses(m_Game->Players()[suggester]->PlayerId()));
      const GameCardId card = RandomCard(shownBefore.Empty() ? candidates : shownBefore);
      Evaluate(shower);
      own.GiveResponse(m_Game->Players()[static_cast<std::size_t>(suggester)]->PlayerId(), GameCardSet(card));
      Evaluate(shower);
      // Only the suggester learns which card it was; the other sheets keep just the response.
      HandIn(suggester, shower).AddHas(card);
      Evaluate(suggester);
    }
    EvaluateAll();
  }

  void KeyQuestion(int asker) {
    ++m_Events;
    // The offset runs from 1 to m_Seats - 1, so nobody asks themselves. With 4 seats, asker 3 and
    // a draw of 2, the target is (3 + 1 + 2) % 4 = 2.
    const int target = (asker + 1 + m_Rng.Next(m_Seats - 1)) % m_Seats;
    const GameCardId card = RandomCard(m_Deck->CardSet());
    if (Truth(target).Contains(card)) {
      HandIn(asker, target).AddHas(card);
    } else {
      HandIn(asker, target).AddLack(card);
    }
    Evaluate(asker);
  }

  void RevealToOne() {
    ++m_Events;
    const int holder = m_Rng.Next(m_Seats);
    if (Truth(holder).Empty()) return;
    const GameCardId card = RandomCard(Truth(holder));
    const int viewer = m_Rng.Next(m_Seats);
    HandIn(viewer, holder).AddHas(card);
    Evaluate(viewer);
  }

  // One card to everyone; a card no seat holds is the envelope's.
  void RevealToEveryone() {
    ++m_Events;
    // Leaving out the face-up cards keeps HolderOf from returning -1 here.
    const GameCardId card = RandomCard(m_Deck->CardSet().Subtract(m_FaceUp));
    const int holder = HolderOf(card);
    for (int sheet = 0; sheet < m_Seats; ++sheet) HandIn(sheet, holder).AddHas(card);
    EvaluateAll();
  }

  void RevealPairsToEveryone() {
    ++m_Events;
    // The bound stops before the envelope, so this event never gives away the solution directly.
    for (int holder = 0; holder < m_Seats; ++holder) {
      if (Truth(holder).Empty()) continue;
      const GameCardId card = RandomCard(Truth(holder));
      for (int sheet = 0; sheet < m_Seats; ++sheet) HandIn(sheet, holder).AddHas(card);
    }
    EvaluateAll();
  }

  int m_Seed;
  SeededRandom m_Rng;
  int m_Seats = 0;
  int m_Events = 0;
  bool m_Sound = true;
  std::shared_ptr<const GameCardDeck> m_Deck;
  GameCardSet m_Envelope;
  GameCardSet m_FaceUp;
  std::vector<GameCardSet> m_Hands;
  std::shared_ptr<GameData> m_Game;
  std::vector<std::shared_ptr<AIViriSheet>> m_Sheets;
};

TEST(KnowledgeSoundness, NoDeductionContradictsTheDealOverThousandsOfSeededMatches) {
  QztLogger::M::Init();
  LoadRuleVariantStrategies();
  const int kDeals = Testing::SweepSize(2000);
  int solvedDeals = 0;
  int failures = 0;
  // Created after the strategies are loaded, so only errors logged during the simulations count.
  Testing::LogCapture log;
  for (int seed = 1; seed <= kDeals && failures < 3; ++seed) {
    Simulation simulation(seed);
    // Matches last from 12 to 35 turns, so both early and late knowledge is covered.
    if (!simulation.Run(12 + seed % 24)) ++failures;
    solvedDeals += simulation.EnvelopesSolved() > 0;
  }
  // Sound but not idle: the rules do reach solutions in many matches.
  EXPECT_GT(solvedDeals, kDeals / 10);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  // Drops the strategies loaded above so that they do not leak into other tests.
  AIStrategyManager::ResetForTests();
}

}  // namespace
