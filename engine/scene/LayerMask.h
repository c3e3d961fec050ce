#pragma once
// The 32 object layers and masks of them. Layers 0-5 have built-in names;
// the game names the rest at start-up with SetLayerName.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
  static constexpr int kLayerCount = 32;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

  constexpr std::uint32_t value() const { return m_Bits; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (m_Bits & (1u << layer)) != 0;
  }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names are left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static void ResetForTests();

  friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.m_Bits == b.m_Bits; }

private:
  std::uint32_t m_Bits = 0;
};

}  // namespace Engine
