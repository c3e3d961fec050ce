// Evaluation, subdivision, length and travel. The queries (closest points,
// offsets, bounds, intersections, roots) are in BezierQueries.cpp.

#include "game/utils/Bezier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/utils/BezierSegment.h"
#include "game/utils/Geom.h"

namespace Vesko::Utils {

namespace BezierSegment {

// Segments are named by the index of their first point, as neighbours share an end point. The
// logged number is that point index: in a path of 7 points the two segments are 0 and 3.
void ReportBadSegment(const char* function, int segment, std::size_t pointCount) {
  Engine::Log::Error(std::string("Bezier::") + function + ": " + std::to_string(segment) +
                     " is not the index of a segment of a path of " + std::to_string(pointCount) + " points");
}

}  // namespace BezierSegment

namespace {

using namespace BezierSegment;
using Vector2 = Engine::Vector2;
using Vector3 = Engine::Vector3;
using Seg3 = Seg<Vector3>;

// The flatness tests compare with <, so a tolerance of 0 would never be met and each segment would
// be cut down to the depth limit.
float RaisedTolerance(float tolerance) {
  const float lowest = Bezier::INCREDIBLY_LOW_BUT_STILL_FUNCTIONABLE_TOLERANCE;
  return tolerance >= lowest ? tolerance : lowest;  // NaN is raised too
}

// Cuts one segment at each value of ts and returns the pieces as one path. Each cut is made on
// what the previous cut left over, so t has to be converted: for 0.25 and 0.5 the second cut falls
// at (0.5 - 0.25) / 0.75, a third of the rest.
template <class V>
std::vector<V> SplitAt(std::span<const V> path, int segment, std::span<const float> ts) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Split", segment, path.size());
    return {};
  }
  const std::size_t m = ts.size();
  // m cuts give m + 1 pieces that share their end points: two cuts make 3 * 2 + 4 = 10 points, and
  // no cut returns the 4 points of the segment.
  std::vector<V> out(3 * m + 4);
  Seg<V> rest = Take(path, segment);
  float previous = 0.0f;
  bool reported = false;
  for (std::size_t j = 0; j < m; ++j) {
    float t = ts[j];
    if (!(t >= previous && t <= 1.0f)) {  // NaN included
      if (!reported) {
        Engine::Log::Error("Bezier::Split: the values must be ascending within [0, 1]; " + std::to_string(t) +
                           " was clamped");
        reported = true;
      }
      t = t > 1.0f ? 1.0f : previous;
    }
    const float remaining = 1.0f - previous;
    // After a cut at 1 nothing remains; a local value of 0 then avoids dividing by zero, and
    // further pieces collapse to the end point.
    const float local = remaining > 0.0f ? (t - previous) / remaining : 0.0f;
    Seg<V> left;
    Seg<V> right;
    Split(rest, local, left, right);
    out[3 * j] = left[0];
    out[3 * j + 1] = left[1];
    out[3 * j + 2] = left[2];
    rest = right;
    previous = t;
  }
  for (std::size_t k = 0; k < 4; ++k) out[3 * m + k] = rest[k];
  return out;
}

// Adds up chords. A piece whose two inner control points lie within tolerance of its chord counts
// as straight, any other is cut in three, for at most six rounds or 3^6 = 729 chords. A chord is
// never longer than its arc, so rounding aside the result does not exceed the true length.
float SegmentLength(int level, const Seg3& p, float tolerance) {
  const float d1 = Geom::DistancePointSegment(p[1], p[0], p[3]);
  const float d2 = Geom::DistancePointSegment(p[2], p[0], p[3]);
  if (level > 5 || (d1 < tolerance && d2 < tolerance)) return glm::length(p[3] - p[0]);
  const auto pieces = SplitThirds(p);
  return SegmentLength(level + 1, pieces[0], tolerance) + SegmentLength(level + 1, pieces[1], tolerance) +
         SegmentLength(level + 1, pieces[2], tolerance);
}

// Tests two points on the curve, where SegmentLength tests the inner control points. The two walks
// can therefore stop cutting at different depths, and the distance Travel covers can differ a
// little from GetLength.
bool IsFlat(const Seg3& p, float tolerance) {
  return Geom::DistancePointSegment(Evaluate(p, kOneThird), p[0], p[3]) < tolerance &&
         Geom::DistancePointSegment(Evaluate(p, kTwoThirds), p[0], p[3]) < tolerance;
}

// Walks start inside their segment; NaN starts at its beginning.
float StartParameter(float t) { return t >= 0.0f ? std::min(t, 1.0f) : 0.0f; }

// Converts a parameter of one third back to the piece it was cut from: the middle of piece 1 is
// 1/3 + 0.5/3 = 0.5. Each recursion level applies it once on the way out.
float ThirdOf(int piece, float t) { return static_cast<float>(piece) / 3.0f + t / 3.0f; }

// remaining is shared by the whole walk.
bool TravelSegment(int level, const Seg3& p, float& remaining, float& endT, float tolerance) {
  const bool flat = IsFlat(p, tolerance);
  endT = 0.0f;
  if (level <= 5 && !flat) {
    const auto pieces = SplitThirds(p);
    for (int i = 0; i < 3; ++i) {
      float u = 0.0f;
      if (TravelSegment(level + 1, pieces[static_cast<std::size_t>(i)], remaining, u, tolerance)) {
        endT = ThirdOf(i, u);
        return true;
      }
    }
    return false;
  }
  const float chord = glm::length(p[3] - p[0]);
  // Within a flat piece the parameter is taken as proportional to the distance: 1 left on a chord
  // of 4 gives 0.25. Since remaining is not negative, the chord is above zero here.
  if (remaining < chord) {
    endT = remaining / chord;
    remaining = 0.0f;
    return true;
  }
  remaining -= chord;
  if (remaining <= 0.0f) {
    endT = 1.0f;
    return true;
  }
  return false;
}

struct CurvatureResult {
  float endT = 0.0f;
  float t = 0.0f;         // where the measure was taken
  float measure = -1.0f;  // below every real measure
};

// Walks like TravelSegment and also keeps the greatest measure found among the flat pieces it
// passes. On true, endT says where the walk stopped; t says where that measure was taken, both in
// p's own parameter.
bool CurvatureSegment(int level, const Seg3& p, float& remaining, CurvatureResult& result, float tolerance) {
  const bool flat = IsFlat(p, tolerance);
  result = CurvatureResult{};
  if (level <= 5 && !flat) {
    const auto pieces = SplitThirds(p);
    for (int i = 0; i < 3; ++i) {
      CurvatureResult piece;
      const bool done = CurvatureSegment(level + 1, pieces[static_cast<std::size_t>(i)], remaining, piece, tolerance);
      if (piece.measure > result.measure) {
        result.measure = piece.measure;
        result.t = ThirdOf(i, piece.t);
      }
      if (done) {
        result.endT = ThirdOf(i, piece.endT);
        return true;
      }
    }
    return false;
  }
  const float chord = glm::length(p[3] - p[0]);
  const float tangentTurn = Normalize(Derivative(p, 1.0f)).x - Normalize(Derivative(p, 0.0f)).x;
  result.measure = std::fabs(tangentTurn) / chord;
  if (remaining < chord) {
    const Vector3 onChord = p[0] + (p[3] - p[0]) * (remaining / chord);
    float t = 0.0f;
    float distance = 0.0f;
    Vector3 closest{0.0f};
    // The chord point usually lies off the curve, so the nearest curve point supplies the
    // parameter instead of the plain ratio TravelSegment uses.
    Bezier::FindClosestPointInSegment(Bezier::Path3(p), 0, onChord, t, distance, closest, tolerance);
    result.endT = t;
    result.t = t;
    remaining = 0.0f;
    return true;
  }
  remaining -= chord;
  result.endT = 1.0f;
  result.t = 1.0f;
  return remaining <= 0.0f;
}

}  // namespace

// [SECTION] Evaluation

Vector3 Bezier::Evaluate(Path3 path, int segment, float t) {
  // A zero vector is also a possible point, so a caller cannot tell a bad index from the result
  // alone; the log entry is the one sign.
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Evaluate", segment, path.size());
    return Vector3(0.0f);
  }
  return BezierSegment::Evaluate(Take(path, segment), t);
}

Vector2 Bezier::Evaluate(Path2 path, int segment, float t) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Evaluate", segment, path.size());
    return Vector2(0.0f);
  }
  return BezierSegment::Evaluate(Take(path, segment), t);
}

Vector3 Bezier::Evaluate(float t, Path3 path, int segment) { return Evaluate(path, segment, t); }
Vector2 Bezier::Evaluate(float t, Path2 path, int segment) { return Evaluate(path, segment, t); }
Vector3 Bezier::Evaluate(float t, Path3 path) { return Evaluate(path, 0, t); }
Vector2 Bezier::Evaluate(float t, Path2 path) { return Evaluate(path, 0, t); }

Vector3 Bezier::Derivative(Path3 path, int segment, float t) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Derivative", segment, path.size());
    return Vector3(0.0f);
  }
  return BezierSegment::Derivative(Take(path, segment), t);
}

Vector2 Bezier::Derivative(Path2 path, int segment, float t) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Derivative", segment, path.size());
    return Vector2(0.0f);
  }
  return BezierSegment::Derivative(Take(path, segment), t);
}

std::array<Vector3, 2> Bezier::Derivatives(Path3 path, int segment, float t) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Derivatives", segment, path.size());
    return {Vector3(0.0f), Vector3(0.0f)};
  }
  const Seg3 p = Take(path, segment);
  return {BezierSegment::Derivative(p, t), SecondDerivative(p, t)};
}

Vector3 Bezier::Tangent(Path3 path, int segment, float t) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("Tangent", segment, path.size());
    return Vector3(0.0f);
  }
  return Normalize(BezierSegment::Derivative(Take(path, segment), t));
}

Bezier::Segment3 Bezier::GetSegment(Path3 path, int segment) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("GetSegment", segment, path.size());
    return {};
  }
  return Take(path, segment);
}

Bezier::Segment2 Bezier::GetSegment(Path2 path, int segment) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("GetSegment", segment, path.size());
    return {};
  }
  return Take(path, segment);
}

// [SECTION] Subdivision

void Bezier::SplitSegment(Path3 path, int segment, float t, Segment3& left, Segment3& right) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("SplitSegment", segment, path.size());
    left = {};
    right = {};
    return;
  }
  BezierSegment::Split(Take(path, segment), t, left, right);
}

void Bezier::SplitSegment(Path2 path, int segment, float t, Segment2& left, Segment2& right) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("SplitSegment", segment, path.size());
    left = {};
    right = {};
    return;
  }
  BezierSegment::Split(Take(path, segment), t, left, right);
}

std::vector<Vector3> Bezier::Split(Path3 path, int segment, std::span<const float> ts) {
  return SplitAt(path, segment, ts);
}

std::vector<Vector2> Bezier::Split(Path2 path, int segment, std::span<const float> ts) {
  return SplitAt(path, segment, ts);
}

std::optional<std::vector<Vector3>> Bezier::SubCurve(Path3 path, float arcStart, float arcEnd, float tolerance) {
  if (!(arcEnd >= arcStart)) return std::nullopt;
  int startSegment = -1;
  int endSegment = -1;
  float startT = 0.0f;
  float endT = 0.0f;
  // The start has to lie on the path, while the end may run past it, where Travel reports the
  // path's last point. On a path of length 10, 8 to 15 gives the last 2 units and 12 to 15 gives
  // nullopt.
  if (Travel(path, 0, 0.0f, arcStart, startSegment, startT, tolerance) != DONE) return std::nullopt;
  const int end = Travel(path, 0, 0.0f, arcEnd, endSegment, endT, tolerance);
  if (end != DONE && end != END_OF_CURVE) return std::nullopt;
  return SubCurve(path, startSegment, startT, endSegment, endT);
}

std::vector<Vector3> Bezier::SubCurve(Path3 path, int s0, float t0, int s1, float t1) {
  if (!IsSegment(path.size(), s0) || !IsSegment(path.size(), s1)) {
    ReportBadSegment("SubCurve", IsSegment(path.size(), s0) ? s1 : s0, path.size());
    return {};
  }
  if (s1 < s0 || (s1 == s0 && t1 < t0)) {
    Engine::Log::Error("Bezier::SubCurve: the end (" + std::to_string(s1) + ", " + std::to_string(t1) +
                       ") comes before the start (" + std::to_string(s0) + ", " + std::to_string(t0) + ")");
    return {};
  }
  // A whole segment can be named in two ways, ending at 1 of itself or at 0 of the next. Both
  // return its points unchanged, without the rounding of a split.
  if ((t0 == 0.0f && s0 == s1 && t1 == 1.0f) || (t0 == 0.0f && s1 == s0 + 3 && t1 == 0.0f)) {
    const Seg3 whole = Take(path, s0);
    return std::vector<Vector3>(whole.begin(), whole.end());
  }
  if (t0 == 1.0f && IsSegment(path.size(), s0 + 3)) {
    s0 += 3;
    t0 = 0.0f;
  }
  // An end at 0 of a segment is moved to 1 of the one before it; otherwise a last piece of four
  // equal points would be appended.
  if (t1 == 0.0f && s1 > s0) {
    s1 -= 3;
    t1 = 1.0f;
  }
  Seg3 before;
  Seg3 rest;
  BezierSegment::Split(Take(path, s0), t0, before, rest);
  if (s0 == s1) {
    const float remaining = 1.0f - t0;
    Seg3 left;
    Seg3 right;
    BezierSegment::Split(rest, remaining > 0.0f ? (t1 - t0) / remaining : 0.0f, left, right);
    return std::vector<Vector3>(left.begin(), left.end());
  }
  // Each piece but the last leaves out its final point, which the next piece repeats. From the
  // middle of segment 0 to the middle of segment 6 that gives 3 + 3 + 4 = 10 points.
  std::vector<Vector3> out(rest.begin(), rest.end() - 1);
  for (int s = s0 + 3; s < s1; s += 3) {
    const Seg3 whole = Take(path, s);
    out.insert(out.end(), whole.begin(), whole.end() - 1);
  }
  Seg3 left;
  Seg3 right;
  BezierSegment::Split(Take(path, s1), t1, left, right);
  out.insert(out.end(), left.begin(), left.end());
  return out;
}

// [SECTION] Length and travel

float Bezier::GetLength(Path3 path, float tolerance) {
  const float raised = RaisedTolerance(tolerance);
  float length = 0.0f;
  for (int s = 0; s < SegmentCount(path.size()); ++s) length += SegmentLength(0, Take(path, 3 * s), raised);
  return length;
}

float Bezier::GetSegmentLength(Path3 path, int segment, float tolerance) {
  if (!IsSegment(path.size(), segment)) {
    ReportBadSegment("GetSegmentLength", segment, path.size());
    return 0.0f;
  }
  return SegmentLength(0, Take(path, segment), RaisedTolerance(tolerance));
}

std::vector<Bezier::Cache> Bezier::GenerateCache(Path3 path, float tolerance) {
  const float raised = RaisedTolerance(tolerance);
  std::vector<Cache> caches;
  caches.reserve(static_cast<std::size_t>(SegmentCount(path.size())));
  for (int s = 0; s < SegmentCount(path.size()); ++s) {
    const Seg3 p = Take(path, 3 * s);
    Cache c;
    c.center = (p[0] + p[1] + p[2] + p[3]) / 4.0f;
    // A Bezier curve stays within the hull of its control points, so a sphere that reaches the
    // farthest of them encloses the segment.
    for (const Vector3& q : p) c.radius = std::max(c.radius, glm::length(q - c.center));
    c.length = SegmentLength(0, p, raised);
    caches.push_back(c);
  }
  return caches;
}

// Walks forward from t through this and later segments until distance is used up. A bad index
// gives NOT_DONE without a log entry. The tolerance is passed on as given, and the depth limit
// ends the recursion even when it is 0.
int Bezier::Travel(Path3 path, int segment, float t, float distance, int& outSegment, float& outT, float tolerance) {
  outSegment = -1;
  outT = 0.0f;
  if (!IsSegment(path.size(), segment)) return NOT_DONE;
  t = StartParameter(t);
  float remaining = distance >= 0.0f ? distance : 0.0f;
  Seg3 before;
  Seg3 rest;
  BezierSegment::Split(Take(path, segment), t, before, rest);
  float u = 0.0f;
  if (TravelSegment(0, rest, remaining, u, tolerance)) {
    outSegment = segment;
    // u belongs to the part after t: starting at 0.5, a u of 0.5 is 0.75 on the segment.
    outT = t + (1.0f - t) * u;
    return DONE;
  }
  int last = segment;
  for (int s = segment + 3; IsSegment(path.size(), s); s += 3) {
    if (TravelSegment(0, Take(path, s), remaining, u, tolerance)) {
      outSegment = s;
      outT = u;
      return DONE;
    }
    last = s;
  }
  // Past the end the outputs still name the last point, which the SubCurve over arc lengths relies
  // on.
  outSegment = last;
  outT = 1.0f;
  return END_OF_CURVE;
}

int Bezier::TravelCache(Path3 path, int segment, float t, float distance, int& outSegment, float& outT,
                        float tolerance) {
  return Travel(path, segment, t, distance, outSegment, outT, tolerance);
}

// Reports the place of the greatest measure on the way, not where the walk stopped. Where no
// measure rises above 0, outSegment stays -1 although the result can be DONE.
int Bezier::Curvature(Path3 path, int segment, float t, float distance, int& outSegment, float& outT,
                      float& outCurvature, float tolerance) {
  outSegment = -1;
  outT = 0.0f;
  outCurvature = 0.0f;
  if (!IsSegment(path.size(), segment)) return NOT_DONE;
  if (!(tolerance > 0.0f)) {
    Engine::Log::Error("Bezier::Curvature: the tolerance must be positive, not " + std::to_string(tolerance));
    return NOT_DONE;
  }
  t = StartParameter(t);
  float remaining = distance >= 0.0f ? distance : 0.0f;
  Seg3 before;
  Seg3 rest;
  BezierSegment::Split(Take(path, segment), t, before, rest);
  CurvatureResult r;
  bool done = CurvatureSegment(0, rest, remaining, r, tolerance);
  if (r.measure > outCurvature) {
    outCurvature = r.measure;
    outSegment = segment;
    outT = t + (1.0f - t) * r.t;
  }
  for (int s = segment + 3; !done && IsSegment(path.size(), s); s += 3) {
    done = CurvatureSegment(0, Take(path, s), remaining, r, tolerance);
    if (r.measure > outCurvature) {
      outCurvature = r.measure;
      outSegment = s;
      outT = r.t;
    }
  }
  return done ? DONE : END_OF_CURVE;
}

}  // namespace Vesko::Utils
