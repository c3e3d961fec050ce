/*
 * Wraps a single Detour navigation tile in a mesh that answers nearest-point, path and ray
 * queries, and stores it as checksummed bytes. A freshly built tile and one read from storage meet
 * in FromTile, which copies the data, checks its structure and only then hands it to Detour. From
 * there on Impl owns the mesh, its tile and one query object. Searches reject non-finite input
 * first, and paths and rays snap to the nearest polygon before they run. FindPath writes the
 * search nodes of the shared query, so calls to it on one mesh must not overlap in time.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <zlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/geometry/WalkableGeometry.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace Engine {

namespace {

// Stored form: "VNAV", format version, payload length and CRC-32 (each
// 32-bit little-endian), then the Detour tile.
constexpr std::uint8_t kMagic[4] = {'V', 'N', 'A', 'V'};
constexpr std::uint32_t kFormatVersion = 1;
// Four fields of four bytes, which FromBytes reads at offsets 0, 4, 8 and 12.
constexpr std::size_t kContainerHeaderSize = 16;
// Search nodes of one query and the longest corridor a path keeps.
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
// The first box half size of a nearest-point search, in world units.
constexpr float kNearestFirstTier = 1.0f;

// Shifting byte by byte fixes the order whatever the machine: 0x01020304 is written as 04 03 02
// 01.
void PutU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t GetU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (size > 0) {
    // zlib takes the length as a uInt, which may be narrower than size_t, so large data goes
    // through in pieces of at most 1 GiB, each continuing the running CRC.
    const uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = crc32(crc, data, chunk);
    data += chunk;
    size -= chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

// Rounds up to a multiple of four, as Detour pads the sections of a tile: 5 becomes 8 and 8 stays
// 8. CheckTile's offsets depend on the same rounding.
std::size_t Align4(std::size_t n) { return (n + 3) & ~static_cast<std::size_t>(3); }

bool FiniteVec(const float* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  return true;
}

// Detour trusts a tile's counts and indices; a tile from storage is checked
// first, so a damaged one is refused instead of read out of bounds. Empty
// when sound, else what is wrong.
std::string CheckTile(const unsigned char* data, std::size_t size) {
  // Must come first, since the checks that follow read the header's fields.
  if (size < Align4(sizeof(dtMeshHeader))) return "the tile is shorter than its header";
  const auto* h = reinterpret_cast<const dtMeshHeader*>(data);
  if (h->magic != DT_NAVMESH_MAGIC) return "the tile is not a navigation tile";
  if (h->version != DT_NAVMESH_VERSION) return "the tile has format version " + std::to_string(h->version);
  // Impl::Tile reads only slot 0, so a tile placed elsewhere in a larger grid is refused.
  if (h->x != 0 || h->y != 0 || h->layer != 0) return "the tile is not a single-tile mesh";
  // Polygons name their vertices with 16-bit indices, hence the 0xffff limit. Off-mesh connections
  // are not accepted, so their base must equal the polygon count and every polygon is a ground
  // polygon.
  if (h->polyCount <= 0 || h->vertCount <= 0 || h->vertCount > 0xffff || h->maxLinkCount < 0 ||
      h->detailMeshCount < 0 || h->detailVertCount < 0 || h->detailTriCount < 0 || h->bvNodeCount < 0 ||
      h->offMeshConCount != 0 || h->offMeshBase != h->polyCount || h->polyCount > 0xffff) {
    return "the tile's counts are out of range";
  }
  if (h->detailMeshCount != 0 && h->detailMeshCount != h->polyCount) return "the tile's detail meshes do not match";
  if (!FiniteVec(h->bmin, 3) || !FiniteVec(h->bmax, 3) || !std::isfinite(h->walkableHeight) ||
      !std::isfinite(h->walkableRadius) || !std::isfinite(h->walkableClimb) || !std::isfinite(h->bvQuantFactor)) {
    return "the tile's bounds are not finite";
  }
  const std::size_t headerSize = Align4(sizeof(dtMeshHeader));
  const std::size_t vertsSize = Align4(sizeof(float) * 3 * static_cast<std::size_t>(h->vertCount));
  const std::size_t polysSize = Align4(sizeof(dtPoly) * static_cast<std::size_t>(h->polyCount));
  const std::size_t linksSize = Align4(sizeof(dtLink) * static_cast<std::size_t>(h->maxLinkCount));
  const std::size_t detailMeshesSize = Align4(sizeof(dtPolyDetail) * static_cast<std::size_t>(h->detailMeshCount));
  const std::size_t detailVertsSize = Align4(sizeof(float) * 3 * static_cast<std::size_t>(h->detailVertCount));
  const std::size_t detailTrisSize = Align4(4 * static_cast<std::size_t>(h->detailTriCount));
  const std::size_t bvSize = Align4(sizeof(dtBVNode) * static_cast<std::size_t>(h->bvNodeCount));
  const std::size_t expected =
      headerSize + vertsSize + polysSize + linksSize + detailMeshesSize + detailVertsSize + detailTrisSize + bvSize;
  // An exact match proves that the section pointers computed next stay inside the buffer, so this
  // has to precede any read past the header.
  if (expected != size) return "the tile's size does not match its counts";

  const unsigned char* p = data + headerSize;
  const auto* verts = reinterpret_cast<const float*>(p);
  p += vertsSize;
  const auto* polys = reinterpret_cast<const dtPoly*>(p);
  // The links are stepped over unread because Detour rebuilds them when the tile is added.
  p += polysSize + linksSize;
  const auto* details = reinterpret_cast<const dtPolyDetail*>(p);
  p += detailMeshesSize;
  const auto* detailVerts = reinterpret_cast<const float*>(p);
  p += detailVertsSize;
  const unsigned char* detailTris = p;
  p += detailTrisSize;
  const auto* bv = reinterpret_cast<const dtBVNode*>(p);

  if (!FiniteVec(verts, 3 * h->vertCount) || !FiniteVec(detailVerts, 3 * h->detailVertCount)) {
    return "a tile vertex is not finite";
  }
  for (int i = 0; i < h->polyCount; ++i) {
    const dtPoly& poly = polys[i];
    if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) {
      return "tile polygon " + std::to_string(i) + " is malformed";
    }
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h->vertCount) return "tile polygon " + std::to_string(i) + " names a missing vertex";
      const unsigned short nei = poly.neis[j];
      // Neighbours are stored as index plus one, with 0 for a border edge, so a value equal to
      // polyCount is valid: with 10 polygons, 10 names polygon 9 and 11 is refused. Edges flagged
      // DT_EXT_LINK hold a side rather than an index.
      if ((nei & DT_EXT_LINK) == 0 && nei != 0 && nei > h->polyCount) {
        return "tile polygon " + std::to_string(i) + " names a missing neighbour";
      }
    }
    if (h->detailMeshCount != 0) {
      const dtPolyDetail& d = details[i];
      if (static_cast<std::size_t>(d.vertBase) + d.vertCount > static_cast<std::size_t>(h->detailVertCount) ||
          static_cast<std::size_t>(d.triBase) + d.triCount > static_cast<std::size_t>(h->detailTriCount)) {
        return "tile polygon " + std::to_string(i) + " has a malformed height detail";
      }
      for (unsigned t = 0; t < d.triCount; ++t) {
        const unsigned char* tri = detailTris + 4 * (static_cast<std::size_t>(d.triBase) + t);
        for (int k = 0; k < 3; ++k) {
          // Small indices name the polygon's own corners and the following ones its extra detail
          // vertices: 4 corners and 2 detail vertices allow 0 to 5. The fourth byte of each
          // triangle holds flags and is not an index.
          if (tri[k] >= poly.vertCount + d.vertCount) {
            return "tile polygon " + std::to_string(i) + " has a malformed height detail";
          }
        }
      }
    }
  }
  for (int i = 0; i < h->bvNodeCount; ++i) {
    const int index = bv[i].i;
    // A leaf holds a polygon index; an inner node holds a negative escape offset that Detour adds
    // to skip its subtree. Node 2 with -5 jumps to node 7, which may equal bvNodeCount, as that
    // ends the walk.
    if (index >= 0 ? index >= h->polyCount : (index == INT32_MIN || i - index > h->bvNodeCount)) {
      return "the tile's bounding tree is malformed";
    }
  }
  return {};
}

Vector3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

bool FiniteVec(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A polygon passes when its flags share at least one bit with the mask. Only the low 16 bits
// count, so a mask of -1 accepts polygons with any flag set, and a mask of 0 accepts none.
dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
  filter.setExcludeFlags(0);
  return filter;
}

// The nearest polygon by Detour's own measure (as its nearest-polygon
// query): the height above a polygon the point lies over, less the climb,
// else the straight distance; the first of equals stays.
class NearestPolygon : public dtPolyQuery {
public:
  NearestPolygon(const dtNavMeshQuery& query, const Vector3& centre) : m_Query(query), m_Centre(centre) {}
  // Detour hands over candidates in batches, so the best find is kept in the public members across
  // calls; ref stays 0 when nothing was found.
  void process(const dtMeshTile* tile, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      bool over = false;
      if (dtStatusFailed(m_Query.closestPointOnPoly(refs[i], &m_Centre.x, closest, &over))) continue;
      float diff[3];
      dtVsub(diff, &m_Centre.x, closest);
      float d;
      if (over) {
        // With a climb of 0.5, a point 0.3 above the polygon scores 0 and one 1.5 above scores 1.
        d = dtAbs(diff[1]) - tile->header->walkableClimb;
        d = d > 0 ? d * d : 0;
      } else {
        d = dtVlenSqr(diff);
      }
      if (d < distanceSqr) {
        dtVcopy(point, closest);
        distanceSqr = d;
        ref = refs[i];
      }
    }
  }
  dtPolyRef ref = 0;
  float point[3] = {0, 0, 0};
  float distanceSqr = FLT_MAX;

private:
  const dtNavMeshQuery& m_Query;
  Vector3 m_Centre;
};

}  // namespace

// Sole owner of the Detour objects. The query refers to the mesh, so it is freed first; freeing
// the mesh also frees the tile data handed over in FromTile.
struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  ~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  // The cast selects the public const overload of getTile; the non-const one is private to
  // dtNavMesh.
  const dtMeshTile* Tile() const { return static_cast<const dtNavMesh*>(mesh)->getTile(0); }
  int AreaOf(dtPolyRef ref) const {
    unsigned char area = 0;
    return dtStatusSucceed(mesh->getPolyArea(ref, &area)) ? area : 0;
  }
};

float NavMeshPath::Length() const {
  float length = 0.0f;
  // Starting at 1 makes a path with no corner or a single one measure 0. Corners (0, 0, 0), (3, 0,
  // 4) and (3, 0, 10) give 5 + 6 = 11.
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
  return length;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Build(std::span<const float> vertices, std::span<const int> indices,
                                        std::span<const std::uint8_t> areas, const NavMeshBuildSettings& settings) {
  Bytes tile = NavMeshBuilder::BuildTile(vertices, indices, areas, settings);
  if (tile.empty()) return nullptr;
  // A tile just built passes through the same structural check as a stored one.
  return FromTile(std::move(tile));
}

std::shared_ptr<NavMesh> NavMesh::Build(const WalkableGeometry& geometry, const NavMeshBuildSettings& settings) {
  return Build(geometry.vertices, geometry.indices, geometry.areas, settings);
}

std::shared_ptr<NavMesh> NavMesh::FromTile(Bytes tile) {
  // Detour takes sizes as int, so anything larger could not be passed on.
  if (tile.empty() || tile.size() > static_cast<std::size_t>(INT32_MAX)) {
    Log::Error("NavMesh: the tile is empty or too large");
    return nullptr;
  }
  // Detour reads the tile in place as its structures: give it its own
  // aligned copy, which it frees with the mesh.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  if (!data) {
    Log::Error("NavMesh: out of memory for the tile");
    return nullptr;
  }
  std::memcpy(data, tile.data(), tile.size());
  if (const std::string bad = CheckTile(data, tile.size()); !bad.empty()) {
    dtFree(data);
    Log::Error("NavMesh: " + bad);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->mesh = dtAllocNavMesh();
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    // DT_TILE_FREE_DATA hands the buffer to the mesh only when init succeeds, so on failure it is
    // still freed by hand.
    dtFree(data);
    Log::Error("NavMesh: Detour refused the tile");
    return nullptr;
  }
  impl->query = dtAllocNavMeshQuery();
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, kMaxSearchNodes))) {
    Log::Error("NavMesh: could not set up the queries");
    // No dtFree here: the mesh now owns the buffer, and destroying impl releases both.
    return nullptr;
  }
  return std::shared_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

// The tile is copied raw, so its own fields keep the machine's layout; only the container header
// has a fixed byte order.
Bytes NavMesh::ToBytes() const {
  const dtMeshTile* tile = m_Impl->Tile();
  Bytes out(kMagic, kMagic + 4);
  PutU32(out, kFormatVersion);
  PutU32(out, static_cast<std::uint32_t>(tile->dataSize));
  PutU32(out, Crc32(tile->data, static_cast<std::size_t>(tile->dataSize)));
  out.insert(out.end(), tile->data, tile->data + tile->dataSize);
  return out;
}

std::shared_ptr<NavMesh> NavMesh::FromBytes(ByteView bytes) {
  if (bytes.size() < kContainerHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    Log::Error("NavMesh: the bytes are not a stored navigation mesh");
    return nullptr;
  }
  const std::uint32_t version = GetU32(bytes.data() + 4);
  if (version != kFormatVersion) {
    Log::Error("NavMesh: the stored mesh has format version " + std::to_string(version) + ", expected " +
               std::to_string(kFormatVersion));
    return nullptr;
  }
  const std::uint32_t length = GetU32(bytes.data() + 8);
  // The size test above keeps this subtraction from wrapping. Equality must hold before the
  // checksum reads length bytes from the payload.
  if (length != bytes.size() - kContainerHeaderSize) {
    Log::Error("NavMesh: the stored mesh is truncated or has trailing bytes");
    return nullptr;
  }
  const std::uint8_t* payload = bytes.data() + kContainerHeaderSize;
  if (Crc32(payload, length) != GetU32(bytes.data() + 12)) {
    Log::Error("NavMesh: the stored mesh is damaged (checksum mismatch)");
    return nullptr;
  }
  // The checksum only shows that the bytes are the ones written; FromTile still checks that they
  // form a usable tile.
  return FromTile(Bytes(payload, payload + length));
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& position, float maxDistance, int areaMask) const {
  if (!FiniteVec(position) || !std::isfinite(maxDistance) || maxDistance < 0.0f) {
    Log::Error("NavMesh: SamplePosition needs a finite position and a finite, non-negative distance");
    return std::nullopt;
  }
  std::optional<NavMeshHit> hit = FindNearestPoint(position, Vector3(maxDistance), areaMask);
  // The search box reaches farther at its corners than the allowed distance: with maxDistance 1, a
  // point offset by (1, 0, 1) lies in the box but is 1.41 away, so it is dropped.
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

std::optional<NavMeshHit> NavMesh::FindNearestPoint(const Vector3& position, const Vector3& halfExtents,
                                                    int areaMask) const {
  if (!FiniteVec(position) || !FiniteVec(halfExtents) || halfExtents.x < 0.0f || halfExtents.y < 0.0f ||
      halfExtents.z < 0.0f) {
    Log::Error("NavMesh: FindNearestPoint needs a finite position and finite, non-negative half sizes");
    return std::nullopt;
  }
  const dtQueryFilter filter = FilterFor(areaMask);
  const dtMeshHeader& header = *m_Impl->Tile()->header;
  // Detour walks every tile slot a query box covers, which for a box much
  // larger than the mesh costs far more than the polygons themselves. So
  // the box is cut to the mesh's bounds, and grown from small to the asked
  // size: a polygon outside a box of half size t lies farther than
  // t - climb by Detour's own measure, so a nearer find in the small box is
  // the find of the large one (same polygons, same order, same ties).
  const float requested = std::max({halfExtents.x, halfExtents.y, halfExtents.z});
  // Half sizes (10, 2, 10) are searched as (1, 1, 1), (4, 2, 4) and then in full at tier 16.
  // Finite half sizes guarantee that tier reaches the requested size and the loop ends.
  for (float tier = kNearestFirstTier;; tier *= 4.0f) {
    const Vector3 ext = glm::min(halfExtents, Vector3(tier));
    const bool full = tier >= requested;
    const Vector3 lo = glm::max(position - ext, ToVec(header.bmin));
    const Vector3 hi = glm::min(position + ext, ToVec(header.bmax));
    // The box misses the mesh entirely, so only a larger one can find anything.
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) {
      if (full) return std::nullopt;
      continue;
    }
    const Vector3 boxCentre = (lo + hi) * 0.5f;
    const Vector3 boxHalf = (hi - lo) * 0.5f;
    // Distances are measured from the asked position, not from the centre of the cut box, which
    // may have shifted.
    NearestPolygon nearest(*m_Impl->query, position);
    m_Impl->query->queryPolygons(&boxCentre.x, &boxHalf.x, &filter, &nearest);
    if (nearest.ref != 0) {
      // The smallest half size still short of the request; axes already at full size set no limit.
      // For (4, 2, 4) out of (10, 2, 10) it is 4, so with a climb of 0.5 a find measuring up to
      // 3.5 is final, and a farther one makes the box grow.
      float reduced = FLT_MAX;
      for (int a = 0; a < 3; ++a) {
        if (ext[a] < halfExtents[a]) reduced = std::min(reduced, ext[a]);
      }
      if (full || std::sqrt(nearest.distanceSqr) <= reduced - header.walkableClimb) {
        NavMeshHit hit;
        hit.position = ToVec(nearest.point);
        // The straight distance, which can exceed the measure used for ranking because that one
        // forgives the climb.
        hit.distance = glm::length(hit.position - position);
        hit.area = m_Impl->AreaOf(nearest.ref);
        return hit;
      }
    }
    if (full) return std::nullopt;
  }
}

NavMeshPath NavMesh::FindPath(const Vector3& start, const Vector3& end, int areaMask,
                              const Vector3& searchExtents) const {
  NavMeshPath path;
  if (!FiniteVec(start) || !FiniteVec(end) || !FiniteVec(searchExtents) || searchExtents.x < 0.0f ||
      searchExtents.y < 0.0f || searchExtents.z < 0.0f) {
    Log::Error("NavMesh: FindPath needs finite points and non-negative extents");
    return path;
  }
  const dtQueryFilter filter = FilterFor(areaMask);
  dtNavMeshQuery& q = *m_Impl->query;
  dtPolyRef startRef = 0, endRef = 0;
  float startPt[3], endPt[3];
  // Both ends are moved onto the mesh within searchExtents. If either finds no polygon, the path
  // is returned without corners.
  if (dtStatusFailed(q.findNearestPoly(&start.x, &searchExtents.x, &filter, &startRef, startPt)) || startRef == 0 ||
      dtStatusFailed(q.findNearestPoly(&end.x, &searchExtents.x, &filter, &endRef, endPt)) || endRef == 0) {
    return path;
  }
  std::vector<dtPolyRef> polys(kMaxPathPolygons);
  int polyCount = 0;
  const dtStatus status =
      q.findPath(startRef, endRef, startPt, endPt, &filter, polys.data(), &polyCount, kMaxPathPolygons);
  if (dtStatusFailed(status) || polyCount <= 0) return path;
  // A corridor cut off by the buffer also ends short of endRef, so comparing the last polygon
  // catches that case along with Detour's own partial flag.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
  if (partial) {
    // Aim at the point of the last polygon reached that lies nearest the target.
    float closest[3];
    if (dtStatusSucceed(q.closestPointOnPoly(polys[polyCount - 1], endPt, closest, nullptr))) dtVcopy(endPt, closest);
  }
  std::vector<float> corners(3 * kMaxPathPolygons);
  int cornerCount = 0;
  // Pulls the corridor of polygons tight into corner points; endPt must already lie in the last
  // polygon, which the step above sees to for partial paths.
  if (dtStatusFailed(q.findStraightPath(startPt, endPt, polys.data(), polyCount, corners.data(), nullptr, nullptr,
                                        &cornerCount, kMaxPathPolygons))) {
    return path;
  }
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVec(&corners[static_cast<std::size_t>(3 * i)]));
  path.status = partial ? NavMeshPath::Status::Partial : NavMeshPath::Status::Complete;
  return path;
}

std::optional<NavMeshHit> NavMesh::Raycast(const Vector3& start, const Vector3& end, int areaMask,
                                           const Vector3& searchExtents) const {
  if (!FiniteVec(start) || !FiniteVec(end) || !FiniteVec(searchExtents) || searchExtents.x < 0.0f ||
      searchExtents.y < 0.0f || searchExtents.z < 0.0f) {
    Log::Error("NavMesh: Raycast needs finite points and non-negative extents");
    NavMeshHit hit;
    // Bad input yields a hit rather than nullopt, because nullopt tells the caller that the way is
    // clear.
    hit.position = FiniteVec(start) ? start : Vector3(0.0f);
    return hit;
  }
  const dtQueryFilter filter = FilterFor(areaMask);
  dtNavMeshQuery& q = *m_Impl->query;
  dtPolyRef startRef = 0;
  float startPt[3];
  if (dtStatusFailed(q.findNearestPoly(&start.x, &searchExtents.x, &filter, &startRef, startPt)) || startRef == 0) {
    NavMeshHit hit;
    hit.position = start;
    return hit;
  }
  float t = 0.0f;
  float normal[3] = {0, 0, 0};
  std::vector<dtPolyRef> visited(kMaxPathPolygons);
  int visitedCount = 0;
  // The walk starts from the snapped point and heads for the asked end. If it fails, the snapped
  // start is reported as the hit, again so that it is not taken for a clear way.
  if (dtStatusFailed(q.raycast(startRef, startPt, &end.x, &filter, &t, normal, visited.data(), &visitedCount,
                               kMaxPathPolygons))) {
    NavMeshHit hit;
    hit.position = ToVec(startPt);
    hit.distance = glm::length(hit.position - start);
    hit.area = m_Impl->AreaOf(startRef);
    return hit;
  }
  // Detour leaves t at FLT_MAX when the ray reaches the end without meeting a wall.
  if (t == FLT_MAX) return std::nullopt;
  NavMeshHit hit;
  const Vector3 from = ToVec(startPt);
  // t is the fraction of the way covered: 0.25 of an 8 unit ray stops 2 units along it.
  hit.position = from + (end - from) * t;
  const dtPolyRef last = visitedCount > 0 ? visited[static_cast<std::size_t>(visitedCount - 1)] : startRef;
  float height = 0.0f;
  // Detour's ray ignores height, so the interpolated y may float above or sink below the surface;
  // it is replaced by the height of the last polygon crossed.
  if (dtStatusSucceed(q.getPolyHeight(last, &hit.position.x, &height))) hit.position.y = height;
  hit.normal = ToVec(normal);
  // Measured from the asked start, so it includes the shift made by snapping.
  hit.distance = glm::length(hit.position - start);
  hit.area = m_Impl->AreaOf(last);
  return hit;
}

int NavMesh::PolygonCount() const { return m_Impl->Tile()->header->polyCount; }
// The tile's bounds, the same box to which FindNearestPoint cuts its searches.
Vector3 NavMesh::BoundsMin() const { return ToVec(m_Impl->Tile()->header->bmin); }
Vector3 NavMesh::BoundsMax() const { return ToVec(m_Impl->Tile()->header->bmax); }

}  // namespace Engine
