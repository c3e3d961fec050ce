#include "KnowledgeOracle.h"

#include <bit>
#include <stdexcept>

namespace Oracle {

SeatView::SeatView(std::vector<std::pair<int, int>> categoryRanges, std::vector<int> sizes)
    : categories(std::move(categoryRanges)), handSizes(std::move(sizes)) {
  has.assign(static_cast<std::size_t>(Hands()), 0);
  lacks.assign(static_cast<std::size_t>(Hands()), 0);
}

int SeatView::NumCards() const {
  int n = 0;
  for (const auto& [first, count] : categories) n = std::max(n, first + count);
  return n;
}

void SeatView::OwnHand(int seat, Cards cards) {
  const int n = NumCards();
  const Cards all = n >= 64 ? ~Cards{0} : (Bit(n) - 1);
  has[static_cast<std::size_t>(seat)] |= cards;
  lacks[static_cast<std::size_t>(seat)] |= all & ~cards;
}

int Verdict::CertainFacts() const {
  int n = 0;
  for (Cards c : certainHas) n += std::popcount(c);
  for (Cards c : certainLacks) n += std::popcount(c);
  return n;
}

namespace {

// One search for a deal: every card not face up goes to exactly one hand,
// seats get their sizes, the envelope one card per category. The search
// visits millions of nodes per test: its state is plain arrays, so that a
// build without optimisation, under the sanitizers, still runs it quickly.
class DealSearch {
public:
  static constexpr int kMaxCards = 64;
  static constexpr int kMaxHands = 32;
  static constexpr int kMaxCategories = 16;

  explicit DealSearch(const SeatView& view)
      : m_View(view),
        m_Hands(view.Hands()),
        m_Seats(view.Seats()),
        m_Envelope(view.Envelope()),
        m_EnvelopeBit(1u << view.Envelope()),
        m_NumCategories(static_cast<int>(view.categories.size())) {
    const int n = view.NumCards();
    if (n > kMaxCards || m_Hands > kMaxHands || m_NumCategories > kMaxCategories)
      throw std::length_error("a view larger than the deal search holds");
    m_NumCardIds = n;
    m_DeckCards = n >= 64 ? ~Cards{0} : Bit(n) - 1;
    for (int c = 0; c < kMaxCards; ++c) m_Category[c] = -1;
    for (int k = 0; k < m_NumCategories; ++k)
      for (int i = 0; i < view.categories[static_cast<std::size_t>(k)].second; ++i)
        m_Category[view.categories[static_cast<std::size_t>(k)].first + i] = k;
    for (int c = 0; c < n; ++c) {
      m_BaseAllowed[c] = 0;
      if (view.nobody & Bit(c)) continue;
      unsigned allowed = 0;
      for (int h = 0; h < m_Hands; ++h) {
        if (!(view.lacks[static_cast<std::size_t>(h)] & Bit(c))) allowed |= 1u << h;
      }
      for (int h = 0; h < m_Hands; ++h) {
        if (view.has[static_cast<std::size_t>(h)] & Bit(c)) allowed &= 1u << h;
      }
      m_BaseAllowed[c] = allowed;
      m_Cards[m_NumCards++] = c;
    }
    for (const auto& [seat, cards] : view.answeredOneOf) m_Answers.push_back({seat, cards});
  }

  // A deal (owner per card, -1 face up) with the card in or out of the hand; empty when none exists.
  std::vector<int> Find(int card, int hand, bool inHand, long& nodes) {
    for (int c = 0; c < m_NumCardIds; ++c) {
      m_Allowed[c] = m_BaseAllowed[c];
      m_Owner[c] = -1;
    }
    if (card >= 0) {
      unsigned& a = m_Allowed[card];
      a = inHand ? (a & (1u << hand)) : (a & ~(1u << hand));
    }
    int total = 0;
    for (int h = 0; h < m_Hands; ++h) m_Capacity[h] = 0;
    for (int s = 0; s < m_View.Seats(); ++s) total += m_Capacity[s] = m_View.handSizes[static_cast<std::size_t>(s)];
    for (int k = 0; k < m_NumCategories; ++k) m_CategoryLeft[k] = 1;
    total += m_NumCategories;
    if (total != m_NumCards) return {};
    m_Nodes = &nodes;
    if (!_Search(m_NumCards)) return {};
    return std::vector<int>(m_Owner, m_Owner + m_NumCardIds);
  }

private:
  // The hands card c may still go to: allowed, and a seat with room or the
  // envelope while the card's category is open there.
  unsigned _FitMask(int c, unsigned seatsWithRoom) const {
    const unsigned allowed = m_Allowed[c];
    unsigned mask = allowed & seatsWithRoom;
    if ((allowed & m_EnvelopeBit) && m_CategoryLeft[m_Category[c]] > 0) mask |= m_EnvelopeBit;
    return mask;
  }
  unsigned _SeatsWithRoom() const {
    unsigned seats = 0;
    for (int s = 0; s < m_Seats; ++s)
      if (m_Capacity[s] > 0) seats |= 1u << s;
    return seats;
  }

  // Whether a deal may still exist; fills the hands each open card fits.
  bool _Feasible(unsigned withRoom, unsigned* fitsOf) const {
    int room[kMaxHands] = {};
    int categoryRoom[kMaxCategories] = {};
    for (int i = 0; i < m_NumCards; ++i) {
      const int c = m_Cards[i];
      if (m_Owner[c] >= 0) continue;
      const unsigned fits = _FitMask(c, withRoom);
      fitsOf[c] = fits;
      if (fits == 0) return false;
      if (fits & m_EnvelopeBit) ++categoryRoom[m_Category[c]];
      for (unsigned seats = fits & ~m_EnvelopeBit; seats != 0; seats &= seats - 1) ++room[std::countr_zero(seats)];
    }
    for (int s = 0; s < m_Seats; ++s)
      if (room[s] < m_Capacity[s]) return false;
    for (int k = 0; k < m_NumCategories; ++k)
      if (categoryRoom[k] < m_CategoryLeft[k]) return false;
    const Answer* answers = m_Answers.data();
    for (std::size_t a = 0; a < m_Answers.size(); ++a) {
      const int seat = answers[a].seat;
      const Cards cards = answers[a].cards;
      bool possible = false;
      for (Cards left = cards & m_DeckCards; left != 0 && !possible; left &= left - 1) {
        const int c = std::countr_zero(left);
        possible = m_Owner[c] == seat || (m_Owner[c] < 0 && (_FitMask(c, withRoom) & (1u << seat)));
      }
      if (!possible) return false;
    }
    return true;
  }

  bool _Search(int left) {
    ++*m_Nodes;
    if (left == 0) return true;
    unsigned fitsOf[kMaxCards];
    if (!_Feasible(_SeatsWithRoom(), fitsOf)) return false;
    // The most constrained card first (the first of equals).
    int best = -1, bestOptions = 1 << 30;
    unsigned bestFits = 0;
    for (int i = 0; i < m_NumCards; ++i) {
      const int c = m_Cards[i];
      if (m_Owner[c] >= 0) continue;
      const unsigned fits = fitsOf[c];
      const int options = std::popcount(fits);
      if (options < bestOptions) {
        best = c;
        bestOptions = options;
        bestFits = fits;
      }
    }
    // Placing and taking back leave the state as it was: the hands it fitted
    // before the first try are the ones to try.
    for (int h = 0; h < m_Hands; ++h) {
      if (!(bestFits & (1u << h))) continue;
      _Place(best, h, +1);
      if (_Search(left - 1)) return true;
      _Place(best, h, -1);
    }
    return false;
  }

  void _Place(int c, int h, int sign) {
    m_Owner[c] = sign > 0 ? h : -1;
    if (h == m_Envelope)
      m_CategoryLeft[m_Category[c]] -= sign;
    else
      m_Capacity[h] -= sign;
  }

  struct Answer {
    int seat = 0;
    Cards cards = 0;
  };

  const SeatView& m_View;
  int m_Hands;
  int m_Seats;
  int m_Envelope;
  unsigned m_EnvelopeBit;
  int m_NumCategories;
  int m_NumCardIds = 0;
  Cards m_DeckCards = 0;
  // The cards not face up, in card order.
  int m_Cards[kMaxCards] = {};
  int m_NumCards = 0;
  int m_Category[kMaxCards] = {};
  unsigned m_BaseAllowed[kMaxCards] = {};
  unsigned m_Allowed[kMaxCards] = {};
  int m_Owner[kMaxCards] = {};
  int m_Capacity[kMaxHands] = {};
  int m_CategoryLeft[kMaxCategories] = {};
  std::vector<Answer> m_Answers;
  long* m_Nodes = nullptr;
};

}  // namespace

Verdict Decide(const SeatView& view) {
  Verdict verdict;
  const int hands = view.Hands();
  const int n = view.NumCards();
  DealSearch search(view);
  // Facts some found deal already contradicts need no search of their own.
  std::vector<Cards> seenIn(static_cast<std::size_t>(hands), 0), seenOut(static_cast<std::size_t>(hands), 0);
  auto witness = [&](const std::vector<int>& owner) {
    for (int c = 0; c < n; ++c) {
      if (view.nobody & Bit(c)) continue;
      for (int h = 0; h < hands; ++h) (owner[static_cast<std::size_t>(c)] == h ? seenIn : seenOut)[static_cast<std::size_t>(h)] |= Bit(c);
    }
  };
  ++verdict.searches;
  auto first = search.Find(-1, 0, false, verdict.nodes);
  if (first.empty()) return verdict;
  verdict.consistent = true;
  witness(first);
  verdict.certainHas.assign(static_cast<std::size_t>(hands), 0);
  verdict.certainLacks.assign(static_cast<std::size_t>(hands), 0);
  for (int h = 0; h < hands; ++h) {
    for (int c = 0; c < n; ++c) {
      if (view.nobody & Bit(c)) {
        verdict.certainLacks[static_cast<std::size_t>(h)] |= Bit(c);
        continue;
      }
      for (bool inHand : {true, false}) {
        Cards& seen = (inHand ? seenIn : seenOut)[static_cast<std::size_t>(h)];
        if (seen & Bit(c)) continue;
        ++verdict.searches;
        auto deal = search.Find(c, h, inHand, verdict.nodes);
        if (deal.empty()) {
          (inHand ? verdict.certainLacks : verdict.certainHas)[static_cast<std::size_t>(h)] |= Bit(c);
        } else {
          witness(deal);
        }
      }
    }
  }
  return verdict;
}

}  // namespace Oracle
