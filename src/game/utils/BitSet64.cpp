/*
 * Visits the set bits of one 64-bit word from lowest to highest, clearing the lowest on each pass
 * with v & (v - 1), to pick, list or print the members.
 */
#include "game/utils/BitSet64.h"

#include "game/utils/SeededRandom.h"

namespace Vesko::Utils {

std::uint64_t BitSet64::PickRandom(SeededRandom& rng) const {
  const int count = GetCount();
  if (count == 0) return 0;
  int remaining = rng.Next(count);
  for (std::uint64_t v = m_Value; v != 0; v &= v - 1) {
    // Counts down the members still to skip: with bits 2 and 3 set, a draw of 1 passes over 4 and
    // returns 8.
    if (remaining-- == 0) return v & (~v + 1);
  }
  return 0;
}

std::vector<std::uint64_t> BitSet64::Unpack() const {
  std::vector<std::uint64_t> out;
  out.reserve(static_cast<std::size_t>(GetCount()));
  for (std::uint64_t v = m_Value; v != 0; v &= v - 1) out.push_back(v & (~v + 1));
  return out;
}

void BitSet64::UnpackIndicesInto(std::vector<std::int32_t>& list) const {
  for (std::uint64_t v = m_Value; v != 0; v &= v - 1) list.push_back(std::countr_zero(v));
}

std::string BitSet64::ToString() const {
  if (m_Value == 0) return "empty";
  // Bit positions counted from 1, unlike BitSet32's indices.
  std::string text;
  for (std::uint64_t v = m_Value; v != 0; v &= v - 1) {
    if (!text.empty()) text += ',';
    text += std::to_string(std::countr_zero(v) + 1);
  }
  return text;
}

}  // namespace Vesko::Utils
