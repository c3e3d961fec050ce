#include "game/utils/Combinations.h"

#include <algorithm>

namespace Vesko::Utils {

Combinations::Sequence::Sequence(Kind kind, std::int32_t numElements, std::vector<std::int32_t> setSizes,
                                 std::size_t length)
    : m_Kind(kind), m_NumElements(numElements), m_SetSizes(std::move(setSizes)), m_Current(length) {}

Combinations::Sequence::Iterator Combinations::Sequence::begin() {
  const std::int32_t length = static_cast<std::int32_t>(m_Current.size());
  if (m_Kind == Kind::Choose) {
    m_Done = m_Never || (length > 0 && length > m_NumElements);
    // The smallest index sits last: [k-1, ..., 1, 0].
    for (std::int32_t p = 0; p < length; ++p) m_Current[p] = length - 1 - p;
  } else {
    m_Done = std::any_of(m_SetSizes.begin(), m_SetSizes.end(), [](std::int32_t n) { return n <= 0; });
    std::fill(m_Current.begin(), m_Current.end(), 0);
  }
  return Iterator(this);
}

void Combinations::Sequence::Advance() {
  if (m_Done) return;
  const std::int32_t length = static_cast<std::int32_t>(m_Current.size());
  if (m_Kind == Kind::Choose) {
    // Position p holds the (length-p)-th smallest index, whose largest value
    // is numElements-1-p. Raise the lowest position (the largest index) that
    // can still grow and lay out the larger indices right above it.
    for (std::int32_t p = 0; p < length; ++p) {
      if (m_Current[p] < m_NumElements - 1 - p) {
        ++m_Current[p];
        for (std::int32_t q = p - 1; q >= 0; --q) m_Current[q] = m_Current[q + 1] + 1;
        return;
      }
    }
  } else {
    for (std::int32_t k = 0; k < length; ++k) {
      if (++m_Current[k] < m_SetSizes[k]) return;
      m_Current[k] = 0;
    }
  }
  m_Done = true;
}

Combinations::Sequence Combinations::GetCombinations(std::int32_t numElements, std::int32_t choose) {
  if (choose < 0) {
    Sequence none(Sequence::Kind::Choose, numElements, {}, 0);
    none.m_Never = true;
    return none;
  }
  return Sequence(Sequence::Kind::Choose, numElements, {}, static_cast<std::size_t>(choose));
}

Combinations::Sequence Combinations::GetCombinations(const std::vector<std::int32_t>& numElementsPerSet) {
  return Sequence(Sequence::Kind::OnePerSet, 0, numElementsPerSet, numElementsPerSet.size());
}

}  // namespace Vesko::Utils
