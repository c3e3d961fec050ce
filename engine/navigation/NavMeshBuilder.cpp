/*
 * Turns triangles into the bytes of a Detour tile by running the Recast stages in a fixed order,
 * each reading what the one before it left. Checked triangles become a voxel heightfield, which is
 * filtered, compacted, shrunk by the agent's radius and split into regions; these are traced as
 * contours and made into polygons with height detail. One rcConfig carries the settings, mostly
 * converted to cells, through the stages. A failure at any stage logs its reason and returns empty
 * bytes, while the owning pointers free the intermediate results.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <Recast.h>
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

namespace {

// Recast reports through its context; its errors become ours.
class BuildContext : public rcContext {
public:
  // True switches the context's logging on; with it off, Recast would not call doLog.
  BuildContext() : rcContext(true) {}

protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    // The text is built from the given length, with a negative length taken as empty. Progress
    // messages match neither branch and are dropped.
    const std::string text = "NavMeshBuilder: " + std::string(msg, static_cast<std::size_t>(len > 0 ? len : 0));
    if (category == RC_LOG_ERROR) {
      Log::Error(text);
    } else if (category == RC_LOG_WARNING) {
      Log::Warning(text);
    }
  }
};

// Recast objects come from Recast's own allocator, so each pointer type needs the matching rcFree
// function instead of delete.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactHeightfieldDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourSetDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct PolyMeshDetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

Bytes Fail(const std::string& why) {
  Log::Error("NavMeshBuilder: " + why);
  return {};
}

bool Finite(float v) { return std::isfinite(v); }

// Empty when usable, else what is wrong.
std::string CheckSettings(const NavMeshBuildSettings& s) {
  // A NaN makes every ordering comparison false and would slip past the range test alone, so
  // finiteness is tested first.
  if (!Finite(s.cellSize) || s.cellSize <= 0.0f) return "the cell size must be positive";
  if (!Finite(s.cellHeight) || s.cellHeight <= 0.0f) return "the cell height must be positive";
  if (!Finite(s.agentRadius) || s.agentRadius < 0.0f) return "the agent radius must not be negative";
  if (!Finite(s.agentHeight) || s.agentHeight <= 0.0f) return "the agent height must be positive";
  if (!Finite(s.agentMaxClimb) || s.agentMaxClimb < 0.0f) return "the agent climb must not be negative";
  if (!Finite(s.agentMaxSlope) || s.agentMaxSlope < 0.0f || s.agentMaxSlope >= 90.0f) {
    return "the agent slope must lie in [0, 90) degrees";
  }
  // The upper bound keeps the squares taken later well inside an int: 1000 * 1000 is 1,000,000.
  if (s.regionMinSize < 0 || s.regionMergeSize < 0 || s.regionMinSize > 1000 || s.regionMergeSize > 1000) {
    return "the region sizes must lie in [0, 1000]";
  }
  if (!Finite(s.edgeMaxLength) || s.edgeMaxLength < 0.0f) return "the edge length must not be negative";
  if (!Finite(s.edgeMaxError) || s.edgeMaxError < 0.0f) return "the edge error must not be negative";
  if (!Finite(s.detailSampleDistance) || s.detailSampleDistance < 0.0f) {
    return "the detail sample distance must not be negative";
  }
  if (!Finite(s.detailSampleMaxError) || s.detailSampleMaxError < 0.0f) {
    return "the detail sample error must not be negative";
  }
  if (s.maxGridCells <= 0) return "the grid limit must be positive";
  // These quotients are cast to int in BuildTile, so they are bounded here while still floats.
  // With the defaults, height gives 1.0 / 0.05 = 20 cells, radius 0.1 / 0.1 = 1, and edge length
  // 12 / 0.1 = 120 against a limit of 4096 * 4 = 16384.
  if (std::ceil(s.agentHeight / s.cellHeight) > static_cast<float>(RC_SPAN_MAX_HEIGHT) ||
      std::ceil(s.agentRadius / s.cellSize) > static_cast<float>(s.maxGridCells) ||
      s.edgeMaxLength / s.cellSize > static_cast<float>(s.maxGridCells) * 4.0f) {
    return "the agent or edge sizes are out of proportion to the cells";
  }
  return {};
}

}  // namespace

Bytes NavMeshBuilder::BuildTile(std::span<const float> vertices, std::span<const int> indices,
                                std::span<const std::uint8_t> areas, const NavMeshBuildSettings& settings) {
  if (const std::string bad = CheckSettings(settings); !bad.empty()) return Fail(bad);
  if (vertices.empty() || indices.empty()) return Fail("the geometry is empty");
  if (vertices.size() % 3 != 0 || indices.size() % 3 != 0) {
    return Fail("the geometry needs three coordinates per vertex and three indices per triangle");
  }
  const std::size_t vertexCount = vertices.size() / 3;
  const std::size_t triangleCount = indices.size() / 3;
  // Recast takes int counts and indexes three values per vertex or triangle, so three times each
  // count has to fit an int as well.
  if (vertexCount > static_cast<std::size_t>(INT32_MAX / 3) || triangleCount > static_cast<std::size_t>(INT32_MAX / 3)) {
    return Fail("the geometry is too large");
  }
  if (areas.size() != triangleCount) {
    return Fail("the geometry has " + std::to_string(triangleCount) + " triangles but " +
                std::to_string(areas.size()) + " area codes");
  }
  for (float v : vertices) {
    if (!Finite(v)) return Fail("a vertex coordinate is not finite");
  }
  // Recast uses the indices unchecked, so one outside the vertices would read past the array.
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= vertexCount) {
      return Fail("triangle index " + std::to_string(i) + " names no vertex");
    }
  }
  bool anyWalkable = false;
  for (std::uint8_t a : areas) {
    // The code later becomes a bit in a 16-bit flag word, which leaves 15 as the highest usable
    // code.
    if (a >= NavMesh::kMaxAreas) return Fail("area code " + std::to_string(a) + " is out of range");
    anyWalkable = anyWalkable || a != 0;
  }
  if (!anyWalkable) return Fail("the geometry has no walkable triangle");

  const int nv = static_cast<int>(vertexCount);
  const int nt = static_cast<int>(triangleCount);
  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding to cells errs towards less
  // walkable floor. For example, a climb of 0.12 with cells 0.05 high becomes 2 cells, or 0.10.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(settings.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = settings.edgeMaxError;
  // The settings give the side of a square while Recast wants a cell count: 2 becomes 4 cells and
  // 20 becomes 400.
  cfg.minRegionArea = settings.regionMinSize * settings.regionMinSize;
  cfg.mergeRegionArea = settings.regionMergeSize * settings.regionMergeSize;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // The setting counts cells but Recast expects world units here: 6 cells of 0.1 become 0.6.
  cfg.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * settings.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * settings.detailSampleMaxError;
  rcCalcBounds(vertices.data(), nv, cfg.bmin, cfg.bmax);
  // The spans are worked out in double and compared before rcCalcGridSize casts them to int, so
  // huge but finite coordinates are refused instead of overflowing.
  const double cellsX = std::ceil((static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs);
  const double cellsZ = std::ceil((static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs);
  const double cellsY = std::ceil((static_cast<double>(cfg.bmax[1]) - cfg.bmin[1]) / cfg.ch);
  if (cellsX > settings.maxGridCells || cellsZ > settings.maxGridCells) {
    return Fail("the geometry spans more than " + std::to_string(settings.maxGridCells) +
                " cells: use a larger cell size");
  }
  // Counts the agent's headroom already, because bmax is raised by that height only after this
  // test.
  if (cellsY + cfg.walkableHeight >= RC_SPAN_MAX_HEIGHT) return Fail("the geometry is too tall for the cell height");
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Vertices that all share one x or one z give a grid of zero cells along that axis.
  if (cfg.width <= 0 || cfg.height <= 0) return Fail("the geometry has no extent across the floor");
  // Room above the highest surface, so the top spans keep their headroom.
  cfg.bmax[1] += settings.agentHeight;

  BuildContext ctx;
  // A copy, because the next call sets the code of too steep triangles to 0 and the caller's span
  // is read-only. Gentler triangles keep the code they came with.
  std::vector<unsigned char> triAreas(areas.begin(), areas.end());
  rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), nv, indices.data(), nt, triAreas.data());

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return Fail("could not allocate the heightfield");
  }
  if (!rcRasterizeTriangles(&ctx, vertices.data(), nv, indices.data(), triAreas.data(), nt, *solid,
                            cfg.walkableClimb)) {
    return Fail("could not rasterise the triangles");
  }
  // The first filter makes low obstacles walkable and the other two take walkable spans away, so
  // it goes first: the spans it restores must still pass the ledge and headroom tests.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    return Fail("could not build the compact heightfield");
  }
  // Later stages read only the compact form, so the voxel spans are released early to lower peak
  // memory.
  solid.reset();
  // The agent is treated as a point from here on, which is why the floor's edges move inwards by
  // its radius. A radius of 0 cells leaves nothing to erode.
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
    return Fail("could not erode the walkable area");
  }
  if (!rcBuildDistanceField(&ctx, *chf)) return Fail("could not build the distance field");
  // The regions grow from the distance field built just before. The 0 is the border width: this is
  // a single tile with no neighbours to overlap.
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return Fail("could not build the regions");
  }
  std::unique_ptr<rcContourSet, ContourSetDeleter> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    return Fail("could not build the contours");
  }
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    return Fail("could not build the polygons");
  }
  std::unique_ptr<rcPolyMeshDetail, PolyMeshDetailDeleter> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    return Fail("could not build the height detail");
  }
  // Recast does not treat an empty result as an error; a floor narrower than the agent passes
  // every stage and is caught here.
  if (pmesh->npolys <= 0 || pmesh->nverts <= 0) return Fail("nothing walkable is left after the agent's clearance");
  // Polygons name vertices by 16-bit index and 0xffff marks an unused slot, so 65534 vertices is
  // the most accepted.
  if (pmesh->nverts >= 0xffff) return Fail("the mesh has too many vertices: use a larger cell size");

  // The poly mesh leaves every flag at zero, and a filter passes a polygon
  // only by its flags, so the flags carry the area bit the masks select.
  for (int i = 0; i < pmesh->npolys; ++i) {
    // Area 3, for example, gets the flag 1 << 3 = 8, which a mask with bit 3 set selects.
    const unsigned char area = pmesh->areas[i];
    pmesh->flags[i] = (area != RC_NULL_AREA && area < NavMesh::kMaxAreas)
                          ? static_cast<unsigned short>(1u << area)
                          : static_cast<unsigned short>(0);
  }

  // The parameters only point into pmesh and dmesh, so both have to stay alive until the tile has
  // been created.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes the agent's sizes in world units, so these come from the settings and not from
  // the cell counts in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize) || data == nullptr || dataSize <= 0) {
    if (data) dtFree(data);
    return Fail("could not create the navigation tile");
  }
  // Detour allocated the buffer, so it is copied into Bytes and handed back through dtFree.
  Bytes tile(data, data + dataSize);
  dtFree(data);
  return tile;
}

}  // namespace Engine
