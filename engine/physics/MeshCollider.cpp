/*
 * Turns a mesh's triangles into a Bullet shape, either a convex hull or the triangles themselves,
 * at the scale its world hands over. Both setters end in a rebuild, which calls BuildShape again.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/Mesh.h"

namespace Engine {

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  m_Mesh = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (m_Convex == convex) return;
  m_Convex = convex;
  ShapeChanged();
}

bool MeshCollider::BuildShape(const Vector3& scale, bool dynamic, ColliderShape& out) const {
  // The collider stays in its world's list without a body, so the rebuild from SetMesh can still
  // give it one.
  if (!m_Mesh) return false;  // none yet: out of the world until SetMesh
  const std::vector<std::uint32_t> indices = m_Mesh->triangles();
  if (indices.empty()) {
    Log::Error("MeshCollider on '" + name() + "': mesh '" + m_Mesh->name() + "' has no triangles");
    return false;
  }
  const std::vector<Vector3>& vertices = m_Mesh->vertices();
  for (const Vector3& v : vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      Log::Error("MeshCollider on '" + name() + "': mesh '" + m_Mesh->name() + "' has a vertex that is not a number");
      return false;
    }
  }
  bool convex = m_Convex;
  if (!convex && dynamic) {
    Log::Warning("MeshCollider on '" + name() + "': a dynamic body needs a convex mesh; using the hull");
    convex = true;
  }
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; recalcLocalAabb then does it once
    // for them all.
    for (std::uint32_t index : indices) hull->addPoint(ToBullet(vertices[index] * scale), false);
    hull->recalcLocalAabb();
    out.shape = std::move(hull);
    return true;
  }
  auto triangles = std::make_unique<btTriangleMesh>(true, false);
  // Indices left over after the last full triangle are dropped: with 7, i takes 0 and 3 and the
  // seventh is not read.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // The engine's front faces wind the other way round from Bullet's (its
    // axes are left-handed): swapped, Bullet's face normals point outwards.
    triangles->addTriangle(ToBullet(vertices[indices[i]] * scale), ToBullet(vertices[indices[i + 2]] * scale),
                           ToBullet(vertices[indices[i + 1]] * scale));
  }
  // The shape refers to the triangle data without copying it, so out must own both; moving the
  // pointer leaves the data where it is.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  out.triangles = std::move(triangles);
  return true;
}

}  // namespace Engine
