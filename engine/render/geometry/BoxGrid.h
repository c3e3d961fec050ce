#pragma once
// The six faces of a box as grids of (u, v) coordinates, optionally with
// rounded edges and corners: a point of the plain box is pulled onto a box
// of radius-rounded edges. The cube, the rounded box and the dice share it,
// so the vertices where two faces meet come out bit for bit the same.

#include <array>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

class BoxGrid {
public:
  // A face's outward normal and its u and v directions as a viewer in front
  // of it sees them (u to the right, v up).
  struct Face {
    Vector3 normal;
    Vector3 right;
    Vector3 up;
  };
  // In the order +X, -X, +Y, -Y, +Z, -Z.
  static const std::array<Face, 6>& Faces();

  // radius is clamped to [0, half the smallest edge].
  BoxGrid(const Vector3& size, float radius, int bevelSegments);

  float radius() const { return m_Radius; }
  // Half the box along a face axis, and half its flat part.
  float HalfAlong(const Vector3& axis) const;
  float FlatHalfAlong(const Vector3& axis) const;

  // Grid lines across a face along axis, from -half to +half: the bevel lines,
  // the flat part's edges and the given lines strictly inside the flat part.
  std::vector<float> Lines(const Vector3& axis, const std::vector<float>& flatInterior = {}) const;

  // The plain box's point at face coordinates (u, v).
  Vector3 BoxPoint(const Face& face, float u, float v) const;
  // Where that point lies on the rounded box, and the normal there.
  void Surface(const Face& face, const Vector3& boxPoint, Vector3& position, Vector3& normal) const;

private:
  Vector3 m_Half;
  Vector3 m_Flat;
  float m_Radius;
  int m_Bevel;
};

}  // namespace Engine
