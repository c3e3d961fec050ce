/*
 * Builds the mesh of a line from a list of points, as one quad per segment plus a filler triangle
 * at each bevelled joint. The setters store a value and mark the vertices, or for the texture the
 * material, as dirty. OnPopulateMesh then scales and filters a copy of the points and hands it to
 * PopulateSegments or PopulatePolyline according to the line mode.
 */
#include "engine/ui/core/UILineRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/VertexHelper.h"

namespace Engine::UI {

namespace {

// A quarter turn counterclockwise with y up: (1, 0) gives (0, 1), the left side of the direction
// of travel.
Vector2 Perpendicular(const Vector2& d) { return Vector2(-d.y, d.x); }

// Positive when b turns left from a: (1, 0) and (0, 1) give 1.
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// v runs 0 on the right of the direction of travel to 1 on its left.
void AddSegmentQuad(VertexHelper& vh, const Vector2& startLeft, const Vector2& startRight, const Vector2& endLeft,
                    const Vector2& endRight, const Color32& color) {
  // Taken before the vertices are added, since the triangles need indices counted from the start
  // of the whole mesh. The two triangles share the diagonal from startRight to endLeft.
  const int i = vh.currentVertCount();
  vh.AddVert(Vector3(startRight, 0.0f), color, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(startLeft, 0.0f), color, Vector4(0.0f, 1.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(endLeft, 0.0f), color, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(endRight, 0.0f), color, Vector4(1.0f, 0.0f, 0.0f, 0.0f));
  vh.AddTriangle(i, i + 1, i + 2);
  vh.AddTriangle(i + 2, i + 3, i);
}

}  // namespace

UILineRenderer::UILineRenderer() { m_RaycastTarget = false; }

// Marks the vertices dirty on every call, without comparing the lists as the other setters compare
// their values.
void UILineRenderer::SetPoints(std::vector<Vector2> points) {
  m_Points = std::move(points);
  SetVerticesDirty();
}

void UILineRenderer::SetThickness(float thickness) {
  // NaN and infinity become 0, which draws nothing. A stored NaN would also never equal itself, so
  // the test below would let every call through.
  thickness = std::isfinite(thickness) ? std::max(0.0f, thickness) : 0.0f;
  if (m_Thickness == thickness) return;
  m_Thickness = thickness;
  SetVerticesDirty();
}

void UILineRenderer::SetLineMode(LineMode mode) {
  if (m_LineMode == mode) return;
  m_LineMode = mode;
  SetVerticesDirty();
}

void UILineRenderer::SetLoop(bool loop) {
  if (m_Loop == loop) return;
  m_Loop = loop;
  SetVerticesDirty();
}

void UILineRenderer::SetMiterLimit(float limit) {
  // The limit is compared with 1 / cos of half the turn, which is 1 on a straight joint and grows
  // with the turn, so a value under 1 would refuse every mitre.
  limit = std::isfinite(limit) ? std::max(1.0f, limit) : 4.0f;
  if (m_MiterLimit == limit) return;
  m_MiterLimit = limit;
  SetVerticesDirty();
}

void UILineRenderer::SetRelativeSize(bool relative) {
  if (m_RelativeSize == relative) return;
  m_RelativeSize = relative;
  SetVerticesDirty();
}

void UILineRenderer::SetTexture(TextureRef texture) {
  if (m_Texture == texture) return;
  // The geometry does not depend on the texture, so only the material is marked.
  m_Texture = std::move(texture);
  SetMaterialDirty();
}

TextureRef UILineRenderer::mainTexture() const { return m_Texture ? m_Texture : TextureRef(whiteTexture()); }

void UILineRenderer::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (m_Points.size() < 2 || m_Thickness <= 0.0f) return;
  // A copy, because scaling m_Points in place would apply the rect again at each rebuild.
  std::vector<Vector2> points = m_Points;
  if (m_RelativeSize) {
    const Rect r = GetPixelAdjustedRect();
    // With a rect at (-50, -20) of size (100, 40), the point (0.5, 1) lands on (0, 20).
    for (Vector2& p : points) p = r.position() + p * r.size();
  }
  // Points that are not finite would poison the whole mesh.
  std::erase_if(points, [](const Vector2& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  // Fewer than two points may be left by now; both methods then add nothing.
  if (m_LineMode == LineMode::Segments) {
    PopulateSegments(vh, points);
  } else {
    PopulatePolyline(vh, points);
  }
}

void UILineRenderer::PopulateSegments(VertexHelper& vh, const std::vector<Vector2>& points) {
  const float half = m_Thickness * 0.5f;
  const Color32 color = m_Color.ToColor32();
  // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Five points
  // give the pairs 0-1 and 2-3.
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    const Vector2 a = points[i], b = points[i + 1];
    const Vector2 d = b - a;
    const float length = glm::length(d);
    // A segment without length has no direction, and the division below would not be finite.
    if (length <= 1e-6f) continue;
    const Vector2 n = Perpendicular(d / length) * half;
    AddSegmentQuad(vh, a + n, a - n, b + n, b - n, color);
  }
}

void UILineRenderer::PopulatePolyline(VertexHelper& vh, const std::vector<Vector2>& input) {
  // Repeated points have no direction.
  std::vector<Vector2> points;
  // Measured from the last point kept, not the last one read, so every remaining step is long
  // enough to normalize.
  for (const Vector2& p : input) {
    if (points.empty() || glm::length(p - points.back()) > 1e-6f) points.push_back(p);
  }
  bool loop = m_Loop;
  // A list that already ends on its first point would otherwise get a closing segment of no
  // length.
  if (loop && points.size() > 2 && glm::length(points.front() - points.back()) <= 1e-6f) points.pop_back();
  if (points.size() < 2) return;
  // Closing two points would only draw the same segment again backwards.
  if (points.size() < 3) loop = false;

  const float half = m_Thickness * 0.5f;
  const Color32 color = m_Color.ToColor32();
  const std::size_t n = points.size();
  // Four points make three segments when open and four when looped, the last running from point 3
  // to point 0 through the % n below.
  const std::size_t segments = loop ? n : n - 1;
  std::vector<Vector2> normals(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector2 d = glm::normalize(points[(i + 1) % n] - points[i]);
    normals[i] = Perpendicular(d);
  }

  // Per joint: mitred (one pair of points shared by both segments) or
  // bevelled (each segment keeps its own end, a triangle fills the gap).
  struct Joint {
    bool mitred = false;
    Vector2 left, right;
  };
  std::vector<Joint> joints(n);
  for (std::size_t k = 0; k < n; ++k) {
    const bool interior = loop || (k > 0 && k + 1 < n);
    if (!interior) continue;
    // The segment arriving at joint k is k - 1. Adding segments first keeps the unsigned value
    // from wrapping: in a loop of four, joint 0 takes segment 3.
    const Vector2 n0 = normals[(k + segments - 1) % segments];
    const Vector2 n1 = normals[k % segments];
    const Vector2 sum = n0 + n1;
    const float sumLength = glm::length(sum);
    if (sumLength < 1e-6f) continue;  // turning straight back: bevel
    const Vector2 miter = sum / sumLength;
    // Cosine of half the turn. Dividing half by it puts the corner where the offset edges of both
    // segments meet: a 90 degree turn gives about 0.707, so the corner lies 1.414 times half away,
    // well within a limit of 4.
    const float cosHalf = glm::dot(miter, n0);
    if (cosHalf <= 1e-6f || 1.0f / cosHalf > m_MiterLimit) continue;
    const float length = half / cosHalf;
    joints[k].mitred = true;
    joints[k].left = points[k] + miter * length;
    joints[k].right = points[k] - miter * length;
  }

  for (std::size_t i = 0; i < segments; ++i) {
    const std::size_t a = i, b = (i + 1) % n;
    const Vector2 off = normals[i] * half;
    // Both segments at a mitred joint read the same stored corners, so their quads meet without
    // gap or overlap. At a bevel or an open end the quad is cut square.
    const Vector2 startLeft = joints[a].mitred ? joints[a].left : points[a] + off;
    const Vector2 startRight = joints[a].mitred ? joints[a].right : points[a] - off;
    const Vector2 endLeft = joints[b].mitred ? joints[b].left : points[b] + off;
    const Vector2 endRight = joints[b].mitred ? joints[b].right : points[b] - off;
    AddSegmentQuad(vh, startLeft, startRight, endLeft, endRight, color);
  }

  for (std::size_t k = 0; k < n; ++k) {
    const bool interior = loop || (k > 0 && k + 1 < n);
    if (!interior || joints[k].mitred) continue;
    const std::size_t prev = (k + segments - 1) % segments, next = k % segments;
    // Undoes Perpendicular to get the directions back from the normals.
    const Vector2 d0 = Vector2(normals[prev].y, -normals[prev].x);
    const Vector2 d1 = Vector2(normals[next].y, -normals[next].x);
    // The gap opens on the outside of the turn.
    const float side = Cross(d0, d1) > 0.0f ? -1.0f : 1.0f;
    // For a left turn from (1, 0) to (0, 1), side is -1 and half = 1 puts the corners at (0, -1)
    // and (1, 0) from the point, both on the right.
    const Vector2 p0 = points[k] + normals[prev] * half * side;
    const Vector2 p1 = points[k] + normals[next] * half * side;
    const int i = vh.currentVertCount();
    // Matches the quads, where the left edge has v = 1 and the right edge v = 0; the centre point
    // lies at 0.5.
    const float v = side > 0.0f ? 1.0f : 0.0f;
    vh.AddVert(Vector3(points[k], 0.0f), color, Vector4(0.5f, 0.5f, 0.0f, 0.0f));
    vh.AddVert(Vector3(p0, 0.0f), color, Vector4(1.0f, v, 0.0f, 0.0f));
    vh.AddVert(Vector3(p1, 0.0f), color, Vector4(0.0f, v, 0.0f, 0.0f));
    vh.AddTriangle(i, i + 1, i + 2);
  }
}

}  // namespace Engine::UI
