#pragma once
// Geometry checks shared by the generator tests: closedness after welding
// vertices by position, winding against the stored normals, enclosed volume.

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace MeshChecks {

using Engine::Vector3;

struct Report {
  int triangles = 0;
  int degenerate = 0;         // triangles whose corners weld into fewer than three points
  int openEdges = 0;          // directed edges without their opposite
  int overusedEdges = 0;      // directed edges used more than once (inconsistent winding or non-manifold)
  int windingMismatches = 0;  // triangles whose front disagrees with their vertices' normals
  // Triangles whose uv0 shows mirrored from the front: with the engine's
  // left-handed axes, u right and v up seen from the front means
  // (dP/du x dP/dv) points into the surface.
  int mirroredUv = 0;
  float volume = 0.0f;  // positive when every front faces out
  bool Closed() const { return openEdges == 0 && overusedEdges == 0 && degenerate == 0; }
};

// The front normal the engine's winding gives (cross(c - a, b - a)).
inline Vector3 FrontNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return glm::cross(c - a, b - a); }

// submesh -1 checks all submeshes together.
inline Report Check(const Engine::Mesh& mesh, int submesh = -1) {
  Report r;
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  std::map<std::tuple<float, float, float>, int> weld;
  std::vector<int> id(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // + 0.0f folds -0 into 0 so both weld together.
    const auto key = std::make_tuple(v[i].x + 0.0f, v[i].y + 0.0f, v[i].z + 0.0f);
    id[i] = weld.emplace(key, static_cast<int>(weld.size())).first->second;
  }
  std::map<std::pair<int, int>, int> edges;
  double volume = 0.0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    if (submesh >= 0 && s != submesh) continue;
    const auto& t = mesh.GetTriangles(s);
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
      ++r.triangles;
      const std::uint32_t a = t[k], b = t[k + 1], c = t[k + 2];
      const int ia = id[a], ib = id[b], ic = id[c];
      if (ia == ib || ib == ic || ia == ic) {
        ++r.degenerate;
        continue;
      }
      ++edges[{ia, ib}];
      ++edges[{ib, ic}];
      ++edges[{ic, ia}];
      const Vector3 front = FrontNormal(v[a], v[b], v[c]);
      if (!n.empty() && glm::dot(front, n[a] + n[b] + n[c]) <= 0.0f) ++r.windingMismatches;
      volume += glm::dot(v[a], glm::cross(v[c], v[b])) / 6.0;
      const auto& uv = mesh.uv0();
      if (!uv.empty()) {
        const Vector3 e1 = v[b] - v[a], e2 = v[c] - v[a];
        const Engine::Vector2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::fabs(det) > 1e-12f) {
          const Vector3 dPdu = (e1 * d2.y - e2 * d1.y) / det;
          const Vector3 dPdv = (e2 * d1.x - e1 * d2.x) / det;
          if (glm::dot(glm::cross(dPdu, dPdv), front) > 0.0f) ++r.mirroredUv;
        }
      }
    }
  }
  for (const auto& [edge, count] : edges) {
    if (count > 1) ++r.overusedEdges;
    if (edges.find({edge.second, edge.first}) == edges.end()) ++r.openEdges;
  }
  r.volume = static_cast<float>(volume);
  return r;
}

}  // namespace MeshChecks
