/*
 * Builds the stock shapes by two routes, after checking that their sizes are usable. Flat and box
 * shapes write vertices and quads into a local MeshBuilder, while round ones describe a profile of
 * (radius, height) points and leave the turning, caps and winding to Lathe. Bad sizes give a
 * logged error and an empty mesh, not a null pointer.
 */
#include "engine/render/geometry/Primitives.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/BoxGrid.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// The finite test is needed because infinity would pass the comparison; NaN fails both.
bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }

std::shared_ptr<Mesh> Refuse(const char* shape) {
  Log::Error(std::string("Primitives: ") + shape + " needs positive, finite sizes");
  return std::make_shared<Mesh>(shape);
}

// Quarter or half arcs with exact ends, for profiles with known normals.
void ArcProfile(std::vector<Vector2>& points, std::vector<Vector2>& normals, float centreY, float radius,
                float fromDegrees, float toDegrees, int steps) {
  // Both ends are included, so this appends steps + 1 points; steps must be at least 1, which the
  // callers ensure by clamping. From -90 to 90 in 4 steps the angles are -90, -45, 0, 45 and 90.
  for (int i = 0; i <= steps; ++i) {
    const float deg = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
    float c = std::cos(deg * kPi / 180.0f);
    float s = std::sin(deg * kPi / 180.0f);
    // In floats the cosine of 90 degrees comes out as a tiny nonzero value, possibly negative. An
    // exact 0 puts the pole on the axis, so Lathe closes it in a point and does not meet a
    // negative radius.
    if (deg == -90.0f || deg == 90.0f) c = 0.0f, s = deg > 0.0f ? 1.0f : -1.0f;
    if (deg == 0.0f) c = 1.0f, s = 0.0f;
    points.emplace_back(radius * c, centreY + radius * s);
    normals.emplace_back(c, s);
  }
}

std::shared_ptr<Mesh> Revolved(const std::vector<Vector2>& profile, const std::vector<Vector2>& normals, int segments,
                               const char* name) {
  // Caps and smooth shading stay at their defaults; normals must hold one entry per profile point.
  LatheOptions options;
  options.segments = segments;
  options.profileNormals = normals;
  return Lathe::Revolve(profile, options, name);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Quad(float width, float height) {
  if (!Positive(width) || !Positive(height)) return Refuse("Quad");
  MeshBuilder b;
  const float x = width * 0.5f, y = height * 0.5f;
  // The front faces -Z, towards a viewer looking along +Z, so u grows to that viewer's right along
  // +X.
  const Vector3 n(0.0f, 0.0f, -1.0f);
  const auto v0 = b.AddVertex({-x, -y, 0.0f}, n, {0.0f, 0.0f});
  const auto v1 = b.AddVertex({x, -y, 0.0f}, n, {1.0f, 0.0f});
  const auto v2 = b.AddVertex({x, y, 0.0f}, n, {1.0f, 1.0f});
  const auto v3 = b.AddVertex({-x, y, 0.0f}, n, {0.0f, 1.0f});
  b.AddQuad(v0, v1, v2, v3);
  return b.Build("Quad");
}

std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int segmentsX, int segmentsZ) {
  if (!Positive(width) || !Positive(depth)) return Refuse("Plane");
  // Counts below one are raised to one, which also keeps the divisions below from dividing by
  // zero.
  segmentsX = std::max(1, segmentsX);
  segmentsZ = std::max(1, segmentsZ);
  MeshBuilder b;
  const Vector3 n(0.0f, 1.0f, 0.0f);
  for (int k = 0; k <= segmentsZ; ++k) {
    const float v = static_cast<float>(k) / static_cast<float>(segmentsZ);
    for (int i = 0; i <= segmentsX; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(segmentsX);
      b.AddVertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, n, {u, v});
    }
  }
  // Vertices were added row by row along X, so with segmentsX = 4 a row holds 5 and at(1, 2) is
  // 11.
  const auto at = [segmentsX](int i, int k) { return static_cast<std::uint32_t>(k * (segmentsX + 1) + i); };
  for (int k = 0; k < segmentsZ; ++k) {
    for (int i = 0; i < segmentsX; ++i) b.AddQuad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1));
  }
  return b.Build("Plane");
}

// Adds to the builder's current submesh and leaves earlier contents alone. Sizes are not checked
// here: each must be positive, since the uv step divides by the half extents.
void Primitives::AppendBox(MeshBuilder& b, const Vector3& centre, const Vector3& size, float radius,
                           int bevelSegments) {
  const BoxGrid grid(size, radius, bevelSegments);
  for (const BoxGrid::Face& face : BoxGrid::Faces()) {
    const std::vector<float> us = grid.Lines(face.right);
    const std::vector<float> vs = grid.Lines(face.up);
    const float hu = grid.HalfAlong(face.right), hv = grid.HalfAlong(face.up);
    // Each face gets its own vertices, starting after whatever the builder already holds, so
    // neighbouring faces can differ in uv and normal along a shared edge.
    const auto first = static_cast<std::uint32_t>(b.vertexCount());
    for (float v : vs) {
      for (float u : us) {
        Vector3 pos, nrm;
        grid.Surface(face, grid.BoxPoint(face, u, v), pos, nrm);
        // The uv comes from the grid coordinates, not the position Surface returns: u = -hu gives
        // 0, the middle 0.5 and u = hu gives 1.
        b.AddVertex(centre + pos, nrm, {0.5f + 0.5f * u / hu, 0.5f + 0.5f * v / hv});
      }
    }
    const auto cols = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t k = 0; k + 1 < vs.size(); ++k) {
      for (std::uint32_t i = 0; i + 1 < cols; ++i) {
        // Lower left corner of the cell; adding cols moves one row along the face's up direction.
        const std::uint32_t a = first + k * cols + i;
        b.AddQuad(a, a + 1, a + 1 + cols, a + cols);
      }
    }
  }
}

std::shared_ptr<Mesh> Primitives::Cube(const Vector3& size) {
  if (!Positive(size.x) || !Positive(size.y) || !Positive(size.z)) return Refuse("Cube");
  MeshBuilder b;
  AppendBox(b, Vector3(0.0f), size);
  return b.Build("Cube");
}

std::shared_ptr<Mesh> Primitives::RoundedBox(const Vector3& size, float radius, int bevelSegments) {
  // The radius need only be finite, so zero is accepted here.
  if (!Positive(size.x) || !Positive(size.y) || !Positive(size.z) || !std::isfinite(radius)) {
    return Refuse("RoundedBox");
  }
  MeshBuilder b;
  AppendBox(b, Vector3(0.0f), size, radius, bevelSegments);
  return b.Build("RoundedBox");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  if (!Positive(radius)) return Refuse("Sphere");
  std::vector<Vector2> points, normals;
  // At least two steps are needed: a single one would give just the two poles, both on the axis,
  // with no surface between them.
  ArcProfile(points, normals, 0.0f, radius, -90.0f, 90.0f, std::max(2, rings));
  return Revolved(points, normals, segments, "Sphere");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
  if (!Positive(radius) || !Positive(height)) return Refuse("Capsule");
  // Half the length of the straight side, as height includes both round ends. Radius 0.5 and
  // height 2 give 0.5, so the arcs centre on y = -0.5 and 0.5 and the tips reach -1 and 1. A
  // height below twice the radius gives 0, which leaves a sphere of the full radius.
  const float straight = std::max(0.0f, height * 0.5f - radius);
  rings = std::max(1, rings);
  std::vector<Vector2> points, normals;
  ArcProfile(points, normals, -straight, radius, -90.0f, 0.0f, rings);
  // The side wall needs no points of its own: it is the span from the first arc's last point to
  // this arc's first.
  ArcProfile(points, normals, straight, radius, 0.0f, 90.0f, rings);
  return Revolved(points, normals, segments, "Capsule");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  if (!Positive(radius) || !Positive(height)) return Refuse("Cylinder");
  const float y = height * 0.5f;
  // Both ends stop off the axis, so Lathe closes them with flat caps; the normals given are for
  // the side only.
  return Revolved({{radius, -y}, {radius, y}}, {{1.0f, 0.0f}, {1.0f, 0.0f}}, segments, "Cylinder");
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
  if (!Positive(radius) || !Positive(height)) return Refuse("Cone");
  const float y = height * 0.5f;
  LatheOptions options;
  options.segments = segments;
  // Without profile normals, Lathe derives the slope's normal from the span. The base gets a cap
  // and the tip, at radius 0, closes in a point.
  return Lathe::Revolve({{radius, -y}, {0.0f, y}}, options, "Cone");
}

std::shared_ptr<Mesh> Primitives::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
  if (!Positive(majorRadius) || !Positive(minorRadius)) return Refuse("Torus");
  // Keeps the whole ring off the axis: the smallest profile radius is major minus minor, so 1 and
  // 0.25 span 0.75 to 1.25.
  if (minorRadius >= majorRadius) {
    Log::Error("Primitives: Torus needs a minor radius below its major radius");
    return std::make_shared<Mesh>("Torus");
  }
  minorSegments = std::max(3, minorSegments);
  std::vector<Vector2> points, normals;
  for (int i = 0; i < minorSegments; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(minorSegments);
    const float c = std::cos(a), s = std::sin(a);
    points.emplace_back(majorRadius + minorRadius * c, minorRadius * s);
    normals.emplace_back(c, s);
  }
  // Copies the first point instead of computing it at a full turn, where rounding could make it
  // differ. Lathe treats a profile as a closed loop only when its ends are equal; otherwise it
  // would cap them.
  points.push_back(points.front());
  normals.push_back(normals.front());
  return Revolved(points, normals, majorSegments, "Torus");
}

}  // namespace Engine
