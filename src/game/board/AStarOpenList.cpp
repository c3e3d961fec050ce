#include "game/board/AStarOpenList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "game/board/AStarNode.h"

namespace Vesko {

namespace {
using Entry = std::pair<float, const AStarNode*>;
// Descending by key.
bool KeyAbove(const Entry& e, float key) { return e.first > key; }
}  // namespace

bool AStarOpenList::ContainsKey(float key) const {
  const auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), key, KeyAbove);
  return it != m_Entries.end() && it->first == key;
}

float AStarOpenList::Insert(const AStarNode& node) {
  float key = node.fitness;
  auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), key, KeyAbove);
  while (it != m_Entries.end() && it->first == key) {
    // Past 2048 a nudge of 0.0001 is lost to rounding; the next float up
    // keeps the keys apart (and the loop finite) there.
    float next = key + kKeyNudge;
    if (!(next > key)) next = std::nextafter(key, std::numeric_limits<float>::infinity());
    key = next;
    // Larger keys lie before it in descending order.
    it = std::lower_bound(m_Entries.begin(), it, key, KeyAbove);
  }
  m_Entries.insert(it, Entry(key, &node));
  return key;
}

}  // namespace Vesko
