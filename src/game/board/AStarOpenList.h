#pragma once
// The open list of the token path search: nodes sorted by a float key that
// no two entries share. A node's key is its fitness, nudged up by 0.0001
// while another entry holds it, so among equal fitness the node inserted
// first comes out first.

#include <utility>
#include <vector>

namespace Vesko {

struct AStarNode;

class AStarOpenList {
public:
  static constexpr float kKeyNudge = 0.0001f;

  // The key the node is filed under.
  float Insert(const AStarNode& node);
  bool Empty() const { return m_Entries.empty(); }
  int Count() const { return static_cast<int>(m_Entries.size()); }
  // The entry with the smallest key; the list must not be empty.
  const AStarNode& Min() const { return *m_Entries.back().second; }
  float MinKey() const { return m_Entries.back().first; }
  void RemoveMin() { m_Entries.pop_back(); }
  bool ContainsKey(float key) const;
  void Clear() { m_Entries.clear(); }

private:
  // Largest key first, so the smallest is taken from the back.
  std::vector<std::pair<float, const AStarNode*>> m_Entries;
};

}  // namespace Vesko
