#pragma once
// Ready meshes of the basic shapes, centred on the origin, in single
// precision and the same bits on every run. Front faces wind as Mesh
// expects; normals point out; uv0 covers each face (or the whole surface)
// with (0, 0) at its bottom left as seen from outside.
//
// A size that is not positive and finite gives an empty mesh and a logged
// error; segment counts below the least that makes the shape are raised.

#include <memory>

#include "engine/math/MathTypes.h"

namespace Engine {

class Mesh;
class MeshBuilder;

class Primitives {
public:
  // In the XY plane, facing -Z (towards a camera looking along +Z); one submesh.
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  // In the XZ plane, facing up, (segmentsX + 1) * (segmentsZ + 1) vertices;
  // u runs along +X and v along +Z.
  static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int segmentsX = 10, int segmentsZ = 10);
  // 24 vertices: four per face with the face's normal and the full uv square.
  static std::shared_ptr<Mesh> Cube(const Vector3& size = Vector3(1.0f));
  // A uv sphere: segments around Y, rings from pole to pole; u from +X
  // around, v from the bottom pole up.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // Along Y with flat caps (their uv0 a top-down projection).
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // Along Y, height end to end (at least 2 * radius); rings per half-sphere.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
  // Apex up at height / 2, capped base at -height / 2.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  // Around Y in the XZ plane.
  static std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 32,
                                     int minorSegments = 16);
  // A box whose edges and corners are rounded with radius (clamped to half
  // the smallest edge), bevelSegments steps per quarter round.
  static std::shared_ptr<Mesh> RoundedBox(const Vector3& size = Vector3(1.0f), float radius = 0.1f,
                                          int bevelSegments = 3);

  // Appends a box to the builder's current submesh (what Cube and RoundedBox make).
  static void AppendBox(MeshBuilder& builder, const Vector3& centre, const Vector3& size, float radius = 0.0f,
                        int bevelSegments = 1);
};

}  // namespace Engine
