#pragma once
// Voxelises walkable geometry into the polygon tile a NavMesh loads.
//
// Input: vertices (x, y, z each), triangles (three vertex indices each) and
// one area code per triangle. Triangles wind counter-clockwise seen from
// above ((b - a) x (c - a) points up); area 0 is an obstacle, 1 to
// NavMesh::kMaxAreas - 1 are walkable areas that queries can select by
// mask. Steeper triangles than the agent's slope count as obstacles.

#include <cstdint>
#include <span>

#include "engine/codec/Bytes.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshBuilder {
public:
  // The tile's bytes, or empty with an error logged: empty or inconsistent
  // geometry, a coordinate that is not finite, an area code out of range,
  // settings out of range, a grid too large, or nothing walkable left.
  static Bytes BuildTile(std::span<const float> vertices, std::span<const int> indices,
                         std::span<const std::uint8_t> areas, const NavMeshBuildSettings& settings);
};

}  // namespace Engine
