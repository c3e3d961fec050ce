#include "engine/render/geometry/BoxGrid.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {

const std::array<BoxGrid::Face, 6>& BoxGrid::Faces() {
  // right = normal x up keeps every face's u running to the right for a
  // viewer in front of it in the engine's left-handed axes.
  static const std::array<Face, 6> faces = {{
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  }};
  return faces;
}

BoxGrid::BoxGrid(const Vector3& size, float radius, int bevelSegments)
    : m_Half(glm::abs(size) * 0.5f), m_Bevel(std::max(1, bevelSegments)) {
  const float smallest = std::min(m_Half.x, std::min(m_Half.y, m_Half.z));
  m_Radius = std::clamp(radius, 0.0f, smallest);
  m_Flat = m_Half - Vector3(m_Radius);
}

float BoxGrid::HalfAlong(const Vector3& axis) const { return glm::dot(glm::abs(axis), m_Half); }
float BoxGrid::FlatHalfAlong(const Vector3& axis) const { return glm::dot(glm::abs(axis), m_Flat); }

std::vector<float> BoxGrid::Lines(const Vector3& axis, const std::vector<float>& flatInterior) const {
  const float h = HalfAlong(axis);
  const float f = FlatHalfAlong(axis);
  // Upper half from the flat edge outwards; the lower half mirrors it exactly.
  std::vector<float> upper;
  upper.push_back(f);
  if (m_Radius > 0.0f) {
    for (int i = 1; i < m_Bevel; ++i) {
      // Even steps in angle round the edge, not even steps along the face.
      const float angle = 0.785398163397448f * static_cast<float>(i) / static_cast<float>(m_Bevel);
      upper.push_back(f + m_Radius * std::tan(angle));
    }
    upper.push_back(h);
  }
  std::vector<float> lines;
  for (auto it = upper.rbegin(); it != upper.rend(); ++it) lines.push_back(-*it);
  for (float x : flatInterior) {
    if (x > -f && x < f) lines.push_back(x);
  }
  for (float x : upper) {
    if (x != lines.back()) lines.push_back(x);  // a fully round side has one flat line, at 0
  }
  return lines;
}

Vector3 BoxGrid::BoxPoint(const Face& face, float u, float v) const {
  return face.normal * HalfAlong(face.normal) + face.right * u + face.up * v;
}

void BoxGrid::Surface(const Face& face, const Vector3& p, Vector3& position, Vector3& normal) const {
  if (m_Radius <= 0.0f) {
    position = p;
    normal = face.normal;
    return;
  }
  const Vector3 inner = glm::clamp(p, -m_Flat, m_Flat);
  const Vector3 d = p - inner;
  const float len = glm::length(d);
  normal = len > 0.0f ? d / len : face.normal;
  position = inner + normal * m_Radius;
}

}  // namespace Engine
