/*
 * Sweeps a 2D outline of (radius, height) points around the Y axis and emits the surface as
 * triangles through a MeshBuilder. The outline is first cleaned and turned so that the solid lies
 * to its left; normals, winding and the choice of upper and lower cap all rest on that direction.
 * A revolver object then adds either separate flat facets or rows of shared vertices joined into
 * bands, and closes open ends with discs. Ready-made outlines of unit height can be smoothed,
 * scaled and sent down the same path.
 */
#include "engine/render/geometry/Lathe.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kDeg2Rad = 0.0174532925199432957692f;

struct AngleTable {
  std::vector<float> cosAt, sinAt;    // segments + 1 entries, the last equal to the first
  std::vector<float> cosMid, sinMid;  // segment middles, for points on the axis
};

// With 4 segments the columns lie at 0, 90, 180, 270 and again 0 degrees, and the middles at 45,
// 135, 225 and 315.
AngleTable MakeAngles(int segments) {
  AngleTable t;
  t.cosAt.resize(static_cast<size_t>(segments) + 1);
  t.sinAt.resize(static_cast<size_t>(segments) + 1);
  t.cosMid.resize(static_cast<size_t>(segments));
  t.sinMid.resize(static_cast<size_t>(segments));
  for (int j = 0; j < segments; ++j) {
    const float a = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
    t.cosAt[j] = std::cos(a);
    t.sinAt[j] = std::sin(a);
    const float m = kTwoPi * (static_cast<float>(j) + 0.5f) / static_cast<float>(segments);
    t.cosMid[j] = std::cos(m);
    t.sinMid[j] = std::sin(m);
  }
  // The seam repeats the first column bit for bit so the solid stays closed.
  t.cosAt[segments] = t.cosAt[0];
  t.sinAt[segments] = t.sinAt[0];
  return t;
}

// Expects unit vectors. Rounding can push their dot product slightly past 1, where acos would
// return NaN, hence the clamp.
float AngleBetween(const Vector2& a, const Vector2& b) {
  const float c = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  return std::acos(c);
}

// Outward normal of a profile span running from a to b (solid on its left).
Vector2 SpanNormal(const Vector2& a, const Vector2& b) {
  // A quarter turn clockwise: a wall going straight up, (0, 1), gets the normal (1, 0), away from
  // the axis. The two points must differ, which holds once ValidProfile has removed repeats.
  const Vector2 d = b - a;
  return glm::normalize(Vector2(d.y, -d.x));
}

// Fills points and normals, which must come in empty, and logs the reason when it returns false.
// On success neighbouring points differ, radii are not negative, given normals have unit length,
// and the path has the solid on its left.
bool ValidProfile(const std::vector<Vector2>& input, const std::vector<Vector2>& inputNormals,
                  std::vector<Vector2>& points, std::vector<Vector2>& normals, bool& closed) {
  if (!inputNormals.empty() && inputNormals.size() != input.size()) {
    Log::Error("Lathe profile normals do not match its points");
    return false;
  }
  for (size_t i = 0; i < input.size(); ++i) {
    const Vector2& p = input[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      Log::Error("Lathe profile has a non-finite point");
      return false;
    }
    if (p.x < 0.0f) {
      Log::Error("Lathe profile has a negative radius");
      return false;
    }
    // A repeated point would make a span of zero length with no direction. Its normal is skipped
    // with it, so both lists stay aligned.
    if (!points.empty() && points.back() == p) continue;
    points.push_back(p);
    if (!inputNormals.empty()) {
      const Vector2& n = inputNormals[i];
      const float len = glm::length(n);
      if (!std::isfinite(len) || len <= 0.0f) {
        Log::Error("Lathe profile has a zero or non-finite normal");
        return false;
      }
      normals.push_back(n / len);
    }
  }
  // A loop needs three different points plus the repeated first one. An outline such as A, B, A
  // encloses nothing and is refused below.
  closed = points.size() >= 4 && points.front() == points.back();
  if (points.size() < 2 || (points.size() < 4 && points.front() == points.back())) {
    Log::Error("Lathe profile needs at least two distinct points");
    return false;
  }
  // Twice the signed area in the (radius, height) plane, an open profile
  // closed along the axis: positive when the solid lies left of the path.
  double area = 0.0;
  const size_t n = points.size();
  auto edge = [&area](const Vector2& a, const Vector2& b) {
    // For a wall from (1, 0) to (1, 2) the wall and the top edge add 2 each and the other two
    // edges 0. The total of 4 is twice the 1 by 2 rectangle; drawn downwards, the same wall gives
    // -4.
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  };
  for (size_t i = 0; i + 1 < n; ++i) edge(points[i], points[i + 1]);
  if (!closed) {
    const Vector2 topAxis(0.0f, points.back().y);
    const Vector2 bottomAxis(0.0f, points.front().y);
    edge(points.back(), topAxis);
    edge(topAxis, bottomAxis);
    edge(bottomAxis, points.front());
  }
  if (area < 0.0) {
    std::reverse(points.begin(), points.end());
    // The normals change order with their points but not direction, since they are given as facing
    // outwards.
    std::reverse(normals.begin(), normals.end());
  }
  return true;
}

// Holds what stays fixed for one sweep and adds the geometry to the builder. Points and normals
// are kept as references, so the caller's vectors must live until Run returns.
class Revolver {
public:
  Revolver(MeshBuilder& builder, const std::vector<Vector2>& points, const std::vector<Vector2>& normals, bool closed,
           const LatheOptions& options)
      : m_B(builder),
        m_P(points),
        m_N(normals),
        m_Closed(closed),
        m_Opt(options),
        m_Segments(std::max(3, options.segments)),
        m_Angles(MakeAngles(m_Segments)) {
    const size_t n = m_P.size();
    m_V.resize(n, 0.0f);
    float total = 0.0f;
    for (size_t i = 1; i < n; ++i) {
      // Texture v follows the length along the outline, so long spans get more of the image: spans
      // of length 1 and 3 put the points at 0, 0.25 and 1.
      total += glm::length(m_P[i] - m_P[i - 1]);
      m_V[i] = total;
    }
    for (float& v : m_V) v = total > 0.0f ? v / total : 0.0f;
    m_MaxRadius = 0.0f;
    for (const Vector2& p : m_P) m_MaxRadius = std::max(m_MaxRadius, p.x);
    // Avoids a division by zero in Uv1 when the whole outline lies on the axis.
    if (m_MaxRadius <= 0.0f) m_MaxRadius = 1.0f;
    // One entry fewer than there are points: entry i belongs to the span from point i to point i +
    // 1.
    for (size_t i = 0; i + 1 < n; ++i) m_SpanNormals.push_back(SpanNormal(m_P[i], m_P[i + 1]));
  }

  void Run() {
    if (m_Opt.shading == LatheShading::Faceted) {
      for (size_t s = 0; s + 1 < m_P.size(); ++s) FacetedSpan(s);
    } else {
      SmoothSpans();
    }
    // An end on the axis has no hole to close, and a loop has no ends.
    if (!m_Closed && m_Opt.capEnds) {
      if (m_P.front().x > 0.0f) Cap(m_P.front(), false);
      if (m_P.back().x > 0.0f) Cap(m_P.back(), true);
    }
  }

private:
  // Column 0 lies on +X and the angle grows towards +Z. Column m_Segments is valid and repeats
  // column 0.
  Vector3 At(const Vector2& p, int j) const { return Vector3(p.x * m_Angles.cosAt[j], p.y, p.x * m_Angles.sinAt[j]); }
  Vector2 Uv1(const Vector3& p) const {
    // A flat projection along Y for the second uv set: the axis maps to (0.5, 0.5), and the widest
    // radius reaches 0 and 1.
    return Vector2(0.5f + 0.5f * p.x / m_MaxRadius, 0.5f + 0.5f * p.z / m_MaxRadius);
  }

  // A point on the axis is smooth when the span and its mirror image across
  // the axis meet flatter than the crease angle.
  bool SmoothPole(const Vector2& spanNormal) const {
    const float offVertical = std::atan2(std::fabs(spanNormal.x), std::fabs(spanNormal.y));
    // The mirrored span leans the same amount the other way, so the angle between them is twice
    // the tilt. With a crease angle of 60 degrees, a normal tilted by 20 gives 40 and is smooth,
    // while one tilted by 45 gives 90 and is sharp.
    return 2.0f * offVertical <= m_Opt.creaseAngleDegrees * kDeg2Rad;
  }

  // Adds the vertices of one outline point and returns their indices. A point on the axis gives
  // one vertex per segment, any other point one more, so that u can reach 1 at the seam; Band
  // relies on these two lengths.
  std::vector<std::uint32_t> Row(size_t i, const Vector2& normal) {
    std::vector<std::uint32_t> row;
    const Vector2& p = m_P[i];
    if (p.x == 0.0f) {
      const bool vertical = SmoothPole(normal);
      const float ny = normal.y >= 0.0f ? 1.0f : -1.0f;
      for (int j = 0; j < m_Segments; ++j) {
        const Vector3 pos(0.0f, p.y, 0.0f);
        const Vector3 nrm = vertical ? Vector3(0.0f, ny, 0.0f)
                                     : Vector3(normal.x * m_Angles.cosMid[j], normal.y, normal.x * m_Angles.sinMid[j]);
        // The tip vertex sits in the middle of its segment's u range, so the texture narrows
        // evenly towards the pole.
        const float u = (static_cast<float>(j) + 0.5f) / static_cast<float>(m_Segments);
        row.push_back(m_B.AddVertex(pos, nrm, Vector2(u, m_V[i]), Uv1(pos)));
      }
      return row;
    }
    for (int j = 0; j <= m_Segments; ++j) {
      const Vector3 pos = At(p, j);
      const Vector3 nrm(normal.x * m_Angles.cosAt[j], normal.y, normal.x * m_Angles.sinAt[j]);
      const float u = static_cast<float>(j) / static_cast<float>(m_Segments);
      row.push_back(m_B.AddVertex(pos, nrm, Vector2(u, m_V[i]), Uv1(pos)));
    }
    return row;
  }

  // Joins two rows segment by segment. At a pole the row has a single vertex per segment, so j + 1
  // must not be used on that side and the quad shrinks to a triangle. The corner order is the same
  // in all three cases, which keeps the faces turned the same way.
  void Band(size_t lowerIndex, const std::vector<std::uint32_t>& lower, size_t upperIndex,
            const std::vector<std::uint32_t>& upper) {
    const bool lowerPole = m_P[lowerIndex].x == 0.0f;
    const bool upperPole = m_P[upperIndex].x == 0.0f;
    if (lowerPole && upperPole) return;  // a span along the axis encloses nothing
    for (int j = 0; j < m_Segments; ++j) {
      if (lowerPole) {
        m_B.AddTriangle(lower[j], upper[j + 1], upper[j]);
      } else if (upperPole) {
        m_B.AddTriangle(lower[j], lower[j + 1], upper[j]);
      } else {
        m_B.AddQuad(lower[j], lower[j + 1], upper[j + 1], upper[j]);
      }
    }
  }

  void SmoothSpans() {
    const size_t n = m_P.size();
    const size_t spans = n - 1;
    // Given normals settle the shading, so the crease angle no longer separates spans and
    // neighbours share the row between them, except on the axis.
    if (!m_N.empty()) {
      std::vector<std::uint32_t> carried;
      for (size_t s = 0; s < spans; ++s) {
        std::vector<std::uint32_t> lower = carried.empty() ? Row(s, m_N[s]) : std::move(carried);
        // A moved-from vector has no guaranteed content, and the next round tests it for empty, so
        // it is cleared explicitly.
        carried.clear();
        const size_t e = s + 1;
        std::vector<std::uint32_t> upper = Row(e, m_N[e]);
        if (e < spans && m_P[e].x != 0.0f) carried = upper;
        Band(s, lower, e, upper);
      }
      return;
    }
    const float crease = m_Opt.creaseAngleDegrees * kDeg2Rad;
    std::vector<std::uint32_t> carried;  // the row the previous span ended on, when shared
    for (size_t s = 0; s < spans; ++s) {
      std::vector<std::uint32_t> lower = carried.empty() ? Row(s, StartNormal(s, crease)) : std::move(carried);
      carried.clear();
      const size_t e = s + 1;
      const bool hasNext = e < spans || m_Closed;
      const size_t next = e < spans ? e : 0;
      // Two spans share a row when their normals differ by no more than the crease angle. With a
      // limit of 60 degrees, a wall meeting a flat top at 90 gets two rows at the same place and
      // thus a hard edge.
      const bool shared =
          hasNext && m_P[e].x != 0.0f && e < spans && AngleBetween(m_SpanNormals[s], m_SpanNormals[next]) <= crease;
      std::vector<std::uint32_t> upper;
      if (shared) {
        // The sum of two unit normals points halfway between them, so both spans are shaded with
        // the same normal along their common row.
        upper = Row(e, glm::normalize(m_SpanNormals[s] + m_SpanNormals[next]));
        carried = upper;
      } else {
        upper = Row(e, EndNormal(s, crease));
      }
      Band(s, lower, e, upper);
    }
  }

  // Normal at the start of span s where it does not share a row with the span before.
  Vector2 StartNormal(size_t s, float crease) const {
    const Vector2& own = m_SpanNormals[s];
    if (m_P[s].x == 0.0f) return own;
    // The two ends of a loop are the same point but have v = 0 and v = 1, so they cannot share
    // vertices. Giving both rows the same averaged normal hides the seam; EndNormal does the
    // counterpart for the last span.
    if (s == 0 && m_Closed) {
      const Vector2& prev = m_SpanNormals.back();
      if (AngleBetween(prev, own) <= crease) return glm::normalize(prev + own);
    }
    return own;
  }

  Vector2 EndNormal(size_t s, float crease) const {
    const Vector2& own = m_SpanNormals[s];
    if (m_P[s + 1].x == 0.0f) return own;
    if (s + 1 == m_SpanNormals.size() && m_Closed) {
      const Vector2& next = m_SpanNormals.front();
      if (AngleBetween(own, next) <= crease) return glm::normalize(own + next);
    }
    return own;
  }

  // Gives every facet its own vertices, since neighbours that shared them would also have to share
  // a normal. Corners a and b lie on the lower point, d and c above them, at columns j and j + 1.
  void FacetedSpan(size_t s) {
    const Vector2& a2 = m_P[s];
    const Vector2& b2 = m_P[s + 1];
    if (a2.x == 0.0f && b2.x == 0.0f) return;
    for (int j = 0; j < m_Segments; ++j) {
      const Vector3 a = At(a2, j), b = At(a2, j + 1), c = At(b2, j + 1), d = At(b2, j);
      const float u0 = static_cast<float>(j) / static_cast<float>(m_Segments);
      const float u1 = static_cast<float>(j + 1) / static_cast<float>(m_Segments);
      const float v0 = m_V[s], v1 = m_V[s + 1];
      if (a2.x == 0.0f) {
        // On the axis a and b coincide, so the normal is taken from the remaining three corners;
        // the branch for an upper pole, where c and d coincide, does likewise.
        const Vector3 n = glm::normalize(glm::cross(d - a, c - a));
        const float um = 0.5f * (u0 + u1);
        const auto i0 = m_B.AddVertex(a, n, Vector2(um, v0), Uv1(a));
        const auto i1 = m_B.AddVertex(d, n, Vector2(u0, v1), Uv1(d));
        const auto i2 = m_B.AddVertex(c, n, Vector2(u1, v1), Uv1(c));
        m_B.AddTriangle(i0, i2, i1);
      } else if (b2.x == 0.0f) {
        const Vector3 n = glm::normalize(glm::cross(d - a, b - a));
        const float um = 0.5f * (u0 + u1);
        const auto i0 = m_B.AddVertex(a, n, Vector2(u0, v0), Uv1(a));
        const auto i1 = m_B.AddVertex(d, n, Vector2(um, v1), Uv1(d));
        const auto i2 = m_B.AddVertex(b, n, Vector2(u1, v0), Uv1(b));
        m_B.AddTriangle(i0, i2, i1);
      } else {
        // Crossing the diagonals gives a single outward normal for the whole quad, whichever way
        // it is split into triangles.
        const Vector3 n = glm::normalize(glm::cross(c - a, b - d));
        const auto i0 = m_B.AddVertex(a, n, Vector2(u0, v0), Uv1(a));
        const auto i1 = m_B.AddVertex(d, n, Vector2(u0, v1), Uv1(d));
        const auto i2 = m_B.AddVertex(c, n, Vector2(u1, v1), Uv1(c));
        const auto i3 = m_B.AddVertex(b, n, Vector2(u1, v0), Uv1(b));
        m_B.AddQuad(i0, i3, i2, i1);
      }
    }
  }

  // A flat disc closing an end off the axis: the end of the (turned) profile
  // faces up, its start faces down.
  void Cap(const Vector2& p, bool up) {
    const Vector3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const float side = up ? 1.0f : -1.0f;  // seen from below, +X runs to the left
    const Vector3 centre(0.0f, p.y, 0.0f);
    const auto c = m_B.AddVertex(centre, n, Vector2(0.5f, 0.5f), Uv1(centre));
    std::vector<std::uint32_t> ring;
    for (int j = 0; j < m_Segments; ++j) {
      const Vector3 pos = At(p, j);
      // Fits the disc into the unit square. At angle 0 the u coordinate is 1 on the upper cap and
      // 0 on the lower one.
      const Vector2 uv(0.5f + side * 0.5f * m_Angles.cosAt[j], 0.5f + 0.5f * m_Angles.sinAt[j]);
      ring.push_back(m_B.AddVertex(pos, n, uv, Uv1(pos)));
    }
    for (int j = 0; j < m_Segments; ++j) {
      const auto k0 = ring[j];
      // The ring has no repeated seam vertex, so the last segment wraps back to the first.
      const auto k1 = ring[(j + 1) % m_Segments];
      if (up) {
        m_B.AddTriangle(c, k0, k1);
      } else {
        // The lower disc faces the other way, so its corners are taken in the opposite order.
        m_B.AddTriangle(c, k1, k0);
      }
    }
  }

  MeshBuilder& m_B;
  const std::vector<Vector2>& m_P;
  const std::vector<Vector2>& m_N;
  bool m_Closed;
  LatheOptions m_Opt;
  // At least 3, and declared before m_Angles because members are initialised in declaration order
  // and the table is built from this number.
  int m_Segments;
  AngleTable m_Angles;
  std::vector<float> m_V;
  std::vector<Vector2> m_SpanNormals;
  float m_MaxRadius = 1.0f;
};

// Returns steps + 1 points with both ends included, so steps must be positive. At 0 degrees the
// point is farthest from the axis, at 90 it is the top.
std::vector<Vector2> Arc(float centreY, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vector2> out;
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
    // Near 90 degrees rounding can make the cosine slightly negative, which ValidProfile would
    // refuse as a radius.
    out.emplace_back(std::max(0.0f, radius * std::cos(a)), centreY + radius * std::sin(a));
  }
  return out;
}

std::shared_ptr<Mesh> Token(const std::vector<Vector2>& profile, float height, int segments, const char* name) {
  std::vector<Vector2> scaled = Lathe::SmoothProfile(profile, 3, 50.0f);
  // Scales radius and height alike, so the proportions and angles of the unit outline are kept: at
  // height 2 a base radius of 0.34 becomes 0.68.
  for (Vector2& p : scaled) p *= height;
  LatheOptions options;
  options.segments = segments;
  return Lathe::Revolve(scaled, options, name);
}

}  // namespace

bool Lathe::Revolve(MeshBuilder& builder, const std::vector<Vector2>& profile, const LatheOptions& options) {
  std::vector<Vector2> points, normals;
  bool closed = false;
  // Nothing reaches the builder before the outline has passed, so a false return leaves it as it
  // was.
  if (!ValidProfile(profile, options.profileNormals, points, normals, closed)) return false;
  Revolver(builder, points, normals, closed, options).Run();
  return true;
}

std::shared_ptr<Mesh> Lathe::Revolve(const std::vector<Vector2>& profile, const LatheOptions& options,
                                     const std::string& name) {
  MeshBuilder builder;
  Revolve(builder, profile, options);
  return builder.Build(name);
}

// Adds points along a cubic Hermite curve that passes through every input point, while keeping
// corners sharp. With 3 subdivisions, 15 distinct points become 15 + 14 * 3 = 57.
std::vector<Vector2> Lathe::SmoothProfile(const std::vector<Vector2>& input, int subdivisions,
                                          float cornerAngleDegrees) {
  std::vector<Vector2> p;
  for (const Vector2& q : input) {
    // Equal neighbours are dropped, as the corner test below normalises the difference between
    // them.
    if (p.empty() || p.back() != q) p.push_back(q);
  }
  if (p.size() < 3 || subdivisions <= 0) return p;
  const bool closed = p.front() == p.back();
  const size_t n = p.size();
  const float cornerAngle = cornerAngleDegrees * kDeg2Rad;
  // For a loop the first and last points are one point; neighbours wrap past it.
  auto prevOf = [&](size_t i) -> long {
    // In a loop the last point repeats the first, so the neighbour before point 0 is n - 2, not n
    // - 1. An open outline has none there and gets -1.
    return i > 0 ? static_cast<long>(i) - 1 : (closed ? static_cast<long>(n) - 2 : -1);
  };
  auto nextOf = [&](size_t i) -> long { return i + 1 < n ? static_cast<long>(i) + 1 : (closed ? 1 : -1); };
  std::vector<bool> corner(n, false);
  for (size_t i = 0; i < n; ++i) {
    const long a = prevOf(i), b = nextOf(i);
    if (a < 0 || b < 0) {
      // The ends of an open outline count as corners, having a neighbour on one side alone.
      corner[i] = true;
      continue;
    }
    const Vector2 d0 = glm::normalize(p[i] - p[static_cast<size_t>(a)]);
    const Vector2 d1 = glm::normalize(p[static_cast<size_t>(b)] - p[i]);
    corner[i] = AngleBetween(d0, d1) > cornerAngle;
  }
  auto tangent = [&](size_t i, size_t spanStart) -> Vector2 {
    const Vector2 span = p[spanStart + 1] - p[spanStart];
    // At a corner the curve leaves along the span itself, so the tangent depends on which side is
    // asked for. At a smooth point both sides get half the chord between the neighbours and so
    // join without a kink. Between two corners the result is a straight line.
    if (corner[i]) return span;
    return (p[static_cast<size_t>(nextOf(i))] - p[static_cast<size_t>(prevOf(i))]) * 0.5f;
  };
  std::vector<Vector2> out;
  for (size_t i = 0; i + 1 < n; ++i) {
    out.push_back(p[i]);
    const Vector2 m0 = tangent(i, i);
    const Vector2 m1 = tangent(i + 1, i);
    for (int k = 1; k <= subdivisions; ++k) {
      // With 3 subdivisions t takes 0.25, 0.5 and 0.75. The input points themselves are copied
      // outside this loop and stay exact.
      const float t = static_cast<float>(k) / static_cast<float>(subdivisions + 1);
      const float t2 = t * t, t3 = t2 * t;
      const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
      const float h10 = t3 - 2.0f * t2 + t;
      const float h01 = -2.0f * t3 + 3.0f * t2;
      const float h11 = t3 - t2;
      Vector2 q = p[i] * h00 + m0 * h10 + p[i + 1] * h01 + m1 * h11;
      // The curve can swing past the axis near a pole, and a negative radius would have the whole
      // outline refused.
      q.x = std::max(0.0f, q.x);
      out.push_back(q);
    }
  }
  out.push_back(p.back());
  return out;
}

// Runs bottom to top from axis to axis, so the base is an ordinary span and no caps are needed.
std::vector<Vector2> Lathe::PawnProfile() {
  std::vector<Vector2> p = {{0.0f, 0.0f},   {0.34f, 0.0f},  {0.34f, 0.04f}, {0.33f, 0.07f}, {0.29f, 0.10f},
                            {0.24f, 0.13f}, {0.18f, 0.19f}, {0.14f, 0.32f}, {0.12f, 0.47f}, {0.19f, 0.51f},
                            {0.20f, 0.54f}, {0.17f, 0.57f}, {0.10f, 0.60f}};
  // Eleven points, 15 degrees apart. The first is at about (0.095, 0.645), just above the neck's
  // last point (0.10, 0.60).
  const std::vector<Vector2> head = Arc(0.81f, 0.19f, -60.0f, 90.0f, 10);
  p.insert(p.end(), head.begin(), head.end());
  // Overwrites the computed end so that rounding cannot leave it beside the axis: poles are
  // recognised by a radius of exactly 0.
  p.back() = Vector2(0.0f, 1.0f);
  return p;
}

std::vector<Vector2> Lathe::ChessPieceProfile() {
  std::vector<Vector2> p = {{0.0f, 0.0f},   {0.36f, 0.0f},  {0.36f, 0.05f}, {0.34f, 0.08f},  {0.29f, 0.10f},
                            {0.30f, 0.13f}, {0.24f, 0.16f}, {0.17f, 0.22f}, {0.13f, 0.36f},  {0.12f, 0.50f},
                            {0.21f, 0.54f}, {0.22f, 0.57f}, {0.15f, 0.60f}, {0.16f, 0.64f},  {0.19f, 0.70f},
                            {0.19f, 0.76f}, {0.15f, 0.83f}, {0.08f, 0.88f}, {0.035f, 0.905f}};
  // Seven points at steps of 22.5 degrees, starting near (0.035, 0.915), just above the last point
  // of the body.
  const std::vector<Vector2> ball = Arc(0.95f, 0.05f, -45.0f, 90.0f, 6);
  p.insert(p.end(), ball.begin(), ball.end());
  p.back() = Vector2(0.0f, 1.0f);
  return p;
}

// Both ends are written out on the axis, so unlike the other two outlines this one needs no
// correction at the top.
std::vector<Vector2> Lathe::SkittleProfile() {
  return {{0.0f, 0.0f},   {0.15f, 0.0f},  {0.18f, 0.05f}, {0.24f, 0.12f}, {0.27f, 0.25f},
          {0.26f, 0.36f}, {0.21f, 0.48f}, {0.15f, 0.58f}, {0.12f, 0.66f}, {0.13f, 0.74f},
          {0.15f, 0.82f}, {0.14f, 0.90f}, {0.10f, 0.96f}, {0.05f, 0.99f}, {0.0f, 1.0f}};
}

std::shared_ptr<Mesh> Lathe::Pawn(float height, int segments) { return Token(PawnProfile(), height, segments, "Pawn"); }
std::shared_ptr<Mesh> Lathe::ChessPiece(float height, int segments) {
  return Token(ChessPieceProfile(), height, segments, "ChessPiece");
}
std::shared_ptr<Mesh> Lathe::Skittle(float height, int segments) {
  return Token(SkittleProfile(), height, segments, "Skittle");
}

}  // namespace Engine
