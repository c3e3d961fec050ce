#pragma once
// An exact judge of what one seat can know about the deal: from everything
// the seat has observed, a (hand, card) fact is certain when no consistent
// deal contradicts it. Each fact is settled by a backtracking search for one
// consistent deal with the card in the hand and one without; enumerating
// every deal is far too many early in a six-seat match.
//
// Cards are bit indices (bit i is card i, as GameCardId stores them); hands
// are the seats in seat order, then the envelope.

#include <cstdint>
#include <utility>
#include <vector>

namespace Oracle {

using Cards = std::uint64_t;

constexpr Cards Bit(int card) { return Cards{1} << card; }

struct SeatView {
  // Card ranges of the categories: the envelope holds one of each.
  std::vector<std::pair<int, int>> categories;  // (first card, count)
  std::vector<int> handSizes;                   // per seat
  Cards nobody = 0;                             // dealt to no one, face up
  std::vector<Cards> has;                       // per hand, envelope last
  std::vector<Cards> lacks;
  // A seat answered a suggestion without this seat seeing the card.
  std::vector<std::pair<int, Cards>> answeredOneOf;

  SeatView(std::vector<std::pair<int, int>> categoryRanges, std::vector<int> sizes);
  int Seats() const { return static_cast<int>(handSizes.size()); }
  int Envelope() const { return Seats(); }
  int Hands() const { return Seats() + 1; }
  int NumCards() const;

  // The seat's own hand: it holds these and nothing else.
  void OwnHand(int seat, Cards cards);
  void Holds(int hand, int card) { has[static_cast<std::size_t>(hand)] |= Bit(card); }
  void Passed(int seat, Cards suggestion) { lacks[static_cast<std::size_t>(seat)] |= suggestion; }
  void AnsweredUnseen(int seat, Cards suggestion) { answeredOneOf.emplace_back(seat, suggestion); }
  void Answer(int seat, int card, bool holds) {
    (holds ? has : lacks)[static_cast<std::size_t>(seat)] |= Bit(card);
  }
};

struct Verdict {
  bool consistent = false;
  std::vector<Cards> certainHas;    // per hand
  std::vector<Cards> certainLacks;  // per hand
  long searches = 0;
  long nodes = 0;
  int CertainFacts() const;
};

Verdict Decide(const SeatView& view);

}  // namespace Oracle
