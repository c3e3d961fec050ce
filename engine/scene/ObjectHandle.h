#pragma once
// The identity of a scene object or component: a slot in the object table
// and the generation of that slot. A destroyed object's slot gets a new
// generation, so old handles stop resolving instead of dangling.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

struct ObjectHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  constexpr explicit operator bool() const { return generation != 0; }
  friend constexpr bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
    return a.index == b.index && a.generation == b.generation;
  }
  friend constexpr bool operator!=(const ObjectHandle& a, const ObjectHandle& b) { return !(a == b); }
  constexpr std::uint64_t Packed() const { return (static_cast<std::uint64_t>(generation) << 32) | index; }
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectHandle> {
  std::size_t operator()(const Engine::ObjectHandle& h) const noexcept { return std::hash<std::uint64_t>{}(h.Packed()); }
};
