#include "KnowledgeOracle.h"

#include <bit>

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
// seats get their sizes, the envelope one card per category.
class DealSearch {
public:
  explicit DealSearch(const SeatView& view) : m_View(view), m_Hands(view.Hands()) {
    const int n = view.NumCards();
    m_Category.assign(static_cast<std::size_t>(n), -1);
    for (int k = 0; k < static_cast<int>(view.categories.size()); ++k)
      for (int i = 0; i < view.categories[static_cast<std::size_t>(k)].second; ++i)
        m_Category[static_cast<std::size_t>(view.categories[static_cast<std::size_t>(k)].first + i)] = k;
    m_BaseAllowed.assign(static_cast<std::size_t>(n), 0);
    for (int c = 0; c < n; ++c) {
      if (view.nobody & Bit(c)) continue;
      unsigned allowed = 0;
      for (int h = 0; h < m_Hands; ++h) {
        if (!(view.lacks[static_cast<std::size_t>(h)] & Bit(c))) allowed |= 1u << h;
      }
      for (int h = 0; h < m_Hands; ++h) {
        if (view.has[static_cast<std::size_t>(h)] & Bit(c)) allowed &= 1u << h;
      }
      m_BaseAllowed[static_cast<std::size_t>(c)] = allowed;
      m_Cards.push_back(c);
    }
  }

  // A deal (owner per card, -1 face up) with the card in or out of the hand; empty when none exists.
  std::vector<int> Find(int card, int hand, bool inHand, long& nodes) {
    m_Allowed = m_BaseAllowed;
    if (card >= 0) {
      unsigned& a = m_Allowed[static_cast<std::size_t>(card)];
      a = inHand ? (a & (1u << hand)) : (a & ~(1u << hand));
    }
    m_Owner.assign(m_Allowed.size(), -1);
    m_Capacity.assign(static_cast<std::size_t>(m_Hands), 0);
    int total = 0;
    for (int s = 0; s < m_View.Seats(); ++s) total += m_Capacity[static_cast<std::size_t>(s)] = m_View.handSizes[static_cast<std::size_t>(s)];
    m_CategoryLeft.assign(m_View.categories.size(), 1);
    total += static_cast<int>(m_View.categories.size());
    if (total != static_cast<int>(m_Cards.size())) return {};
    m_Nodes = &nodes;
    if (!_Search(static_cast<int>(m_Cards.size()))) return {};
    return m_Owner;
  }

private:
  bool _Fits(int c, int h) const {
    if (!(m_Allowed[static_cast<std::size_t>(c)] & (1u << h))) return false;
    if (h == m_View.Envelope()) return m_CategoryLeft[static_cast<std::size_t>(m_Category[static_cast<std::size_t>(c)])] > 0;
    return m_Capacity[static_cast<std::size_t>(h)] > 0;
  }

  bool _Feasible() const {
    std::vector<int> room(static_cast<std::size_t>(m_Hands), 0);
    std::vector<int> categoryRoom(m_View.categories.size(), 0);
    for (int c : m_Cards) {
      if (m_Owner[static_cast<std::size_t>(c)] >= 0) continue;
      bool any = false;
      for (int h = 0; h < m_Hands; ++h) {
        if (!_Fits(c, h)) continue;
        any = true;
        if (h == m_View.Envelope())
          ++categoryRoom[static_cast<std::size_t>(m_Category[static_cast<std::size_t>(c)])];
        else
          ++room[static_cast<std::size_t>(h)];
      }
      if (!any) return false;
    }
    for (int s = 0; s < m_View.Seats(); ++s)
      if (room[static_cast<std::size_t>(s)] < m_Capacity[static_cast<std::size_t>(s)]) return false;
    for (std::size_t k = 0; k < categoryRoom.size(); ++k)
      if (categoryRoom[k] < m_CategoryLeft[k]) return false;
    for (const auto& [seat, cards] : m_View.answeredOneOf) {
      bool possible = false;
      for (int c = 0; c < static_cast<int>(m_Owner.size()) && !possible; ++c) {
        if (!(cards & Bit(c))) continue;
        possible = m_Owner[static_cast<std::size_t>(c)] == seat ||
                   (m_Owner[static_cast<std::size_t>(c)] < 0 && _Fits(c, seat));
      }
      if (!possible) return false;
    }
    return true;
  }

  bool _Search(int left) {
    ++*m_Nodes;
    if (left == 0) return true;
    if (!_Feasible()) return false;
    // The most constrained card first.
    int best = -1, bestOptions = 1 << 30;
    for (int c : m_Cards) {
      if (m_Owner[static_cast<std::size_t>(c)] >= 0) continue;
      int options = 0;
      for (int h = 0; h < m_Hands; ++h) options += _Fits(c, h);
      if (options < bestOptions) {
        best = c;
        bestOptions = options;
      }
    }
    for (int h = 0; h < m_Hands; ++h) {
      if (!_Fits(best, h)) continue;
      _Place(best, h, +1);
      if (_Search(left - 1)) return true;
      _Place(best, h, -1);
    }
    return false;
  }

  void _Place(int c, int h, int sign) {
    m_Owner[static_cast<std::size_t>(c)] = sign > 0 ? h : -1;
    if (h == m_View.Envelope())
      m_CategoryLeft[static_cast<std::size_t>(m_Category[static_cast<std::size_t>(c)])] -= sign;
    else
      m_Capacity[static_cast<std::size_t>(h)] -= sign;
  }

  const SeatView& m_View;
  int m_Hands;
  std::vector<int> m_Category;
  std::vector<unsigned> m_BaseAllowed, m_Allowed;
  std::vector<int> m_Cards;
  std::vector<int> m_Owner, m_Capacity, m_CategoryLeft;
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
