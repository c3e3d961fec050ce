// Closest points, offsets, extremes, bounds, intersections and cubic roots.

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/utils/Bezier.h"
#include "game/utils/BezierSegment.h"

namespace Vesko::Utils {

namespace {

using namespace BezierSegment;
using Vector2 = Engine::Vector2;
using Vector3 = Engine::Vector3;
using Seg2 = Seg<Vector2>;
using Seg3 = Seg<Vector3>;

// The ternary search converges well before this; the cap only matters for
// measures that never settle (NaN or infinite distances, a tolerance of 0).
constexpr int kMaxTernarySteps = 256;
// Pairs examined by one intersection search before it gives up: enough for
// any crossing, a bound for paths that overlap along a stretch.
constexpr int kMaxIntersectionPairs = 1 << 18;
constexpr float kScreenStep = 0.002f;
// About a million samples per segment; smaller steps would stop advancing t
// long before 1 and take seconds.
constexpr float kSmallestSamplingStep = 1.0f / 1048576.0f;

// The outcome of searching one segment. The distance starts at the largest value, so the first
// real measurement differs from it greatly and cannot end the search as converged.
struct Closest {
  float t = 0.0f;
  float distance = kLargest;
};

// Ternary search of one segment for the parameter of smallest measure.
template <class V, class Measure>
Closest TernarySearch(const Seg<V>& p, const Measure& measure, float tolerance) {
  // The minimum is sought in [origin, origin + span], at first the whole segment. The search
  // assumes the measure falls and then rises along it; with several dips it settles in one of
  // them, not necessarily the deepest.
  float origin = 0.0f;
  float span = 1.0f;
  Closest best;
  for (int step = 0; step < kMaxTernarySteps; ++step) {
    const float t1 = origin + span * kOneThird;
    const float t2 = origin + span * kTwoThirds;
    const float d1 = measure(Evaluate(p, t1));
    const float d2 = measure(Evaluate(p, t2));
    const float previous = best.distance;
    // The third beyond the worse probe is dropped. For a minimum at 0.4 the probes 0.333 and 0.667
    // favour the first, leaving [0, 0.667]; then 0.222 and 0.444 favour the second, so origin
    // moves to 0.222 and the interval becomes [0.222, 0.667].
    if (d1 <= d2) {
      best = {t1, d1};
      // The tolerance applies to the change of the measure between two steps, not to t. With
      // squared distances it is therefore in squared units. A NaN difference fails this test,
      // which leaves the step cap to end the loop.
      if (std::fabs(previous - d1) < tolerance) return best;
    } else {
      best = {t2, d2};
      if (std::fabs(previous - d2) < tolerance) return best;
      origin = t1;
    }
    // Both branches keep two thirds of the interval, so the shrinking is shared. It has to follow
    // the update of origin, which was computed from the old span.
    span = span * kTwoThirds;
  }
  return best;
}

// Searches each segment on its own and keeps the best result. The outputs are set to the empty
// result first, so a path without segments, or one whose measures are all NaN, returns exactly
// that.
template <class V, class Measure>
void SearchWholePath(std::span<const V> path, const Measure& measure, float tolerance, int& outSegment, float& outT,
                     float& outDistance, V& outClosest) {
  outSegment = -1;
  outT = 0.0f;
  outDistance = kLargest;
  outClosest = V(0.0f);
  for (int s = 0; s < SegmentCount(path.size()); ++s) {
    const Closest c = TernarySearch(Take(path, 3 * s), measure, tolerance);
    // The strict comparison lets the earlier segment win a tie, and it rejects NaN.
    if (c.distance < outDistance) {
      outDistance = c.distance;
      outSegment = 3 * s;
      outT = c.t;
    }
  }
  // The search returns only t, so the point is evaluated once here for the winner.
  if (outSegment >= 0) outClosest = Evaluate(Take(path, outSegment), outT);
}

// [SECTION] Offsets

Vector3 LegNormal(const Vector3& from, const Vector3& to) {
  // Turns the leg a quarter turn in the xz plane: a leg along +x gives (0, 0, 1), and one along +z
  // gives (-1, 0, 0). The y component is always 0, so offsetting never changes a point's height.
  const Vector3 d = Normalize(to - from);
  return Vector3(-d.z, 0.0f, d.x);
}

// The same quarter turn with y in the role of z: a leg along (1, 0) gives (0, 1). A flat 3D path
// and its projection are thus offset to the same side.
Vector2 LegNormal(const Vector2& from, const Vector2& to) {
  const Vector2 d = Normalize(to - from);
  return Vector2(-d.y, d.x);
}

// Moves an inner control point so that both polygon legs meeting there end up shifted by offset.
// The inputs a and b are the normals of those legs, and the point moves along their bisector.
template <class V>
V ControlPointOffset(const V& p, const V& a, const V& b, float offset) {
  const V n = Normalize(a + b);
  // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN;
  // hence the clamp.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  const float tanHalf = std::tan(angle / 2.0f);
  // This equals 1 / cos(angle / 2), the extra length a mitred corner needs. For normals (1, 0) and
  // (0, 1) the angle is 90 degrees, tanHalf is 1 and k is 1.414; the bisector (0.707, 0.707) times
  // k moves the point by (1, 1) per unit of offset.
  const float k = std::sqrt(tanHalf * tanHalf + 1.0f);
  return p + n * k * offset;
}

// Offsets the control polygon rather than the curve: end points follow the normal of their only
// leg, inner points the mitre of two. This is an approximation that suits gently bent pieces, so
// callers cut a segment at its extremes first.
template <class V>
Seg<V> OffsetPiece(const Seg<V>& p, float offset) {
  const V n0 = LegNormal(p[0], p[1]);
  const V n1 = LegNormal(p[1], p[2]);
  const V n2 = LegNormal(p[2], p[3]);
  return {p[0] + n0 * offset, ControlPointOffset(p[1], n0, n1, offset), ControlPointOffset(p[2], n1, n2, offset),
          p[3] + n2 * offset};
}

// The cut points of one segment: its extremes that lie at least minGap from
// both ends and from the previous cut. Extremes repeat (an inflection that is
// also a turning point); cutting twice there would make a piece of no
// length, whose offset collapses onto the path itself.
std::vector<float> CutPoints(std::vector<float> extremes, float minGap) {
  std::vector<float> kept;
  float previous = 0.0f;
  for (float e : extremes) {
    // Needs ascending input, since each value is compared with the last one kept. With minGap 0.01
    // the values 0.005, 0.5, 0.5, 0.995 leave a single cut at 0.5: the first is too near the
    // start, the third repeats, the last is too near the end.
    if (e - previous >= minGap && 1.0f - e >= minGap) {
      kept.push_back(e);
      previous = e;
    }
  }
  return kept;
}

// Regroups a path into separate segments. Seven points give pieces starting at 0 and 3, both
// holding point 3. The bound is written as i + 3 < size because size - 3 would wrap around for an
// empty vector.
template <class V>
std::vector<Seg<V>> Pieces(const std::vector<V>& cut) {
  std::vector<Seg<V>> pieces;
  for (std::size_t i = 0; i + 3 < cut.size(); i += 3) pieces.push_back({cut[i], cut[i + 1], cut[i + 2], cut[i + 3]});
  return pieces;
}

// Appends the offset pieces of one segment; the last point only at the path's end.
template <class V>
void AppendOffsetPieces(std::vector<V>& out, const std::vector<Seg<V>>& offsetPieces, bool lastSegment) {
  // The fourth point is left out because the next piece, or the next segment, supplies the joint
  // as its own first point. Where two pieces offset the joint differently, the later one decides.
  for (const Seg<V>& q : offsetPieces) out.insert(out.end(), q.begin(), q.begin() + 3);
  if (lastSegment && !offsetPieces.empty()) out.push_back(offsetPieces.back()[3]);
}

// [SECTION] Bounds

template <class V>
std::vector<float> ExtremesOf(const Seg<V>& p, bool sorted) {
  std::vector<float> all;
  for (int axis = 0; axis < V::length(); ++axis) {
    const std::vector<float> e = Bezier::Extremes(p[0][axis], p[1][axis], p[2][axis], p[3][axis]);
    all.insert(all.end(), e.begin(), e.end());
  }
  // The values arrive grouped by axis and unordered within an axis, so a caller that compares
  // neighbours, as the offset cutting does, has to ask for sorting.
  if (sorted) std::sort(all.begin(), all.end());
  return all;
}

// Grows a box from the two end points and the curve points at the extremes. Inflections are among
// those values too; they cannot enlarge the box wrongly, since they lie on the curve.
Engine::Rect BoundingBox(const Seg2& p) {
  Vector2 lo = p[0];
  Vector2 hi = p[0];
  const auto grow = [&](const Vector2& q) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  };
  for (float t : ExtremesOf(p, true)) grow(Evaluate(p, t));
  grow(p[3]);
  return Engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Closed intervals: two straight pieces that cross exactly where both were
// cut only touch, and strict overlap would lose their crossing.
bool Touch(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// [SECTION] Roots

bool NearlyZero(float v) { return std::fabs(v) <= 10.0f * Engine::Mathf::Epsilon; }

// std::pow returns NaN for a negative base with a fractional exponent, so the sign is taken out
// and put back: -8 gives -2.
float CubeRoot(float v) { return v < 0.0f ? -std::pow(-v, 0.33333334f) : std::pow(v, 0.33333334f); }

}  // namespace

// [SECTION] Closest points

void Bezier::FindClosestPoint(Path3 path, const Vector3& point, int& outSegment, float& outT, float& outDistance,
                              Vector3& outClosest, float tolerance) {
  SearchWholePath(path, [&](const Vector3& q) { return DistanceSquared(q, point); }, tolerance, outSegment, outT,
                  outDistance, outClosest);
}

void Bezier::FindClosestPoint(Path3 path, const Vector3& point, int& outSegment, float& outT, float& outDistance,
                              Vector3& outClosest, const CheckDelegate& check, float tolerance) {
  // Calling an empty std::function throws, so this is tested before the search begins.
  if (!check) {
    Engine::Log::Error("Bezier::FindClosestPoint: no distance measure was given; using the squared distance");
    FindClosestPoint(path, point, outSegment, outT, outDistance, outClosest, tolerance);
    return;
  }
  // The reported distance is whatever the delegate returns, and the tolerance is read in the same
  // unit.
  SearchWholePath(path, [&](const Vector3& q) { return check(q, point); }, tolerance, outSegment, outT, outDistance,
                  outClosest);
}

void Bezier::FindClosestPointCache(Path3 path, std::span<const Cache> cache, const Vector3& point, int& outSegment,
                                   float& outT, float& outDistance, Vector3& outClosest, float tolerance) {
  const int segments = SegmentCount(path.size());
  // Only the counts are compared. A cache has to be generated again whenever control points move,
  // because old spheres of the right number pass this test and would misguide the ranking.
  if (static_cast<int>(cache.size()) != segments) {
    Engine::Log::Error("Bezier::FindClosestPointCache: a cache of " + std::to_string(cache.size()) +
                       " entries does not fit a path of " + std::to_string(segments) +
                       " segments; searching the whole path");
    FindClosestPoint(path, point, outSegment, outT, outDistance, outClosest, tolerance);
    return;
  }
  outSegment = -1;
  outT = 0.0f;
  outDistance = kLargest;
  outClosest = Vector3(0.0f);
  if (segments == 0) return;

  // Keys: how far the point lies outside each segment's sphere (negative inside).
  std::vector<std::pair<float, int>> candidates;
  std::vector<int> inside;
  candidates.reserve(static_cast<std::size_t>(segments));
  std::set<float> taken;
  for (int i = 0; i < segments; ++i) {
    const Cache& c = cache[static_cast<std::size_t>(i)];
    // A difference of squares that serves for ranking only. A point 5 away from the centre of a
    // sphere of radius 3 gets 25 - 9 = 16, although its gap to the surface is 2.
    float key = DistanceSquared(c.center, point) - c.radius * c.radius;
    if (key < 0.0f) inside.push_back(i);
    // NaN would break the strict ordering that both the set and the sort depend on. As infinity,
    // the segment simply ranks last.
    if (std::isnan(key)) key = std::numeric_limits<float>::infinity();
    // Equal positive keys are nudged down until unique. Zero and negative
    // keys cannot be nudged (zero stays zero); they keep their entry order.
    while (key > 0.0f && taken.count(key) != 0) {
      const float nudged = key * 0.999f;
      // Infinity and the tiniest floats do not change when multiplied, so without this exit the
      // loop would never end.
      if (nudged == key) break;
      key = nudged;
    }
    candidates.emplace_back(key, i);
    taken.insert(key);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<int> order;
  for (std::size_t i = 0; i < candidates.size() && i < 5; ++i) order.push_back(candidates[i].second);
  // More than five spheres can hold the point, so all of those are searched besides the five
  // lowest keys. A segment listed twice costs a second search but cannot change the result.
  order.insert(order.end(), inside.begin(), inside.end());
  const auto measure = [&](const Vector3& q) { return DistanceSquared(q, point); };
  for (int i : order) {
    const Closest c = TernarySearch(Take(path, 3 * i), measure, tolerance);
    if (c.distance < outDistance) {
      outDistance = c.distance;
      outSegment = 3 * i;
      outT = c.t;
    }
  }
  if (outSegment >= 0) outClosest = BezierSegment::Evaluate(Take(path, outSegment), outT);
}

void Bezier::FindClosestPointInSegment(Path3 path, int segment, const Vector3& point, float& outT, float& outDistance,
                                       Vector3& outClosest, float step) {
  outT = 0.0f;
  outDistance = kLargest;
  outClosest = Vector3(0.0f);
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("FindClosestPointInSegment", segment, path.size());
    return;
  }
  // Written as a negation so that a NaN step is refused as well.
  if (!(step > 0.0f)) {
    Engine::Log::Error("Bezier::FindClosestPointInSegment: the step must be positive, not " + std::to_string(step));
    return;
  }
  if (step < kSmallestSamplingStep) {
    Engine::Log::Warning("Bezier::FindClosestPointInSegment: a step of " + std::to_string(step) +
                         " was raised to " + std::to_string(kSmallestSamplingStep));
    step = kSmallestSamplingStep;
  }
  const Seg3 p = Take(path, segment);
  // The samples stop short of t = 1: a step of 0.25 tries 0, 0.25, 0.5 and 0.75. A step of 1 or
  // more tries only the start.
  for (float t = 0.0f; t < 1.0f; t += step) {
    const Vector3 q = BezierSegment::Evaluate(p, t);
    const float d = DistanceSquared(q, point);
    if (d < outDistance) {
      outDistance = d;
      outT = t;
      outClosest = q;
    }
  }
}

void Bezier::FindClosestPoint2D(Path3 path, const Vector2& screenPoint, const WorldToScreen& worldToScreen,
                                int& outSegment, float& outT, float& outScreenDistance, Vector3& outClosestWorld) {
  outSegment = -1;
  outT = 0.0f;
  outScreenDistance = kLargest;
  outClosestWorld = Vector3(0.0f);
  if (!worldToScreen) {
    Engine::Log::Error("Bezier::FindClosestPoint2D: no camera projection was given");
    return;
  }
  for (int s = 0; s < SegmentCount(path.size()); ++s) {
    const Seg3 p = Take(path, 3 * s);
    // This makes about 500 projections per segment, so the cost grows with the path and with the
    // price of the callback.
    for (float t = 0.0f; t < 1.0f; t += kScreenStep) {
      const Vector3 world = BezierSegment::Evaluate(p, t);
      const Vector3 screen = worldToScreen(world);
      // The result is in squared pixels, while the point returned with it is in world space.
      const float d = DistanceSquared(Vector2(screen.x, screen.y), screenPoint);
      if (d < outScreenDistance) {
        outScreenDistance = d;
        outSegment = 3 * s;
        outT = t;
        outClosestWorld = world;
      }
    }
  }
}

void Bezier::FindClosestPoint2D(Path2 path, const Vector2& point, int& outSegment, float& outT, float& outDistance,
                                Vector2& outClosest, float tolerance) {
  SearchWholePath(path, [&](const Vector2& q) { return DistanceSquared(q, point); }, tolerance, outSegment, outT,
                  outDistance, outClosest);
}

// [SECTION] Offsets, extremes and bounds

std::vector<Vector3> Bezier::OffsetCurve(Path3 path, float offset) {
  std::vector<Vector3> out;
  const int segments = SegmentCount(path.size());
  for (int s = 0; s < segments; ++s) {
    const std::vector<float> cuts = CutPoints(Extremes(path, 3 * s, true), 0.01f);
    std::vector<Seg3> offsetPieces;
    // Each piece adds three points and the path's end adds one, so one segment with a single cut
    // returns 7 points. The result can have more segments than the input, and segment indices of
    // the two do not correspond.
    for (const Seg3& piece : Pieces(Split(path, 3 * s, cuts))) offsetPieces.push_back(OffsetPiece(piece, offset));
    AppendOffsetPieces(out, offsetPieces, s == segments - 1);
  }
  return out;
}

std::vector<Vector2> Bezier::OffsetCurve(Path2 path, float offset, float tolerance) {
  std::vector<Vector2> out;
  const int segments = SegmentCount(path.size());
  // A gap of at least the smallest length tolerance, so that a tolerance of
  // 0 still merges repeated extremes.
  const float minGap = std::max(tolerance, INCREDIBLY_LOW_BUT_STILL_FUNCTIONABLE_TOLERANCE);
  for (int s = 0; s < segments; ++s) {
    const std::vector<float> cuts = CutPoints(Extremes(path, 3 * s, true), minGap);
    std::vector<Seg2> offsetPieces;
    for (const Seg2& piece : Pieces(Split(path, 3 * s, cuts))) {
      const Seg2 q = OffsetPiece(piece, offset);
      // A derivative is a direction, so measuring the leg from the origin to it yields the curve's
      // own normal at the middle. Moving the midpoint along that normal gives the true offset to
      // compare with.
      const Vector2 normal = LegNormal(Vector2(0.0f), BezierSegment::Derivative(piece, 0.5f));
      const Vector2 expected = BezierSegment::Evaluate(piece, 0.5f) + normal * offset;
      // The limit is a squared distance, so it allows a deviation of 0.01. Being 0.02 off gives
      // 0.0004 and halves the piece; 0.005 gives 0.000025 and keeps it. The halves are not tested
      // again.
      if (DistanceSquared(BezierSegment::Evaluate(q, 0.5f), expected) > 0.0001f) {
        Seg2 left;
        Seg2 right;
        BezierSegment::Split(piece, 0.5f, left, right);
        offsetPieces.push_back(OffsetPiece(left, offset));
        offsetPieces.push_back(OffsetPiece(right, offset));
      } else {
        offsetPieces.push_back(q);
      }
    }
    AppendOffsetPieces(out, offsetPieces, s == segments - 1);
  }
  return out;
}

std::vector<float> Bezier::Extremes(float p0, float p1, float p2, float p3) {
  // The derivative is b * t^2 + a * t + c, so here b is the leading coefficient and a the middle
  // one.
  const float a = 6.0f * (p0 - 2.0f * p1 + p2);
  const float b = 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3);
  const float c = 3.0f * (p1 - p0);
  // With no real turning point the root is NaN. Both candidates built on it are then dropped
  // below, and only the inflection -a / (2b) can remain.
  const float r = std::sqrt(a * a - 4.0f * b * c);
  std::vector<float> out;
  // For 0, 2, -1, 1 this gives a = -30, b = 30, c = 6 and the values 0.724, 0.276, 0.5, which
  // shows that the order is not ascending. For 0, 1, 0, 1 the root is 0 and 0.5 comes out three
  // times.
  for (float candidate : {(r - a) / (2.0f * b), (-a - r) / (2.0f * b), -a / (2.0f * b)}) {
    // NaN and infinities fail the range test.
    if (candidate >= 0.0f && candidate <= 1.0f) out.push_back(candidate);
  }
  return out;
}

std::vector<float> Bezier::Extremes(Path3 path, int segment, bool sorted) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Extremes", segment, path.size());
    return {};
  }
  return ExtremesOf(Take(path, segment), sorted);
}

std::vector<float> Bezier::Extremes(Path2 path, int segment, bool sorted) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Extremes", segment, path.size());
    return {};
  }
  return ExtremesOf(Take(path, segment), sorted);
}

Engine::Rect Bezier::GetBoundingBox(Path2 path, int segment) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("GetBoundingBox", segment, path.size());
    return {};
  }
  return BoundingBox(Take(path, segment));
}

// Dropping a coordinate of the control points drops it from the whole curve, so the result is the
// path seen from above with the same segments and parameters.
std::vector<Vector2> Bezier::Project(Path3 path) {
  std::vector<Vector2> out;
  out.reserve(path.size());
  for (const Vector3& p : path) out.emplace_back(p.x, p.z);
  return out;
}

// Puts the second coordinate back into z and gives every point the same height; heights lost in
// Project are not restored.
std::vector<Vector3> Bezier::Unproject(Path2 path, float y) {
  std::vector<Vector3> out;
  out.reserve(path.size());
  for (const Vector2& p : path) out.emplace_back(p.x, y, p.y);
  return out;
}

// [SECTION] Intersections and roots

std::vector<Vector2> Bezier::CurveCurveIntersection(Path2 a, Path2 b, float tolerance) {
  std::vector<Vector2> found;
  if (a.size() < 4 || b.size() < 4) return found;
  if (!(tolerance > 0.0f)) {
    Engine::Log::Error("Bezier::CurveCurveIntersection: the tolerance must be positive, not " +
                       std::to_string(tolerance));
    return found;
  }
  struct Pair {
    int level;
    Seg2 first;
    Seg2 second;
  };
  // Depth first with an explicit stack, children pushed in reverse, so the
  // points come in the order a recursion would find them without its depth.
  std::vector<Pair> stack;
  int examined = 0;
  // Every segment of one path is paired with every segment of the other. The pushing runs
  // backwards so that the two first segments are popped first.
  for (int i = SegmentCount(a.size()) - 1; i >= 0; --i)
    for (int j = SegmentCount(b.size()) - 1; j >= 0; --j) stack.push_back({0, Take(a, 3 * i), Take(b, 3 * j)});
  while (!stack.empty()) {
    // The count covers the whole call, not one pair of segments. On reaching the limit, the points
    // found so far are still returned.
    if (++examined > kMaxIntersectionPairs) {
      Engine::Log::Warning("Bezier::CurveCurveIntersection: the paths overlap along a stretch; stopped after " +
                           std::to_string(kMaxIntersectionPairs) + " pairs with " + std::to_string(found.size()) +
                           " points");
      break;
    }
    // This has to be a copy: the pop destroys the element, and later pushes may move the stack's
    // storage.
    const Pair pair = stack.back();
    stack.pop_back();
    const Engine::Rect ra = BoundingBox(pair.first);
    const Engine::Rect rb = BoundingBox(pair.second);
    // Dropping a pair here also drops everything it would have been cut into, which keeps the
    // search from growing fourfold at each level.
    if (!Touch(ra, rb)) continue;
    const bool small = ra.width <= tolerance && ra.height <= tolerance && rb.width <= tolerance &&
                       rb.height <= tolerance;
    if (small || pair.level > ABSURDLY_HIGH) {
      // The point is the middle between two small boxes, so it is accurate to about the tolerance
      // and need not lie exactly on either curve.
      found.push_back((ra.center() + rb.center()) * 0.5f);
      continue;
    }
    // Both pieces are halved and all four combinations are followed. After 8 levels a piece covers
    // 1/256 of its segment's parameter range.
    Seg2 a0, a1, b0, b1;
    BezierSegment::Split(pair.first, 0.5f, a0, a1);
    BezierSegment::Split(pair.second, 0.5f, b0, b1);
    const int next = pair.level + 1;
    stack.push_back({next, a1, b1});
    stack.push_back({next, a1, b0});
    stack.push_back({next, a0, b1});
    stack.push_back({next, a0, b0});
  }
  return found;
}

std::vector<float> Bezier::FindCubicRoots(float p0, float p1, float p2, float p3) {
  // Rewrites the Bezier form as d * t^3 + a * t^2 + b * t + c. The control values 0, 1, -1, 0
  // become 6t^3 - 9t^2 + 3t.
  const float d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
  const float a = 3.0f * p0 - 6.0f * p1 + 3.0f * p2;
  const float b = 3.0f * p1 - 3.0f * p0;
  const float c = p0;
  std::vector<float> roots;
  // The cubic branch divides by d, so a vanishing d is handled as a quadratic, and a vanishing a
  // as a line. A constant yields no roots, even when it is 0 everywhere.
  if (NearlyZero(d)) {
    if (NearlyZero(a)) {
      if (!NearlyZero(b)) roots.push_back(-c / b);
    } else {
      // Without real roots this is NaN, and the final filter removes both values.
      const float q = std::sqrt(b * b - 4.0f * a * c);
      roots.push_back((q - b) / (2.0f * a));
      roots.push_back((-b - q) / (2.0f * a));
    }
  } else {
    const float A = a / d;
    const float B = b / d;
    const float C = c / d;
    // Substituting t = x - A / 3 removes the square term and leaves x^3 + p * x + q = 0. That is
    // why A / 3 is subtracted from each root below.
    const float p = (3.0f * B - A * A) / 3.0f;
    const float q = (2.0f * A * A * A - 9.0f * A * B + 27.0f * C) / 27.0f;
    const float p3rd = p / 3.0f;
    const float q2nd = q / 2.0f;
    const float discriminant = q2nd * q2nd + p3rd * p3rd * p3rd;
    // Three distinct real roots, found with cosines. A negative discriminant implies a negative p,
    // so m is positive and r is not 0. For 0, 1, -1, 0, p is -0.25 and q is 0, phi is 90 degrees
    // and u is 0.577, giving 1, 0 and 0.5 in that order.
    if (discriminant < 0.0f) {
      const float m = -p / 3.0f;
      const float r = std::sqrt(m * m * m);
      const float phi = std::acos(std::clamp(-q / (2.0f * r), -1.0f, 1.0f));
      const float u = 2.0f * CubeRoot(r);
      const float pi = Engine::Mathf::PI;
      roots.push_back(u * std::cos(phi / 3.0f) - A / 3.0f);
      roots.push_back(u * std::cos((phi + 2.0f * pi) / 3.0f) - A / 3.0f);
      roots.push_back(u * std::cos((phi + 4.0f * pi) / 3.0f) - A / 3.0f);
    } else if (discriminant == 0.0f) {
      // A repeated root: -w is the double one and 2w the single one. If p and q are both 0 the two
      // coincide, and the same value is returned twice.
      const float w = q2nd < 0.0f ? CubeRoot(-q2nd) : -CubeRoot(q2nd);
      roots.push_back(2.0f * w - A / 3.0f);
      roots.push_back(-w - A / 3.0f);
    } else {
      const float sd = std::sqrt(discriminant);
      // The only real root. For -1, -1, -1, 1 the polynomial is 2t^3 - 1, so q2nd is -0.25 and sd
      // is 0.25; the cube roots of 0.5 and 0 give 0.794.
      roots.push_back(CubeRoot(sd - q2nd) - CubeRoot(sd + q2nd) - A / 3.0f);
    }
  }
  // The negated range test also removes NaN, which fails both comparisons. The remaining roots are
  // not sorted.
  std::erase_if(roots, [](float t) { return !(t >= 0.0f && t <= 1.0f); });
  return roots;
}

}  // namespace Vesko::Utils
