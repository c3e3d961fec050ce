/*
 * Keeps one table of 32 layer names, filled on first use, and turns names into layer numbers and
 * masks by a linear search through it. If two layers share a name, the lower number is found.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this check an empty name would match the first
  // of them, layer 3 by default.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer " + std::to_string(layer) + " is outside 0..31; its name is not set");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t bits = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // With the built-in names, "Default" and "UI" give 1 | 32 = 33; a repeated name sets the same
    // bit again.
    if (layer >= 0) bits |= 1u << layer;
  }
  return LayerMask(bits);
}

void LayerMask::ResetForTests() { Names() = DefaultNames(); }

}  // namespace Engine
