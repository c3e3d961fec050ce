/*
 * Deals a match from a seed, then plays random events on it and tells seat 0's knowledge sheet and
 * its SeatView the same thing each time. The true hands decide who passes, answers or holds a
 * card, but only what seat 0 may observe is recorded. The two closing functions compare the
 * sheet's has and lacks masks, hand by hand, with an oracle verdict on that view.
 */
#include "ObservedMatch.h"

#include <bit>
#include <string>

namespace Oracle {

using namespace AISheetTesting;

namespace {
Cards Raw(GameCardSet set) { return static_cast<Cards>(set.Value()); }
}  // namespace

ObservedMatch::ObservedMatch(int seed, EAIStrategy strategy) : m_Rng(seed), m_Strategy(strategy) {
  // Deal and events draw from the one m_Rng, so adding or reordering a draw changes the rest of
  // the match for a given seed.
  const RandomDeal deal(m_Rng, false);
  m_Deck = deal.deck;
  m_Seats = deal.seats;
  m_Envelope = deal.envelope;
  m_FaceUp = deal.faceUp;
  m_Hands = deal.hands;
  std::vector<std::pair<int, int>> ranges;
  for (const auto& category : m_Deck->Categories()) ranges.emplace_back(category.Offset, category.Count);
  m_Game = Match(m_Hands, m_Deck, m_FaceUp);
  m_Game->Players()[0]->ACTION_SetAIStrategy(strategy);
  m_Sheet = SheetOf(*m_Game, 0);
  std::vector<int> sizes;
  // Seats only: the view takes the index after the last seat as the envelope, the same index Truth
  // and the sheet use.
  for (const auto& hand : m_Hands) sizes.push_back(hand.GetNumCards());
  m_View = std::make_unique<SeatView>(ranges, sizes);
  m_View->OwnHand(0, Raw(m_Hands[0]));
  m_View->nobody = Raw(m_FaceUp);
  Evaluate();
}

GameCardSet ObservedMatch::Truth(int hand) const {
  return hand < m_Seats ? m_Hands[static_cast<std::size_t>(hand)] : m_Envelope;
}

void ObservedMatch::Evaluate() { AIViriSheet::Evaluate(*m_Game, *m_Sheet, m_Strategy); }

void ObservedMatch::PlayEvents(int events) {
  for (int e = 0; e < events; ++e) {
    const int roll = _Random(100);
    // Of 100 rolls, 0-74 suggest, 75-89 ask a key question and 90-99 reveal a card.
    if (roll < 75)
      _Suggest();
    else if (roll < 90)
      _KeyQuestion();
    else
      _RevealToEveryone();
    Evaluate();
  }
}

// Asked around from the suggester's left until someone answers; only the
// suggester sees the card.
void ObservedMatch::_Suggest() {
  const int suggester = _Random(m_Seats);
  GameCardSet suggestion;
  for (const auto& category : m_Deck->Categories())
    suggestion = suggestion.Add(Card(category.Offset + _Random(category.Count)));
  // Starting at 1 leaves the suggester out: with four seats and suggester 2, the order is 3, 0, 1.
  // If all of them pass, the loop ends with only lacks recorded.
  for (int step = 1; step < m_Seats; ++step) {
    const int asked = (suggester + step) % m_Seats;
    const GameCardSet held = suggestion.Intersection(Truth(asked));
    if (held.Empty()) {
      m_Sheet->GetHand(asked).AddLack(suggestion);
      m_View->Passed(asked, Raw(suggestion));
      // The sheet draws its conclusions from each pass before the next seat is asked; the answer
      // that ends the round is evaluated by PlayEvents.
      Evaluate();
      continue;
    }
    if (suggester == 0) {
      const GameCardId shown(held.PickRandom(m_Rng).Value());
      m_Sheet->GetHand(asked).AddHas(shown);
      m_View->Holds(asked, std::countr_zero(static_cast<Cards>(shown.Value())));
    } else if (asked == 0) {
      // The observer shows one of its own cards: nothing new about the deal.
      m_Sheet->GiveResponse(m_Game->Players()[static_cast<std::size_t>(suggester)]->PlayerId(),
                            GameCardSet(GameCardId(held.PickRandom(m_Rng).Value())));
    } else {
      // Seat 0 learns only that one of the suggested cards is there, so the whole suggestion is
      // recorded, not the held part.
      m_Sheet->GetHand(asked).AddResponse(suggestion);
      m_View->AnsweredUnseen(asked, Raw(suggestion));
    }
    return;
  }
}

void ObservedMatch::_KeyQuestion() {
  // Seat 0 is never the target; this needs at least two seats.
  const int target = 1 + _Random(m_Seats - 1);
  const int card = _Random(m_Deck->NumCards());
  const bool holds = Truth(target).Contains(Card(card));
  if (holds)
    m_Sheet->GetHand(target).AddHas(Card(card));
  else
    m_Sheet->GetHand(target).AddLack(Card(card));
  m_View->Answer(target, card, holds);
}

// A viri card shows one card of the deal to everyone; one nobody holds is the envelope's.
void ObservedMatch::_RevealToEveryone() {
  // Face-up cards must be left out: no seat holds them, so the search below would credit them to
  // the envelope.
  const GameCardSet candidates = m_Deck->CardSet().Subtract(m_FaceUp);
  const int card = std::countr_zero(static_cast<Cards>(candidates.PickRandom(m_Rng).Value()));
  int holder = m_Seats;
  for (int s = 0; s < m_Seats; ++s)
    if (Truth(s).Contains(Card(card))) holder = s;
  m_Sheet->GetHand(holder).AddHas(Card(card));
  m_Sheet->AddCardToReveals(Card(card));
  m_View->Holds(holder, card);
}

bool SheetIsSound(const AIViriSheet& sheet, const Verdict& verdict, std::string& why) {
  if (!verdict.consistent) {
    why = "the observations admit no deal";
    return false;
  }
  for (int h = 0; h < sheet.HandCount(); ++h) {
    const auto& hand = sheet.GetHand(h);
    // Keeps the bits the oracle can't confirm. The message prints them as a decimal mask, so 4
    // means card 2, not card 4.
    const Cards extraHas = Raw(hand.GetHas()) & ~verdict.certainHas[static_cast<std::size_t>(h)];
    const Cards extraLacks = Raw(hand.GetLacks()) & ~verdict.certainLacks[static_cast<std::size_t>(h)];
    if (extraHas || extraLacks) {
      why = "hand " + std::to_string(h) + ": has not certain " + std::to_string(extraHas) + ", lacks not certain " +
            std::to_string(extraLacks);
      return false;
    }
  }
  return true;
}

int SharedCertainFacts(const AIViriSheet& sheet, const Verdict& verdict) {
  int shared = 0;
  for (int h = 0; h < sheet.HandCount(); ++h) {
    const auto& hand = sheet.GetHand(h);
    // Counts facts, not cards: with four hands, a card placed by both sides can add one has and
    // three lacks.
    shared += std::popcount(Raw(hand.GetHas()) & verdict.certainHas[static_cast<std::size_t>(h)]);
    shared += std::popcount(Raw(hand.GetLacks()) & verdict.certainLacks[static_cast<std::size_t>(h)]);
  }
  return shared;
}

}  // namespace Oracle
