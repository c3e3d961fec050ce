#pragma once
// A map that enumerates in insertion order, with hashed lookup. Entries are
// only added (and the whole map cleared): content indexes never remove.

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Qzt::DataStore {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  std::size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  void clear() {
    m_Entries.clear();
    m_Index.clear();
  }

  iterator begin() { return m_Entries.begin(); }
  iterator end() { return m_Entries.end(); }
  const_iterator begin() const { return m_Entries.begin(); }
  const_iterator end() const { return m_Entries.end(); }

  bool Contains(const K& key) const { return m_Index.find(key) != m_Index.end(); }

  V* Find(const K& key) {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
  }

  // Adds the entry unless the key is present; false (and nothing changed) then.
  bool TryAdd(K key, V value) {
    if (Contains(key)) return false;
    m_Index.emplace(key, m_Entries.size());
    m_Entries.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // The value of the key, added with a default value at the end when absent.
  V& operator[](const K& key) {
    auto it = m_Index.find(key);
    if (it != m_Index.end()) return m_Entries[it->second].second;
    m_Index.emplace(key, m_Entries.size());
    m_Entries.emplace_back(key, V{});
    return m_Entries.back().second;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(m_Entries.size());
    for (const auto& entry : m_Entries) keys.push_back(entry.first);
    return keys;
  }

  const value_type& At(std::size_t index) const { return m_Entries.at(index); }

private:
  std::vector<value_type> m_Entries;
  std::unordered_map<K, std::size_t, Hash> m_Index;
};

}  // namespace Qzt::DataStore
