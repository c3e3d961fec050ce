#include "game/utils/BitSet32.h"

#include "game/utils/SeededRandom.h"

namespace Vesko::Utils {

std::uint32_t BitSet32::PickRandom(SeededRandom& rng) const {
  const int count = GetCount();
  if (count == 0) return 0;
  int remaining = rng.Next(count);
  // Ascending bit order, so the pick depends only on the generator and the
  // members, never on how the set was built.
  for (std::uint32_t v = m_Value; v != 0; v &= v - 1) {
    if (remaining-- == 0) return v & (~v + 1);
  }
  return 0;
}

std::vector<std::uint32_t> BitSet32::Unpack() const {
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(GetCount()));
  for (std::uint32_t v = m_Value; v != 0; v &= v - 1) out.push_back(v & (~v + 1));
  return out;
}

void BitSet32::UnpackIndicesInto(std::vector<std::int32_t>& list) const {
  for (std::uint32_t v = m_Value; v != 0; v &= v - 1) list.push_back(std::countr_zero(v));
}

std::string BitSet32::ToString() const {
  if (m_Value == 0) return "empty";
  std::string text;
  for (std::uint32_t v = m_Value; v != 0; v &= v - 1) {
    if (!text.empty()) text += ',';
    text += std::to_string(std::countr_zero(v));
  }
  return text;
}

}  // namespace Vesko::Utils
