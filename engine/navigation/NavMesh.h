#pragma once
// A navigation mesh: polygons over the walkable floor, with the queries a
// scene asks of it (nearest point, path, straight-line walk). Built from
// walkable geometry (see NavMeshBuilder) or read back from its bytes.
//
// Queries keep search state inside the mesh: main thread only, one query at
// a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {

struct WalkableGeometry;

struct NavMeshHit {
  Vector3 position{0.0f};
  // Straight-line distance from the queried point to position.
  float distance = 0.0f;
  // The wall's normal for a raycast hit; zero otherwise.
  Vector3 normal{0.0f};
  // The area code of the polygon under position.
  int area = 0;
};

struct NavMeshPath {
  enum class Status {
    Complete,  // the corners lead to the target
    Partial,   // the target is unreachable: the corners lead as close as the mesh allows
    Invalid,   // no path: an end is off the mesh or the input is bad
  };
  Status status = Status::Invalid;
  // From the start to the end, both included, one point per turn.
  std::vector<Vector3> corners;
  // The walking distance along the corners.
  float Length() const;
};

class NavMesh {
public:
  // Area codes run 0..kMaxAreas-1; code 0 is never walkable. A mask selects
  // area a by bit (1 << a).
  static constexpr int kMaxAreas = 16;
  static constexpr int kAllAreas = -1;

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Null, with an error logged, when the geometry or the settings are bad
  // or nothing walkable is left (see NavMeshBuilder).
  static std::shared_ptr<NavMesh> Build(std::span<const float> vertices, std::span<const int> indices,
                                        std::span<const std::uint8_t> areas,
                                        const NavMeshBuildSettings& settings = {});
  static std::shared_ptr<NavMesh> Build(const WalkableGeometry& geometry, const NavMeshBuildSettings& settings = {});
  // A tile straight from NavMeshBuilder; null with an error logged when it
  // is not a sound tile.
  static std::shared_ptr<NavMesh> FromTile(Bytes tile);

  // The mesh as bytes, and back: a stored mesh that is truncated, altered
  // or of another version gives null with an error logged.
  Bytes ToBytes() const;
  static std::shared_ptr<NavMesh> FromBytes(ByteView bytes);

  // The nearest point of the mesh within maxDistance of position, on a
  // polygon whose area the mask selects; nothing when there is none (or,
  // with an error logged, for a position or distance that is not finite).
  std::optional<NavMeshHit> SamplePosition(const Vector3& position, float maxDistance,
                                           int areaMask = kAllAreas) const;
  // The nearest point of the nearest polygon that touches the box of the
  // given half sizes around position, on an area the mask selects; unlike
  // SamplePosition a point in the box's corners counts. Nothing when no
  // polygon touches the box (or, with an error logged, for input that is
  // not finite or negative half sizes).
  std::optional<NavMeshHit> FindNearestPoint(const Vector3& position, const Vector3& halfExtents,
                                             int areaMask = kAllAreas) const;

  // The corners of the shortest walk from start to end. Both are first
  // moved to the mesh, each within searchExtents (half sizes of a box).
  NavMeshPath FindPath(const Vector3& start, const Vector3& end, int areaMask = kAllAreas,
                       const Vector3& searchExtents = Vector3(1.0f, 2.0f, 1.0f)) const;

  // Walks the mesh surface in a straight line from start towards end: the
  // point where a wall or the mesh edge stops the walk, or nothing when it
  // reaches end. A start off the mesh is stopped where it stands.
  std::optional<NavMeshHit> Raycast(const Vector3& start, const Vector3& end, int areaMask = kAllAreas,
                                    const Vector3& searchExtents = Vector3(1.0f, 2.0f, 1.0f)) const;

  // Polygons of the mesh, and the bounds of the tile.
  int PolygonCount() const;
  Vector3 BoundsMin() const;
  Vector3 BoundsMax() const;

private:
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
