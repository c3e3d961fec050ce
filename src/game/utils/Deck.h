#pragma once
// A draw pile: the viri-card deck of a match, the shuffle presentation of a
// deal, the viri-card set-up screen. Draws use the engine's shared random
// source (the originating device records what was drawn), never a seeded
// generator of the match.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vesko::Utils {

template <class T>
class Deck {
public:
  explicit Deck(std::vector<T> items) : m_Items(std::move(items)) {}
  // One weight per item, in the same order. Weights only matter to Sanitize.
  Deck(std::vector<T> items, std::vector<float> weights) : m_Items(std::move(items)), m_Weights(std::move(weights)) {
    if (!m_Weights.empty() && m_Weights.size() != m_Items.size()) {
      Engine::Log::Warning("Deck: " + std::to_string(m_Weights.size()) + " weights for " +
                           std::to_string(m_Items.size()) + " items; items without a weight are kept by Sanitize");
    }
  }

  std::vector<T> GetItems() const { return m_Items; }
  std::int32_t Size() const { return static_cast<std::int32_t>(m_Items.size()); }

  // num items, each at a uniform index. Without removal an item can come up
  // more than once. With removal the deck is not refilled: a draw that runs
  // the deck dry stops there and returns only what it drew.
  std::vector<T> Draw(std::int32_t num, bool removeDrawnFromDeck) {
    std::vector<T> drawn;
    if (m_Items.empty()) return drawn;
    if (num < 0) {
      Engine::Log::Error("Deck.Draw: negative count " + std::to_string(num));
      return drawn;
    }
    if (removeDrawnFromDeck && num > Size()) {
      Engine::Log::Warning("Deck.Draw: " + std::to_string(num) + " items asked of a deck of " +
                           std::to_string(Size()));
    }
    drawn.reserve(static_cast<std::size_t>(removeDrawnFromDeck ? std::min(num, Size()) : num));
    for (std::int32_t i = 0; i < num && !m_Items.empty(); ++i) {
      const std::int32_t count = Size();
      const std::int32_t index = count > 1 ? Engine::Random::Range(0, count) : 0;
      drawn.push_back(m_Items[static_cast<std::size_t>(index)]);
      if (removeDrawnFromDeck) RemoveAt(static_cast<std::size_t>(index));
    }
    return drawn;
  }

  // Drops every item whose weight is below 0, or also 0 unless negativeOnly,
  // together with every other copy of such an item. Each dropped item takes
  // its own weight with it, so items and weights stay paired.
  void Sanitize(bool negativeOnly) {
    if (m_Weights.empty()) return;
    const std::size_t paired = std::min(m_Items.size(), m_Weights.size());
    std::vector<T> collected;
    for (std::size_t i = 0; i < paired; ++i) {
      const float w = m_Weights[i];
      if (w < 0.0f || (!negativeOnly && w == 0.0f)) collected.push_back(m_Items[i]);
    }
    if (collected.empty()) return;
    std::vector<T> items;
    std::vector<float> weights;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
      const bool drop = std::find(collected.begin(), collected.end(), m_Items[i]) != collected.end();
      if (!drop) items.push_back(std::move(m_Items[i]));
      if (i < m_Weights.size() && !drop) weights.push_back(m_Weights[i]);
    }
    // Surplus weights have no item and stay as they were.
    for (std::size_t i = m_Items.size(); i < m_Weights.size(); ++i) weights.push_back(m_Weights[i]);
    m_Items = std::move(items);
    m_Weights = std::move(weights);
  }

  const std::vector<float>& GetWeights() const { return m_Weights; }

private:
  void RemoveAt(std::size_t index) {
    m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(index));
    // Weights follow their items.
    if (index < m_Weights.size()) m_Weights.erase(m_Weights.begin() + static_cast<std::ptrdiff_t>(index));
  }

  std::vector<T> m_Items;
  std::vector<float> m_Weights;
};

}  // namespace Vesko::Utils
