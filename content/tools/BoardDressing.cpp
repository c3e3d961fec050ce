/*
 * Builds the scenery for the game board in three parts: floor pictures as PNG text, meshes for
 * doors, wall caps and furniture, and the list of which furniture stands where in a room. The
 * painters hand a pixel function to one shared loop, and their variation comes from a seeded hash,
 * so the same palette and seed give the same picture. Furniture is described once in a table; mesh
 * building walks it, and room dressing looks pieces up in it by name, so both sides agree on mesh
 * names and on the order of parts and colours. Building the meshes also records how tall the
 * furniture is in a static map, so heights can be asked for after that step.
 */
#include "content/tools/BoardDressing.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "content/tools/Canvas.h"
#include "content/tools/ModelFile.h"
#include "content/tools/TextUtil.h"
#include "engine/geometry/BoardWalls.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Primitives.h"

namespace Vesko::ContentBuild {

namespace {

using Engine::MeshBuilder;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kPi = 3.14159265358979f;
// Applied to x and z but not to y in AddMeshes, so pieces grow wider without growing taller: a
// bench seat drawn 0.8 long ends up 0.96. A piece drawn wider than about 0.83 therefore comes out
// wider than one unit.
constexpr float kPropSpread = 1.2f;

// [SECTION] Noise

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  // Unsigned arithmetic, so the products wrap instead of overflowing. All three inputs at zero
  // give zero, and the mixing below keeps it zero.
  std::uint32_t h = seed * 0x9e3779b9u ^ (a * 0x85ebca6bu) ^ (b * 0xc2b2ae35u);
  // Shifts folded in by xor and multiplications by odd numbers can each be undone, so this spreads
  // the bits without merging different values of h.
  h ^= h >> 16, h *= 0x7feb352du, h ^= h >> 15, h *= 0x846ca68bu, h ^= h >> 16;
  return h;
}
float Unit(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  // A float holds 24 bits exactly, so the low 24 bits over 2^24 give a value from 0 up to but not
  // including 1. Callers rely on the open end: a column taken as Unit * n stays below n.
  return static_cast<float>(Hash(a, b, seed) & 0xffffffu) / static_cast<float>(0x1000000);
}

// Value noise on a lattice of periodX x periodY cells over the unit square,
// wrapping, so the picture tiles.
float Noise(float u, float v, int periodX, int periodY, std::uint32_t seed) {
  // The periods must be positive, since they are also the divisors of the wrap below. A period of
  // 4 puts u = 0.3 at x = 1.2, a fifth of the way from lattice point 1 to 2.
  const float x = u * static_cast<float>(periodX), y = v * static_cast<float>(periodY);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // Random height of a lattice point. Adding the period between the two remainders brings negative
  // indices into range: with a period of 4, index 4 becomes 0 and -1 becomes 3. That shared edge
  // is what makes the right side meet the left.
  auto at = [&](int ix, int iy) {
    const auto wx = static_cast<std::uint32_t>(((ix % periodX) + periodX) % periodX);
    const auto wy = static_cast<std::uint32_t>(((iy % periodY) + periodY) % periodY);
    return Unit(wx, wy, seed);
  };
  // Smoothstep weights: flat at both ends, so the slope does not jump from one cell to the next. A
  // fraction of 0.25 becomes 0.0625 * 2.5 = 0.156.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

// Three octaves, 0 to 1.
float Fbm(float u, float v, int periodX, int periodY, std::uint32_t seed) {
  // The weights are 0.5, 0.25 and 0.125, or 0.875 together; dividing by that sum at the end
  // restores the full 0 to 1 range.
  float sum = 0, amplitude = 0.5f, weight = 0;
  for (int o = 0; o < 3; ++o) {
    // Doubling a whole period keeps it whole, so the finer octaves wrap at the same edges. Periods
    // of 2 x 16 go on to 4 x 32 and 8 x 64. The seed shift keeps the octaves from sharing lattice
    // values.
    sum += Noise(u, v, periodX << o, periodY << o, seed + static_cast<std::uint32_t>(o) * 101u) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

// The size of amount is the share of white or black mixed in, capped at 1. An amount of 0 takes
// the black branch with no weight, which leaves the colour as it was.
RgbaColour Shade(const RgbaColour& c, float amount) {  // > 0 lighter, < 0 darker
  const RgbaColour target = amount > 0 ? RgbaColour{1, 1, 1, 1} : RgbaColour{0, 0, 0, 1};
  return Mix(c, target, std::min(1.0f, std::fabs(amount)));
}

// The buffer is an exact fit: "#", six digits and the terminating zero. Alpha is dropped.
std::string Hex(const RgbaColour& c) {
  char text[8];
  // The clamp comes first because a channel above 1 would need a third digit: 1.2 * 255 is 306, or
  // 132 in hex. Halves round away from zero, so 0.5 gives 127.5, then 128, written 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// The loop shared by the painters: calls pixel once for every position, row by row, and returns
// the encoded PNG bytes. The result is opaque whatever alpha the pixel function returns.
std::string Picture(const std::function<RgbaColour(int x, int y)>& pixel) {
  const int n = BoardDressing::kTextureSize;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const RgbaColour c = pixel(x, y);
      // Four bytes a pixel, rows one after another: pixel (3, 2) starts at byte (2n + 3) * 4.
      std::uint8_t* p = &rgba[static_cast<std::size_t>((y * n + x) * 4)];
      p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
      p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
      p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
      p[3] = 255;
    }
  Canvas canvas(n, n);
  canvas.Image(rgba, n, n, 0, 0);
  return canvas.EncodePng();
}

// [SECTION] Floors

RgbaColour WoodOf(const RgbaColour& room, const DressingPalette& p) {
  // In weights that is 0.39 ochre, 0.39 ground and 0.22 room colour, so wooden floors keep a
  // family likeness and just lean towards their room.
  return Mix(Mix(p.ochre, p.ground, 0.5f), room, 0.22f);
}

// Planks along u, four a repeat, each with its own shade, a butt joint and
// a grain stretched along its length.
RgbaColour WoodPixel(int x, int y, const RgbaColour& wood, const DressingPalette& p, std::uint32_t seed) {
  // Four even planks need a texture size divisible by 4; otherwise y / plankHeight would reach 4
  // in the last rows and start a thin fifth plank.
  const int n = BoardDressing::kTextureSize, plankHeight = n / 4;
  const int plank = y / plankHeight;
  const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
  // The constants 7 here and 9 below merely pick separate random values for the same plank, so its
  // shade says nothing about where its joint falls. The shade stays within 0.11 either way.
  const float shade = (Unit(static_cast<std::uint32_t>(plank), 7, seed) - 0.5f) * 0.22f;
  // One joint a plank is enough: the plank runs off the right edge and comes back on the left
  // until it meets the same joint.
  const int joint = static_cast<int>(Unit(static_cast<std::uint32_t>(plank), 9, seed) * n);
  // Two cells along u against sixteen along v make the marks about eight times as long as they are
  // wide.
  const float grain = Fbm(u, v, 2, 16, seed + 17u);
  // v * 12 pi is six whole waves over the picture, so the rings meet again at the top and bottom
  // edges. The grain bends them, and it wraps too.
  const float rings = 0.5f + 0.5f * std::sin((v * 4 * kPi * 3) + grain * 6.0f);
  // Rings can only darken, by up to 0.05, while the grain moves the shade by up to 0.08 either way
  // on top of the plank's own.
  RgbaColour c = Shade(wood, shade + (grain - 0.5f) * 0.16f - rings * 0.05f);
  const int inPlank = y % plankHeight;
  // The dark seam is tested before the light edge beside it, so it wins where the two cross. The
  // remainder in the second test carries the light column round to column 0 when the joint falls
  // in the last one.
  if (inPlank == 0 || x == joint)
    c = Mix(c, p.ink, 0.65f);
  else if (inPlank == 1 || x == (joint + 1) % n)
    c = Shade(c, 0.12f);
  return c;
}

// A checker of glazed tiles, four a repeat each way, in grout.
RgbaColour TilePixel(int x, int y, const RgbaColour& room, const DressingPalette& p, std::uint32_t seed) {
  const int n = BoardDressing::kTextureSize, tile = n / 4;
  const int tx = x / tile, ty = y / tile;
  const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
  const RgbaColour light = Mix(p.ivory, room, 0.3f), dark = Mix(room, p.ivory, 0.15f);
  // Four tiles a side is an even count, so the checker carries on unbroken where the picture
  // repeats. An odd count would put two like tiles side by side at the seam.
  RgbaColour c = (tx + ty) % 2 == 0 ? light : dark;
  // Up to 0.04 either way for a whole tile, so neighbours of one colour differ, plus up to 0.03 of
  // fine mottling within it.
  c = Shade(c, (Unit(static_cast<std::uint32_t>(tx), static_cast<std::uint32_t>(ty), seed) - 0.5f) * 0.08f +
                   (Noise(u, v, 32, 32, seed) - 0.5f) * 0.06f);
  const int ix = x % tile, iy = y % tile;
  // Grout is drawn on the top two rows and left two columns of a tile; its other two sides are
  // closed by the next tiles, across the repeat as well.
  if (ix < 2 || iy < 2) return Mix(p.grey, p.ink, 0.35f);
  if (ix == 2 || iy == 2) c = Shade(c, 0.15f);  // the glaze catches the light on the top-left edge
  return c;
}

// A woven carpet: a lattice of diamonds in the palette's brass and an
// accent on the room's colour, with a fibre of fine noise.
RgbaColour CarpetPixel(int x, int y, const RgbaColour& room, const DressingPalette& p, std::uint32_t seed) {
  const float n = static_cast<float>(BoardDressing::kTextureSize);
  const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
  // Position within one of the 4 x 4 cells, from -0.5 to 0.5 with 0 at the cell's heart.
  const float cu = std::fmod(u * 4.0f, 1.0f) - 0.5f, cv = std::fmod(v * 4.0f, 1.0f) - 0.5f;
  // Summing the two distances makes lines of equal d diamonds: 0 at the heart, 0.5 where a diamond
  // would touch its neighbours, 1 in the corners.
  const float d = std::fabs(cu) + std::fabs(cv);
  const RgbaColour field = Mix(room, p.ink, 0.25f);
  // The remainder needs at least one accent in the palette. PaintThreshold picks in the same way,
  // so equal seeds give a carpet and a threshold the same accent.
  const RgbaColour accent = p.accents[seed % p.accents.size()];
  RgbaColour c = field;
  // Bands from the heart outwards: accent to 0.12, ivory from 0.2 to 0.24, brass from 0.40 to
  // 0.47. What lies between is plain field, for example d = 0.3. Staying under 0.5 keeps the brass
  // diamonds apart.
  if (d > 0.40f && d < 0.47f)
    c = Mix(p.ochre, field, 0.25f);
  else if (d < 0.12f)
    c = Mix(accent, field, 0.2f);
  else if (d > 0.2f && d < 0.24f)
    c = Mix(p.ivory, field, 0.55f);
  // Fine fibre on a 64 cell lattice shifts the shade by up to 0.06, the broad pile below by up to
  // 0.07. Both wrap, so the carpet still tiles.
  const float fibre = Noise(u, v, 64, 64, seed) - 0.5f;
  const float pile = Fbm(u, v, 4, 4, seed + 5u) - 0.5f;
  return Shade(c, fibre * 0.12f + pile * 0.14f);
}

// Flagstones in courses of four a repeat, two or three stones a course, in mortar.
RgbaColour StonePixel(int x, int y, const RgbaColour& room, const DressingPalette& p, std::uint32_t seed) {
  const int n = BoardDressing::kTextureSize, course = n / 4;
  const int row = y / course;
  // The remainder of 2 is 0 or 1, which gives the two or three stones. The row is hashed, so all
  // pixels of a course agree on the count.
  const int stones = 2 + static_cast<int>(Hash(static_cast<std::uint32_t>(row), 3, seed) % 2);
  const int offset = static_cast<int>(Unit(static_cast<std::uint32_t>(row), 5, seed) * n);
  // Shifts the course sideways so that joints do not line up from row to row. Adding n first keeps
  // the value from going negative: x = 0 with an offset of 100 gives n - 100.
  const int along = (x + n - offset) % n;
  const int width = n / stones, stone = along / width;
  const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
  const RgbaColour base = Mix(Mix(p.grey, p.ground, 0.35f), room, 0.25f);
  // Hashed by row and stone, so one flagstone has one shade, within 0.1 either way; the slower
  // noise in the next step runs across the joints.
  const float shade = (Unit(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(stone), seed) - 0.5f) * 0.2f;
  RgbaColour c = Shade(base, shade + (Fbm(u, v, 4, 4, seed + 11u) - 0.5f) * 0.3f);
  // About three pixels in a hundred become darker specks.
  if (Unit(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed + 29u) > 0.97f) c = Shade(c, -0.15f);
  const int inCourse = y % course, inStone = along % width;
  // Mortar takes the first two rows of a course and the first two columns of a stone and returns
  // at once, so no speck or shading reaches it. The third row or column is the stone's lit edge.
  if (inCourse < 2 || inStone < 2) return Mix(p.ink, p.grey, 0.3f);
  if (inCourse == 2 || inStone == 2) c = Shade(c, 0.1f);
  return c;
}

// [SECTION] Mesh parts

void Box(MeshBuilder& b, const Vector3& centre, const Vector3& size, float radius = 0.0f) {
  Engine::Primitives::AppendBox(b, centre, size, radius, radius > 0 ? 2 : 1);
}

// A box turned about an axis through its centre.
void TurnedBox(MeshBuilder& b, const Vector3& centre, const Vector3& size, float degrees, const Vector3& axis) {
  // The vertex count before drawing marks where this part begins, so the transform leaves alone
  // what the builder already holds. Revolve, Slab and ChairAt work the same way.
  const auto first = static_cast<std::uint32_t>(b.vertexCount());
  // Drawn about the origin so that the turn goes through its own centre. glm appends on the right,
  // so the rotation applies first and the move second; the other order would swing the box round
  // the origin.
  Box(b, Vector3(0.0f), size);
  Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), centre);
  m = glm::rotate(m, degrees * kPi / 180.0f, axis);
  b.Transform(m, first);
}

// Profile points are (radius, height) pairs turned about the y axis, then put in position by
// place. A profile that ends on its first point makes a closed ring, such as a barrel's hoop. With
// smooth at 0 the corners stay as listed.
void Revolve(MeshBuilder& b, const std::vector<Vector2>& profile, const Engine::Matrix4x4& place, int segments = 20,
             int smooth = 0) {
  Engine::LatheOptions options;
  options.segments = segments;
  const auto first = static_cast<std::uint32_t>(b.vertexCount());
  Engine::Lathe::Revolve(b, smooth > 0 ? Engine::Lathe::SmoothProfile(profile, smooth) : profile, options);
  b.Transform(place, first);
}
Engine::Matrix4x4 At(const Vector3& p) { return glm::translate(Engine::Matrix4x4(1.0f), p); }

// A prism: a convex outline in the (z, y) plane pushed along x over length.
void Extrude(MeshBuilder& b, const std::vector<Vector2>& outline, float length, const Vector3& offset) {
  const float half = length * 0.5f;
  // The average of the corners lies inside a convex outline, which both the end fans and the
  // outward test below depend on. An outline without points would divide by zero.
  Vector2 middle(0.0f);
  for (const Vector2& p : outline) middle += p;
  middle /= static_cast<float>(outline.size());
  // The two flat ends, at x = -half and x = +half. They get vertices of their own, because sharing
  // them with the sides would mix the normals and round off the edges.
  for (int side = -1; side <= 1; side += 2) {
    const Vector3 normal(static_cast<float>(side), 0, 0);
    // An outline's x is the model's z, hence the swapped order here and in the vertices that
    // follow.
    const std::uint32_t centre = b.AddVertex(offset + Vector3(half * side, middle.y, middle.x), normal, Vector2(0.5f));
    std::vector<std::uint32_t> ring;
    for (const Vector2& p : outline)
      ring.push_back(b.AddVertex(offset + Vector3(half * side, p.y, p.x), normal, Vector2(p.x, p.y)));
    for (std::size_t i = 0; i < ring.size(); ++i)
      b.AddTriangleFacing(centre, ring[i], ring[(i + 1) % ring.size()], normal);
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], c = outline[(i + 1) % outline.size()];
    const Vector2 edge = c - a;
    // At right angles to the edge within the (z, y) plane; which of the two directions it takes
    // depends on the order of the points.
    Vector3 normal(0, -edge.x, edge.y);
    const Vector2 mid = (a + c) * 0.5f - middle;
    // Flips the normal if it points towards the middle, so an outline may run either way round.
    // The pew seat's lower edge gives (0, -0.28, 0), and its midpoint lies 0.02 below the middle;
    // the product is positive, so the normal stays pointing down.
    if (normal.z * mid.x + normal.y * mid.y < 0) normal = -normal;
    // Two equal points in a row would leave a zero vector here, which cannot be normalised.
    normal = glm::normalize(normal);
    const std::uint32_t v0 = b.AddVertex(offset + Vector3(-half, a.y, a.x), normal, Vector2(0, 0));
    const std::uint32_t v1 = b.AddVertex(offset + Vector3(half, a.y, a.x), normal, Vector2(1, 0));
    const std::uint32_t v2 = b.AddVertex(offset + Vector3(half, c.y, c.x), normal, Vector2(1, 1));
    const std::uint32_t v3 = b.AddVertex(offset + Vector3(-half, c.y, c.x), normal, Vector2(0, 1));
    b.AddQuadFacing(v0, v1, v2, v3, normal);
  }
}

// [SECTION] Props: submesh 0 the body, 1 the trim (2 a detail).

void Legs(MeshBuilder& b, float x, float z, float height, float thick = 0.045f) {
  // x and z are distances from the middle to the leg centres, not the full spread. Centring at
  // half the height puts the feet on the floor at y = 0.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = -1; sz <= 1; sz += 2) Box(b, Vector3(x * sx, height / 2, z * sz), Vector3(thick, height, thick));
}

// What a part is made of, not its colour: PropsOf turns it into a colour from the palette and the
// room. A new entry needs a case there, or it falls through to grey.
enum class Look { Wood, Brass, Stone, Ivory, Accent, Water, Dark };

// One piece of furniture. The name does double duty: the room kits refer to it, and "Prop_" plus
// the name is the mesh's name in the model. Entries in Kinds fill the fields in this order, and
// the trailing ones may be left out.
struct PropKind {
  const char* name;
  Look body, trim;
  // AddMeshes calls both without a test, so an entry has to supply both; calling an empty
  // std::function throws.
  std::function<void(MeshBuilder&)> body0, trim1;
  bool facesViewer = false;  // its front (-Z) turned to the board's near edge
  // A third part in a colour of its own (a bed's linen, a piano's keys).
  Look detail = Look::Ivory;
  // Whether this is set decides if there is a third submesh in AddMeshes and a third colour in
  // PropsOf. Both test the same field, which keeps the two counts equal.
  std::function<void(MeshBuilder&)> detail2 = nullptr;
};

// A prism standing up: an outline seen from above ((x, z) pairs, convex)
// pushed up from y0 to y1.
void Slab(MeshBuilder& b, const std::vector<Vector2>& outline, float y0, float y1) {
  const auto first = static_cast<std::uint32_t>(b.vertexCount());
  std::vector<Vector2> zy;
  // Prepared for the quarter turn below, which takes y to -x. The piano corner (0.3, -0.26)
  // becomes z = -0.26, y = -0.3, and the turn brings it back to x = 0.3 with z untouched.
  for (const Vector2& p : outline) zy.emplace_back(p.y, -p.x);
  Extrude(b, zy, y1 - y0, Vector3(0.0f));
  // Extrude centres its length on the origin, so the slab is moved to midway between y0 and y1
  // after being stood up.
  Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), Vector3(0, (y0 + y1) / 2, 0));
  m = glm::rotate(m, kPi / 2, Vector3(0, 0, 1));
  b.Transform(m, first);
}

// A simple chair of the room's wood at a point, its back away from facing.
void ChairAt(MeshBuilder& b, const Vector3& at, float facing) {
  // Drawn with its back towards +Z. At facing a the back points along (sin a, cos a) in x and z:
  // 180 turns it to -Z, as the desk's chair needs.
  const auto first = static_cast<std::uint32_t>(b.vertexCount());
  Box(b, Vector3(0, 0.2f, 0), Vector3(0.2f, 0.035f, 0.2f));
  Legs(b, 0.085f, 0.085f, 0.19f, 0.03f);
  Box(b, Vector3(0, 0.33f, 0.09f), Vector3(0.2f, 0.24f, 0.03f));
  Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), at);
  m = glm::rotate(m, facing * kPi / 180.0f, Vector3(0, 1, 0));
  b.Transform(m, first);
}


// Pieces stand on y = 0 around the origin, with the front, where there is one, towards -Z. The
// table is built on the first call and stays unchanged, so pointers into it from KindNamed remain
// valid.
const std::vector<PropKind>& Kinds() {
  static const std::vector<PropKind> kinds = {
      {"Table", Look::Wood, Look::Accent,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.36f, 0), Vector3(0.74f, 0.05f, 0.52f), 0.015f);
         Legs(b, 0.31f, 0.2f, 0.34f);
       },
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.39f, 0), Vector3(0.26f, 0.012f, 0.54f));
         Box(b, Vector3(0.18f, 0.41f, -0.08f), Vector3(0.12f, 0.03f, 0.09f));
       }},
      {"Chair", Look::Wood, Look::Accent,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.22f, 0), Vector3(0.32f, 0.04f, 0.32f));
         Legs(b, 0.13f, 0.13f, 0.2f, 0.04f);
         // The back stands at +Z, which leaves the open side of the seat towards -Z, the side
         // facesViewer treats as the front.
         Box(b, Vector3(0, 0.4f, 0.14f), Vector3(0.32f, 0.32f, 0.04f), 0.01f);
       },
       [](MeshBuilder& b) { Box(b, Vector3(0, 0.255f, -0.01f), Vector3(0.28f, 0.03f, 0.28f), 0.01f); }, true},
      {"Bookcase", Look::Wood, Look::Accent,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.28f, 0.11f), Vector3(0.8f, 0.56f, 0.03f));
         for (int s = -1; s <= 1; s += 2) Box(b, Vector3(0.39f * s, 0.28f, 0), Vector3(0.03f, 0.56f, 0.25f));
         // The lower three boards are 0.18 apart, the same step the books below use, and the
         // bottom one's upper face is at 0.03 where the first row stands. Change the spacing in
         // both places.
         for (float y : {0.015f, 0.195f, 0.375f, 0.55f}) Box(b, Vector3(0, y, 0), Vector3(0.8f, 0.03f, 0.25f));
       },
       [](MeshBuilder& b) {
         for (int shelf = 0; shelf < 3; ++shelf) {
           float x = -0.35f;
           for (int book = 0; x < 0.33f; ++book) {
             // Widths of 0.04, 0.06 or 0.08 from a hash with a fixed seed, so the row looks uneven
             // yet comes out the same in every build.
             const float w = 0.04f + 0.02f * static_cast<float>(Hash(shelf, book, 3) % 3);
             const float h = 0.11f + 0.05f * Unit(shelf, book, 5);
             // Drawn 0.006 narrower than the step along the shelf, so a thin gap shows between the
             // spines.
             Box(b, Vector3(x + w / 2, 0.03f + 0.18f * shelf + h / 2, 0.0f), Vector3(w - 0.006f, h, 0.18f));
             x += w;
           }
         }
       },
       true},
      {"Barrel", Look::Wood, Look::Brass,
       [](MeshBuilder& b) {
         Revolve(b, {{0, 0}, {0.18f, 0}, {0.22f, 0.22f}, {0.18f, 0.44f}, {0, 0.44f}}, At(Vector3(0.0f)), 20, 3);
       },
       [](MeshBuilder& b) {
         for (float y : {0.07f, 0.37f}) {
           // Follows the bulge of the staves: 0.18 at the ends, 0.22 at half height. Both hoops
           // lie 0.07 from an end, so both get a radius of about 0.199.
           const float r = 0.18f + 0.04f * std::sin(kPi * y / 0.44f);
           Revolve(b,
                   {{r - 0.005f, y - 0.02f},
                    {r + 0.012f, y - 0.02f},
                    {r + 0.012f, y + 0.02f},
                    {r - 0.005f, y + 0.02f},
                    {r - 0.005f, y - 0.02f}},
                   At(Vector3(0.0f)), 20);
         }
       }},
      {"Crate", Look::Wood, Look::Dark,
       [](MeshBuilder& b) { Box(b, Vector3(0, 0.2f, 0), Vector3(0.46f, 0.4f, 0.46f)); },
       [](MeshBuilder& b) {
         for (float y : {0.03f, 0.37f}) Box(b, Vector3(0, y, 0), Vector3(0.48f, 0.05f, 0.48f));
         // The posts' outer faces are at 0.215 + 0.025 = 0.24, level with the 0.48 wide battens
         // and 0.01 proud of the crate's sides.
         for (int sx = -1; sx <= 1; sx += 2)
           for (int sz = -1; sz <= 1; sz += 2)
             Box(b, Vector3(0.215f * sx, 0.2f, 0.215f * sz), Vector3(0.05f, 0.4f, 0.05f));
       }},
      {"Lamp", Look::Brass, Look::Ivory,
       [](MeshBuilder& b) {
         Revolve(b, {{0, 0}, {0.14f, 0}, {0.13f, 0.03f}, {0.04f, 0.07f}, {0.03f, 0.42f}, {0, 0.42f}},
                 At(Vector3(0.0f)));
       },
       [](MeshBuilder& b) {
         Revolve(b, {{0.07f, 0.36f}, {0.18f, 0.36f}, {0.1f, 0.58f}, {0, 0.58f}}, At(Vector3(0.0f)));
       }},
      {"Urn", Look::Stone, Look::Accent,
       [](MeshBuilder& b) {
         Revolve(b, {{0, 0}, {0.12f, 0}, {0.1f, 0.05f}, {0.2f, 0.2f}, {0.15f, 0.36f}, {0.09f, 0.42f}, {0, 0.42f}},
                 At(Vector3(0.0f)), 24, 3);
       },
       [](MeshBuilder& b) {
         Revolve(b, {{0.08f, 0.41f}, {0.14f, 0.41f}, {0.14f, 0.45f}, {0.08f, 0.45f}, {0.08f, 0.41f}}, At(Vector3(0.0f)),
                 24);
         Revolve(b, {{0, 0.42f}, {0.09f, 0.42f}, {0.12f, 0.5f}, {0, 0.52f}}, At(Vector3(0.0f)), 12);  // a fern
       }},
      {"Globe", Look::Wood, Look::Water,
       [](MeshBuilder& b) {
         Revolve(b, {{0, 0}, {0.16f, 0}, {0.15f, 0.04f}, {0.03f, 0.07f}, {0.025f, 0.26f}, {0, 0.26f}},
                 At(Vector3(0.0f)));
         // A flat ring round the equator, centred at the sphere's height of 0.43. Its inner radius
         // of 0.19 clears the sphere's 0.17.
         Revolve(b, {{0.19f, 0.42f}, {0.205f, 0.42f}, {0.205f, 0.44f}, {0.19f, 0.44f}, {0.19f, 0.42f}},
                 At(Vector3(0.0f)));
       },
       [](MeshBuilder& b) {
         std::vector<Vector2> sphere;
         // Half a circle from the lowest point to the highest in thirteen points. The lowest is at
         // 0.43 - 0.17 = 0.26, exactly the top of the stand.
         for (int i = 0; i <= 12; ++i) {
           const float a = kPi * (static_cast<float>(i) / 12.0f - 0.5f);
           sphere.emplace_back(0.17f * std::cos(a), 0.43f + 0.17f * std::sin(a));
         }
         // The cosine of a rounded quarter turn is not quite zero, so both poles are set onto the
         // axis by hand; otherwise a pinhole would remain.
         sphere.front().x = sphere.back().x = 0.0f;
         Revolve(b, sphere, At(Vector3(0.0f)), 24);
       }},
      {"Telescope", Look::Wood, Look::Brass,
       [](MeshBuilder& b) {
         for (int leg = 0; leg < 3; ++leg) {
           const float a = 2 * kPi * static_cast<float>(leg) / 3.0f;
           const Vector3 foot(0.15f * std::cos(a), 0.0f, 0.15f * std::sin(a));
           // The axis lies flat and square to the leg's direction, so the leg tilts straight
           // inwards. Half of 0.4 times sin 21 is 0.072: the foot lands about 0.147 out and the
           // top within 0.004 of the centre, just under the tube's pivot.
           TurnedBox(b, foot * 0.5f + Vector3(0, 0.19f, 0), Vector3(0.03f, 0.4f, 0.03f), -21.0f,
                     glm::normalize(Vector3(std::sin(a), 0, -std::cos(a))));
         }
       },
       [](MeshBuilder& b) {
         Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), Vector3(0, 0.38f, 0));
         // Tips the upright profile towards +Z, which leaves the wide end pointing about 32
         // degrees above the horizontal.
         m = glm::rotate(m, 58.0f * kPi / 180.0f, Vector3(1, 0, 0));
         Revolve(b, {{0, -0.26f}, {0.04f, -0.26f}, {0.05f, 0.0f}, {0.065f, 0.24f}, {0.065f, 0.28f}, {0, 0.28f}}, m, 16);
       }},
      {"Clock", Look::Wood, Look::Ivory,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.03f, 0), Vector3(0.4f, 0.06f, 0.26f));
         Box(b, Vector3(0, 0.3f, 0), Vector3(0.32f, 0.5f, 0.2f), 0.02f);
         Box(b, Vector3(0, 0.575f, 0), Vector3(0.36f, 0.05f, 0.24f), 0.01f);
       },
       [](MeshBuilder& b) {
         Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), Vector3(0, 0.45f, -0.1f));
         // Turns the flat disc's upward axis to -Z. It starts at the case's front face, z = -0.1,
         // and stands 0.015 out from it.
         m = glm::rotate(m, -90.0f * kPi / 180.0f, Vector3(1, 0, 0));
         Revolve(b, {{0, 0}, {0.11f, 0}, {0.11f, 0.015f}, {0, 0.015f}}, m, 24);
         Box(b, Vector3(0, 0.2f, -0.102f), Vector3(0.05f, 0.18f, 0.01f));
       },
       true},
      {"Pew", Look::Wood, Look::Accent,
       [](MeshBuilder& b) {
         Extrude(b, {{-0.14f, 0.2f}, {0.14f, 0.2f}, {0.14f, 0.24f}, {-0.16f, 0.24f}}, 0.84f, Vector3(0.0f));
         Extrude(b, {{0.1f, 0.24f}, {0.15f, 0.24f}, {0.19f, 0.54f}, {0.14f, 0.54f}}, 0.84f, Vector3(0.0f));
         for (int s = -1; s <= 1; s += 2)
           Extrude(b, {{-0.15f, 0.0f}, {0.16f, 0.0f}, {0.16f, 0.26f}, {-0.15f, 0.22f}}, 0.04f, Vector3(0.4f * s, 0, 0));
       },
       [](MeshBuilder& b) { Box(b, Vector3(0, 0.25f, -0.01f), Vector3(0.76f, 0.02f, 0.24f), 0.008f); }, true},
      {"Bench", Look::Wood, Look::Dark,
       [](MeshBuilder& b) {
         Extrude(b, {{-0.15f, 0.24f}, {0.15f, 0.24f}, {0.13f, 0.28f}, {-0.13f, 0.28f}}, 0.8f, Vector3(0.0f));
       },
       [](MeshBuilder& b) {
         for (int s = -1; s <= 1; s += 2)
           Extrude(b, {{-0.12f, 0.0f}, {0.12f, 0.0f}, {0.05f, 0.24f}, {-0.05f, 0.24f}}, 0.05f,
                   Vector3(0.32f * s, 0, 0));
       }},
      {"Easel", Look::Wood, Look::Ivory,
       [](MeshBuilder& b) {
         for (int s = -1; s <= 1; s += 2)
           TurnedBox(b, Vector3(0.12f * s, 0.28f, 0.02f), Vector3(0.03f, 0.58f, 0.03f), 8.0f * s, Vector3(0, 0, 1));
         TurnedBox(b, Vector3(0, 0.26f, 0.13f), Vector3(0.03f, 0.54f, 0.03f), -22.0f, Vector3(1, 0, 0));
         Box(b, Vector3(0, 0.22f, -0.01f), Vector3(0.36f, 0.03f, 0.05f));
       },
       [](MeshBuilder& b) {
         TurnedBox(b, Vector3(0, 0.39f, -0.03f), Vector3(0.4f, 0.3f, 0.02f), 10.0f, Vector3(1, 0, 0));
       },
       true},
      {"Bath", Look::Ivory, Look::Water,
       [](MeshBuilder& b) {
         // A solid rounded block whose top is at 0.30, not a hollow tub. The water is a thin slab
         // from 0.29 to 0.31, so it shows just above that top.
         Box(b, Vector3(0, 0.17f, 0), Vector3(0.8f, 0.26f, 0.46f), 0.1f);
         for (int sx = -1; sx <= 1; sx += 2)
           for (int sz = -1; sz <= 1; sz += 2)
             Box(b, Vector3(0.3f * sx, 0.025f, 0.15f * sz), Vector3(0.06f, 0.05f, 0.06f));
       },
       [](MeshBuilder& b) { Box(b, Vector3(0, 0.3f, 0), Vector3(0.66f, 0.02f, 0.32f), 0.01f); }},
      {"Boat", Look::Wood, Look::Dark,
       [](MeshBuilder& b) {
         const auto first = static_cast<std::uint32_t>(b.vertexCount());
         Revolve(b, {{0, 0}, {0.1f, 0.01f}, {0.17f, 0.07f}, {0.2f, 0.17f}, {0.21f, 0.22f}}, At(Vector3(0.0f)), 24, 3);
         // Stretches the round bowl into a hull: the rim radius of 0.21 becomes 0.42 along x and
         // about 0.2 along z.
         b.Transform(glm::scale(Engine::Matrix4x4(1.0f), Vector3(2.0f, 1.0f, 0.95f)), first);
       },
       [](MeshBuilder& b) {
         for (float x : {-0.18f, 0.16f}) Box(b, Vector3(x, 0.2f, 0), Vector3(0.07f, 0.025f, 0.38f));
         TurnedBox(b, Vector3(0.02f, 0.24f, 0.05f), Vector3(0.72f, 0.02f, 0.03f), 8.0f, Vector3(0, 1, 0));
       }},
      {"Bell", Look::Wood, Look::Brass,
       [](MeshBuilder& b) {
         for (int s = -1; s <= 1; s += 2) Box(b, Vector3(0.3f * s, 0.29f, 0), Vector3(0.06f, 0.58f, 0.08f));
         Box(b, Vector3(0, 0.58f, 0), Vector3(0.7f, 0.06f, 0.1f));
         Box(b, Vector3(0, 0.02f, 0), Vector3(0.7f, 0.04f, 0.24f));
       },
       [](MeshBuilder& b) {
         Revolve(
             b, {{0, 0.55f}, {0.07f, 0.54f}, {0.09f, 0.44f}, {0.12f, 0.32f}, {0.2f, 0.24f}, {0.19f, 0.22f}, {0, 0.24f}},
             At(Vector3(0.0f)), 24, 2);
       }},
      {"Millstone", Look::Stone, Look::Wood,
       [](MeshBuilder& b) {
         // The lower stone ends at 0.1 and the upper begins at 0.11, which leaves a visible gap.
         // The hole of radius 0.06 in both gives room to the 0.05 shaft of the trim.
         Revolve(b, {{0.06f, 0}, {0.34f, 0}, {0.35f, 0.1f}, {0.06f, 0.1f}, {0.06f, 0}}, At(Vector3(0.0f)), 28);
         Revolve(b, {{0.06f, 0.11f}, {0.3f, 0.11f}, {0.31f, 0.2f}, {0.06f, 0.2f}, {0.06f, 0.11f}}, At(Vector3(0.0f)),
                 28);
       },
       [](MeshBuilder& b) {
         Revolve(b, {{0, 0}, {0.05f, 0}, {0.05f, 0.34f}, {0, 0.34f}}, At(Vector3(0.0f)), 12);
         Box(b, Vector3(0.16f, 0.3f, 0), Vector3(0.3f, 0.04f, 0.04f));
       }},
      {"Cage", Look::Brass, Look::Accent,
       [](MeshBuilder& b) {
         Revolve(b, {{0, 0}, {0.22f, 0}, {0.22f, 0.05f}, {0, 0.05f}}, At(Vector3(0.0f)), 24);
         Revolve(b, {{0.2f, 0.42f}, {0.21f, 0.46f}, {0.15f, 0.54f}, {0.04f, 0.58f}, {0, 0.6f}}, At(Vector3(0.0f)), 24,
                 2);
         for (int bar = 0; bar < 12; ++bar) {
           const float a = 2 * kPi * static_cast<float>(bar) / 12.0f;
           // The bars run from 0.05, the top of the base, to 0.43, just inside the lower edge of
           // the dome at 0.42.
           Box(b, Vector3(0.2f * std::cos(a), 0.24f, 0.2f * std::sin(a)), Vector3(0.015f, 0.38f, 0.015f));
         }
       },
       [](MeshBuilder& b) {  // a songbird on its perch
         Box(b, Vector3(0, 0.22f, 0), Vector3(0.3f, 0.015f, 0.015f));
         Revolve(b, {{0, 0.22f}, {0.05f, 0.25f}, {0.045f, 0.3f}, {0.03f, 0.34f}, {0, 0.35f}}, At(Vector3(0.0f)), 12, 2);
       }},
      // A grand piano: the black case with its curved tail, three legs, the
      // lid propped open and the keyboard along the front.
      {"Piano", Look::Dark, Look::Dark,
       [](MeshBuilder& b) {
         // Seen from above, with the keyboard side at -Z. The corners have to stay convex, since
         // Slab hands them to Extrude.
         const std::vector<Vector2> outline = {{-0.3f, -0.26f}, {0.3f, -0.26f}, {0.3f, -0.05f}, {0.24f, 0.2f},
                                               {0.12f, 0.34f}, {-0.04f, 0.4f}, {-0.3f, 0.4f}};
         Slab(b, outline, 0.26f, 0.4f);
         for (const Vector3& leg : {Vector3(-0.26f, 0, -0.2f), Vector3(0.26f, 0, -0.2f), Vector3(-0.2f, 0, 0.34f)})
           Box(b, leg + Vector3(0, 0.13f, 0), Vector3(0.05f, 0.26f, 0.05f));
         Box(b, Vector3(0, 0.29f, -0.3f), Vector3(0.6f, 0.07f, 0.1f));  // the key bed
         Box(b, Vector3(0, 0.06f, 0.0f), Vector3(0.12f, 0.02f, 0.12f));  // the pedals' lyre
       },
       [](MeshBuilder& b) {
         // The lid, hinged on the left and propped up on its stick.
         const auto first = static_cast<std::uint32_t>(b.vertexCount());
         // The hinge edge is drawn at x = 0 so that the turn below pivots on it; the move then
         // takes it to the left side of the case. The free edge rises by 0.56 * sin 18, about
         // 0.17.
         Slab(b, {{0.0f, -0.2f}, {0.56f, -0.2f}, {0.56f, 0.0f}, {0.48f, 0.24f}, {0.36f, 0.36f}, {0.0f, 0.36f}}, 0.0f,
              0.015f);
         Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), Vector3(-0.28f, 0.41f, 0.02f));
         m = glm::rotate(m, 18.0f * kPi / 180.0f, Vector3(0, 0, 1));
         b.Transform(m, first);
         Box(b, Vector3(0.12f, 0.47f, 0.08f), Vector3(0.015f, 0.12f, 0.015f));
         // Leaves out places 2 and 6 of every seven: 0 and 1, then 3, 4 and 5, then 7 and 8
         // remain.
         for (int k = 0; k < 9; ++k)  // the black keys in their twos and threes
           if (k % 7 != 2 && k % 7 != 6) Box(b, Vector3(-0.26f + 0.064f * k, 0.345f, -0.315f), Vector3(0.025f, 0.02f, 0.05f));
       },
       true, Look::Ivory,
       [](MeshBuilder& b) { Box(b, Vector3(0, 0.33f, -0.32f), Vector3(0.58f, 0.015f, 0.08f)); }},
      // A bed: a wooden frame with its head- and footboard, the blanket in
      // the room's colour turned down over a white sheet, and the pillow.
      {"Bed", Look::Wood, Look::Accent,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.14f, 0), Vector3(0.5f, 0.08f, 0.8f));
         Box(b, Vector3(0, 0.25f, 0.41f), Vector3(0.54f, 0.42f, 0.04f), 0.015f);
         Box(b, Vector3(0, 0.17f, -0.41f), Vector3(0.54f, 0.26f, 0.04f), 0.015f);
         Legs(b, 0.24f, 0.39f, 0.1f, 0.05f);
       },
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.23f, -0.1f), Vector3(0.52f, 0.07f, 0.58f), 0.02f);
         Box(b, Vector3(0, 0.2f, -0.1f), Vector3(0.54f, 0.08f, 0.56f));
       },
       false, Look::Ivory,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.21f, 0.05f), Vector3(0.48f, 0.06f, 0.7f));     // the mattress's sheet
         Box(b, Vector3(0, 0.27f, 0.2f), Vector3(0.52f, 0.02f, 0.08f));     // turned down over the blanket
         Box(b, Vector3(0, 0.29f, 0.32f), Vector3(0.36f, 0.07f, 0.13f), 0.03f);  // the pillow
       }},
      // A writing desk: drawers either side under a leather top, papers, an
      // inkwell and its pen, and the chair drawn up.
      {"Desk", Look::Wood, Look::Accent,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.36f, 0), Vector3(0.72f, 0.04f, 0.42f), 0.01f);
         for (int s = -1; s <= 1; s += 2) Box(b, Vector3(0.25f * s, 0.17f, 0), Vector3(0.2f, 0.34f, 0.38f));
         ChairAt(b, Vector3(0.0f, 0.0f, -0.34f), 180.0f);
       },
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.383f, 0.02f), Vector3(0.6f, 0.008f, 0.32f));
         for (int s = -1; s <= 1; s += 2)
           for (float y : {0.1f, 0.22f}) Box(b, Vector3(0.25f * s, y, -0.192f), Vector3(0.12f, 0.02f, 0.01f));
       },
       true, Look::Ivory,
       [](MeshBuilder& b) {
         // The two sheets differ by 0.004 in height as well as in angle, so where they overlap
         // their faces do not share a plane and flicker.
         TurnedBox(b, Vector3(-0.08f, 0.392f, 0.0f), Vector3(0.2f, 0.006f, 0.26f), 12.0f, Vector3(0, 1, 0));
         TurnedBox(b, Vector3(0.05f, 0.396f, 0.04f), Vector3(0.2f, 0.006f, 0.26f), -8.0f, Vector3(0, 1, 0));
         Revolve(b, {{0, 0}, {0.035f, 0}, {0.035f, 0.04f}, {0.015f, 0.05f}, {0, 0.05f}}, At(Vector3(0.22f, 0.39f, 0.1f)),
                 12);
         TurnedBox(b, Vector3(0.22f, 0.47f, 0.1f), Vector3(0.006f, 0.14f, 0.02f), 20.0f, Vector3(0, 0, 1));
       }},
      // A map table: a round top with the chart spread on it, weighted by
      // an inkwell, and chairs round it.
      {"MapTable", Look::Wood, Look::Ivory,
       [](MeshBuilder& b) {
         // Foot, column and round top come from a single profile; the top's surface ends at 0.38,
         // which is where the chart lies.
         Revolve(b, {{0, 0}, {0.16f, 0}, {0.14f, 0.04f}, {0.04f, 0.08f}, {0.035f, 0.34f}, {0.33f, 0.34f},
                     {0.34f, 0.38f}, {0, 0.38f}},
                 At(Vector3(0.0f)), 28);
         // The same angle places a chair on the circle and turns it. Since its back points along
         // (sin a, cos a), the backs end up outwards and the seats face the table.
         for (float a : {45.0f, 135.0f, 225.0f, 315.0f})
           ChairAt(b, Vector3(0.44f * std::sin(a * kPi / 180), 0, 0.44f * std::cos(a * kPi / 180)), a);
       },
       [](MeshBuilder& b) { TurnedBox(b, Vector3(0, 0.385f, 0), Vector3(0.42f, 0.01f, 0.3f), 14.0f, Vector3(0, 1, 0)); },
       false, Look::Accent,
       [](MeshBuilder& b) {
         // The chart's routes and its compass rose, in the room's colour.
         TurnedBox(b, Vector3(0.02f, 0.392f, 0.02f), Vector3(0.3f, 0.006f, 0.012f), 40.0f, Vector3(0, 1, 0));
         TurnedBox(b, Vector3(-0.04f, 0.392f, -0.03f), Vector3(0.2f, 0.006f, 0.012f), -30.0f, Vector3(0, 1, 0));
         Revolve(b, {{0, 0.39f}, {0.04f, 0.39f}, {0.04f, 0.396f}, {0, 0.396f}}, At(Vector3(0.12f, 0, -0.06f)), 12);
       }},
      // A rack of wine: a wooden frame of pigeonholes, a dark bottle's end in each.
      {"WineRack", Look::Wood, Look::Dark,
       [](MeshBuilder& b) {
         Box(b, Vector3(0, 0.3f, 0.1f), Vector3(0.76f, 0.6f, 0.03f));
         // Five uprights 0.18 apart and four boards 0.19 apart enclose four by three pigeonholes.
         for (int i = 0; i <= 4; ++i) Box(b, Vector3(-0.36f + 0.18f * i, 0.3f, 0), Vector3(0.03f, 0.6f, 0.22f));
         for (int j = 0; j <= 3; ++j) Box(b, Vector3(0, 0.015f + 0.19f * j, 0), Vector3(0.76f, 0.03f, 0.22f));
       },
       [](MeshBuilder& b) {
         for (int i = 0; i < 4; ++i)
           for (int j = 0; j < 3; ++j)
             for (int k = 0; k < 2; ++k) {
               Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f),
                                                    Vector3(-0.31f + 0.18f * i + 0.08f * k, 0.1f + 0.19f * j, 0.1f));
               m = glm::rotate(m, kPi / 2, Vector3(1, 0, 0));
               Revolve(b, {{0, 0}, {0.032f, 0}, {0.032f, 0.14f}, {0.012f, 0.2f}, {0.01f, 0.24f}, {0, 0.24f}}, m, 8);
             }
       },
       true, Look::Brass,
       [](MeshBuilder& b) {
         for (int i = 0; i < 4; ++i)
           for (int j = 0; j < 3; ++j)
             for (int k = 0; k < 2; ++k)
               Box(b, Vector3(-0.31f + 0.18f * i + 0.08f * k, 0.1f + 0.19f * j, -0.142f), Vector3(0.018f, 0.018f, 0.01f));
       }},
      // A salt pan: a shallow wooden tray of brine with the salt raked into heaps.
      {"SaltPan", Look::Wood, Look::Stone,
       [](MeshBuilder& b) {
         for (int s = -1; s <= 1; s += 2) {
           Box(b, Vector3(0.38f * s, 0.06f, 0), Vector3(0.05f, 0.12f, 0.8f));
           Box(b, Vector3(0, 0.06f, 0.38f * s), Vector3(0.8f, 0.12f, 0.05f));
         }
         TurnedBox(b, Vector3(0.3f, 0.15f, 0.2f), Vector3(0.5f, 0.02f, 0.02f), 30.0f, Vector3(0, 1, 0));  // the rake's shaft
       },
       [](MeshBuilder& b) { Box(b, Vector3(0, 0.05f, 0), Vector3(0.72f, 0.02f, 0.72f)); }, false, Look::Ivory,
       [](MeshBuilder& b) {
         for (const Vector3& at : {Vector3(-0.18f, 0, -0.16f), Vector3(0.16f, 0, -0.18f), Vector3(-0.14f, 0, 0.16f)})
           Revolve(b, {{0, 0.05f}, {0.14f, 0.05f}, {0.09f, 0.12f}, {0.03f, 0.18f}, {0, 0.19f}}, At(at), 14, 2);
       }},
      // A smoking rack: a frame of poles hung with rows of fish.
      {"FishRack", Look::Wood, Look::Stone,
       [](MeshBuilder& b) {
         for (int s = -1; s <= 1; s += 2)
           for (int t = -1; t <= 1; t += 2)
             TurnedBox(b, Vector3(0.36f * s, 0.29f, 0.07f * t), Vector3(0.035f, 0.6f, 0.035f), 10.0f * t,
                       Vector3(1, 0, 0));
         for (float z : {-0.1f, 0.1f}) Box(b, Vector3(0, 0.52f, z), Vector3(0.8f, 0.03f, 0.03f));
       },
       [](MeshBuilder& b) {
         for (float z : {-0.1f, 0.1f})
           for (int f = 0; f < 5; ++f) {
             const float x = -0.28f + 0.14f * f;
             const auto first = static_cast<std::uint32_t>(b.vertexCount());
             Revolve(b, {{0, 0}, {0.02f, 0.03f}, {0.04f, 0.12f}, {0.03f, 0.2f}, {0.005f, 0.23f}, {0.03f, 0.27f}, {0, 0.27f}},
                     At(Vector3(0.0f)), 8);
             // Read from the last step to the first: the fish is flattened to 0.45 of its
             // thickness, turned upside down, then moved to its pole, so it hangs from 0.5 down to
             // 0.23.
             Engine::Matrix4x4 m = glm::translate(Engine::Matrix4x4(1.0f), Vector3(x, 0.5f, z));
             m = glm::rotate(m, kPi, Vector3(0, 0, 1));
             m = glm::scale(m, Vector3(1.0f, 1.0f, 0.45f));
             b.Transform(m, first);
           }
       },
       true},
  };
  return kinds;
}

// Exact match, capitals included. Returns null for an unknown name, and PropsOf then leaves that
// piece out.
const PropKind* KindNamed(const std::string& name) {
  for (const PropKind& k : Kinds())
    if (name == k.name) return &k;
  return nullptr;
}

// What a room holds, by the words of its name; the first match wins.
struct RoomKit {
  const char* word;
  FloorKind floor;
  std::vector<const char*> props;
};
// The words are matched anywhere in the lower-cased room name, so they must be lower case here and
// their order matters: a "Clock Hall" is furnished by "clock", which stands before "hall". Short
// words catch longer ones too, as "net" does in "Cabinet". The prop names must be spelled as in
// Kinds.
const std::vector<RoomKit>& Kits() {
  static const std::vector<RoomKit> kits = {
      {"aviary", FloorKind::Tile, {"Cage", "Bench", "Cage", "Urn", "Cage"}},
      {"bath", FloorKind::Tile, {"Bath", "Urn", "Bench", "Lamp", "Urn"}},
      {"boat", FloorKind::Wood, {"Boat", "Barrel", "Crate", "Lamp", "Crate"}},
      {"chapel", FloorKind::Stone, {"Pew", "Pew", "Table", "Lamp", "Pew", "Lamp"}},
      {"clock", FloorKind::Stone, {"Clock", "Crate", "Table", "Chair", "Clock"}},
      {"gallery", FloorKind::Carpet, {"Piano", "Easel", "Bench", "Easel", "Urn"}},
      {"map", FloorKind::Carpet, {"MapTable", "Globe", "Bookcase", "Lamp", "Chair"}},
      {"observatory", FloorKind::Wood, {"Telescope", "Globe", "Desk", "Bookcase", "Lamp"}},
      {"cellar", FloorKind::Stone, {"WineRack", "Barrel", "WineRack", "Table", "Barrel"}},
      {"belfry", FloorKind::Stone, {"Bell", "Crate", "Bench", "Lamp", "Crate"}},
      {"chandlery", FloorKind::Wood, {"Bookcase", "Crate", "Barrel", "Desk", "Lamp"}},
      {"customs", FloorKind::Carpet, {"Desk", "Bookcase", "Clock", "Desk", "Chair"}},
      {"lighthouse", FloorKind::Stone, {"Bed", "Lamp", "Barrel", "Table", "Chair"}},
      {"net", FloorKind::Wood, {"Barrel", "Crate", "Bench", "Table", "Barrel"}},
      {"salt", FloorKind::Tile, {"SaltPan", "Barrel", "SaltPan", "Crate", "SaltPan"}},
      {"smoke", FloorKind::Stone, {"FishRack", "Barrel", "FishRack", "Crate", "Bench"}},
      {"mill", FloorKind::Stone, {"Millstone", "Crate", "Barrel", "Bench", "Crate"}},
      {"library", FloorKind::Carpet, {"Bookcase", "Table", "Chair", "Lamp", "Bookcase"}},
      {"kitchen", FloorKind::Tile, {"Table", "Barrel", "Crate", "Chair", "Urn"}},
      {"hall", FloorKind::Wood, {"Table", "Chair", "Clock", "Lamp", "Urn"}},
  };
  return kits;
}
// Returns a reference to one of the static kits; a name that matches no word, including an empty
// one, gets the parlour. FloorOf and PropsOf both come through here, so floor and furniture belong
// to the same kit.
const RoomKit& KitOf(const std::string& roomName) {
  static const RoomKit parlour{"", FloorKind::Wood, {"Table", "Chair", "Lamp", "Urn", "Chair"}};
  const std::string name = ToLower(roomName);
  for (const RoomKit& kit : Kits())
    if (name.find(kit.word) != std::string::npos) return kit;
  return parlour;
}

// Mesh name to height, written by AddMeshes and read by PropHeight. It lasts for the whole run,
// and adding the meshes again overwrites the same entries.
std::map<std::string, float>& Heights() {
  static std::map<std::string, float> heights;
  return heights;
}

}  // namespace

FloorKind BoardDressing::FloorOf(const std::string& roomName) { return KitOf(roomName).floor; }

const char* BoardDressing::FloorName(FloorKind kind) {
  switch (kind) {
    case FloorKind::Wood:
      return "Wood";
    case FloorKind::Tile:
      return "Tile";
    case FloorKind::Carpet:
      return "Carpet";
    case FloorKind::Stone:
      return "Stone";
  }
  // Reached when the value is not one of the enumerators; wood is the stand-by.
  return "Wood";
}

std::string BoardDressing::PaintFloor(FloorKind kind, const RgbaColour& base, const DressingPalette& palette,
                                      std::uint32_t seed) {
  // The same for all pixels, so it is mixed once before the loop. The other floors take the room's
  // colour as it is and do their own mixing.
  const RgbaColour wood = WoodOf(base, palette);
  return Picture([&](int x, int y) {
    switch (kind) {
      case FloorKind::Wood:
        return WoodPixel(x, y, wood, palette, seed);
      case FloorKind::Tile:
        return TilePixel(x, y, base, palette, seed);
      case FloorKind::Carpet:
        return CarpetPixel(x, y, base, palette, seed);
      case FloorKind::Stone:
        return StonePixel(x, y, base, palette, seed);
    }
    return base;
  });
}

std::string BoardDressing::PaintCorridor(const DressingPalette& palette, std::uint32_t seed) {
  // Takes nothing from a room, just the palette, so corridor squares match wherever they lie.
  const RgbaColour stone = Mix(Mix(palette.ivory, palette.grey, 0.45f), palette.ground, 0.18f);
  const float n = static_cast<float>(kTextureSize);
  return Picture([&](int x, int y) {
    const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
    // Distance to the nearest side, 0 at the rim and 0.5 at the centre. Unlike the room floors,
    // the whole picture is a single slab with one bevel.
    const float edge = std::min(std::min(u, v), std::min(1.0f - u, 1.0f - v));
    RgbaColour c = Shade(stone, (Fbm(u, v, 3, 3, seed) - 0.5f) * 0.28f);
    if (Unit(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed + 3u) > 0.96f) c = Shade(c, -0.1f);
    // The light test covers whole strips, so the top right and bottom left corners, which belong
    // to both a lit and a shaded side, come out light.
    if (edge < 0.07f) c = Shade(c, u < 0.07f || v < 0.07f ? 0.14f : -0.22f);  // lit from the top left
    return c;
  });
}

std::string BoardDressing::PaintThreshold(const DressingPalette& palette, std::uint32_t seed) {
  const RgbaColour stone = Mix(Mix(palette.grey, palette.ivory, 0.35f), palette.ground, 0.2f);
  const RgbaColour worn = Mix(stone, palette.ivory, 0.45f);
  const RgbaColour brass = palette.ochre, accent = palette.accents[seed % palette.accents.size()];
  const RgbaColour mortar = Mix(palette.ink, palette.grey, 0.3f);
  const float n = static_cast<float>(kTextureSize);
  return Picture([&](int x, int y) {
    // Sampled at pixel centres so that cu and cv run evenly to both sides of zero and the pattern
    // is symmetrical.
    const float u = (static_cast<float>(x) + 0.5f) / n, v = (static_cast<float>(y) + 0.5f) / n;
    const float cu = u - 0.5f, cv = v - 0.5f;
    // Taking the larger of the two distances makes the borders square rings, while the sum in the
    // next step makes the inlay a diamond.
    const float edge = 0.5f - std::max(std::fabs(cu), std::fabs(cv));  // 0 at the rim, 0.5 at the heart
    const float diamond = std::fabs(cu) + std::fabs(cv);
    // Worn pale towards the middle, mottled like the corridor's stone.
    const float wear = std::clamp(1.0f - std::sqrt(cu * cu + cv * cv) / 0.42f, 0.0f, 1.0f);
    // At most four fifths worn, at the very centre; the wear fades out at a distance of 0.42.
    RgbaColour c = Mix(stone, worn, wear * 0.8f);
    c = Shade(c, (Fbm(u, v, 4, 4, seed) - 0.5f) * 0.26f);
    if (Unit(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed + 7u) > 0.97f) c = Shade(c, -0.12f);
    // From here the tests go from the rim inwards and return at the first hit: joint, bevel, brass
    // strip. The bevel test relies on the joint having been taken out already.
    if (edge < 0.035f) return mortar;  // the joint to the room's floor
    if (edge < 0.075f) return Shade(c, cu < -0.4f || cv < -0.4f ? 0.16f : -0.2f);  // the sill's bevel, lit from the top left
    if (edge >= 0.11f && edge < 0.135f) {
      // The brass strip, its corners studded.
      const bool corner = std::fabs(std::fabs(cu) - std::fabs(cv)) < 0.03f;
      // Near the diagonals, where the distances to both axes almost agree, the brass is brightened
      // evenly; elsewhere it gets a slight mottling.
      return Shade(brass, corner ? 0.25f : (Noise(u, v, 16, 16, seed + 3u) - 0.5f) * 0.2f);
    }
    // The inlay stays within 0.2 of the centre and the brass begins beyond 0.365, so the two
    // cannot meet.
    if (diamond < 0.2f && diamond >= 0.17f) return Mix(palette.ink, accent, 0.2f);  // the inlay's outline
    if (diamond < 0.17f) {
      // True where both offsets have the same sign, which picks two quarters opposite each other.
      const bool quarter = (cu > 0) == (cv > 0);  // two shades of the accent, a quarter turn apart
      return Shade(Mix(accent, stone, 0.15f), quarter ? 0.1f : -0.12f);
    }
    return c;
  });
}

// In the order of the frame's submeshes: 0 the wood, 1 the brass hinges. The wood is mixed exactly
// as in DoorLeafColours, so change both together or frame and leaf will no longer match.
std::vector<std::string> BoardDressing::DoorColours(const DressingPalette& palette) {
  const RgbaColour wood = Shade(Mix(palette.ochre, palette.ink, 0.45f), -0.1f);
  return {Hex(wood), Hex(palette.ochre)};
}

// In the order of the leaf's submeshes: the leaf, its darker panels, the knob.
std::vector<std::string> BoardDressing::DoorLeafColours(const DressingPalette& palette) {
  const RgbaColour wood = Shade(Mix(palette.ochre, palette.ink, 0.45f), -0.1f);
  return {Hex(wood), Hex(Shade(wood, -0.3f)), Hex(palette.ochre)};
}

Vector3 BoardDressing::DoorHinge() {
  // Half a leaf's thickness plus 0.005 inside the +X jamb, so the open leaf clears the jamb's
  // inner face by 0.005. The depth puts it the same distance in front of the jambs.
  return Vector3(kDoorOpening / 2.0f - kDoorLeafThickness / 2.0f - 0.005f, 0.0f, kDoorFrameDepth / 2.0f + 0.005f);
}

void BoardDressing::AddMeshes(ModelFile& model, const Engine::BoardGrid& grid, float wallHeight, float wallThickness) {
  {
    // The door's frame round the opening and the sill on the floor, with the
    // brass hinges on the hinge jamb (the +X side).
    const float half = kDoorOpening / 2.0f, jamb = 0.05f, depth = kDoorFrameDepth, lintel = 0.05f;
    // Must equal the leafHeight of the leaf block below, because the hinges are set at 0.2 and 0.8
    // of it.
    const float leafHeight = kDoorHeight - 0.03f;
    MeshBuilder b;
    b.SetSubmesh(0);
    // Moved out by half a jamb, so the inner faces stand exactly kDoorOpening apart.
    for (float side : {-1.0f, 1.0f}) Box(b, Vector3(side * (half + jamb / 2), kDoorHeight / 2, 0), Vector3(jamb, kDoorHeight, depth), 0.008f);
    // Rests on top of the jambs and reaches 0.02 past their outer faces on both sides.
    Box(b, Vector3(0, kDoorHeight + lintel / 2, 0), Vector3(kDoorOpening + 2 * jamb + 0.04f, lintel, depth + 0.02f), 0.01f);
    Box(b, Vector3(0, 0.008f, 0), Vector3(kDoorOpening, 0.016f, depth + 0.04f));
    b.SetSubmesh(1);
    for (float h : {0.2f, 0.8f})  // the hinges on the jamb's edge
      Box(b, Vector3(half - 0.002f, leafHeight * h, depth / 2 + 0.006f), Vector3(0.012f, 0.05f, 0.02f));
    model.Add(kDoorMesh, b.Build(kDoorMesh));
  }
  {
    // The leaf about its hinge line (the origin), as it stands open: reaching
    // along +Z from the hinge. Turned -90 degrees about Y it spans the opening.
    const float leafThickness = kDoorLeafThickness, leafLength = kDoorOpening - 0.04f, leafHeight = kDoorHeight - 0.03f;
    MeshBuilder b;
    b.SetSubmesh(0);
    // Raised by 0.01 from the floor. With the 0.03 taken off its height, the top ends 0.02 below
    // the lintel.
    Box(b, Vector3(0, leafHeight / 2 + 0.01f, leafLength / 2), Vector3(leafThickness, leafHeight, leafLength), 0.006f);
    b.SetSubmesh(1);
    // Two sunk panels a face, upper and lower, proud of the leaf by a hair so they show.
    for (float face : {-1.0f, 1.0f})
      for (float panel : {0.3f, 0.72f})
        Box(b, Vector3(face * (leafThickness / 2), leafHeight * panel * 0.96f + 0.01f, leafLength / 2),
            Vector3(0.006f, leafHeight * 0.32f, leafLength * 0.72f));
    b.SetSubmesh(2);
    // The knob's profile grows along +Y from its base. The turn by -90 * face sends that axis to
    // +X or -X, so on both faces the base sits on the wood and the knob points outwards.
    for (float face : {-1.0f, 1.0f})  // the knob at the free edge, both faces
      Revolve(b, {{0.0f, 0.0f}, {0.012f, 0.0f}, {0.01f, 0.012f}, {0.02f, 0.022f}, {0.0f, 0.03f}},
              glm::translate(Engine::Matrix4x4(1.0f),
                             Vector3(face * leafThickness / 2, leafHeight * 0.5f, leafLength - 0.07f)) *
                  glm::rotate(Engine::Matrix4x4(1.0f), -face * kPi / 2, Vector3(0, 0, 1)),
              10);
    model.Add(kDoorLeafMesh, b.Build(kDoorLeafMesh));
  }
  for (const PropKind& kind : Kinds()) {
    MeshBuilder b;
    // Parts go to the submesh set last, so the calls must keep this order: PropsOf lists its
    // colours by the same numbers.
    b.SetSubmesh(0);
    kind.body0(b);
    b.SetSubmesh(1);
    kind.trim1(b);
    if (kind.detail2) {
      b.SetSubmesh(2);
      kind.detail2(b);
    }
    // Drawn at a lesser scale; on the board they spread to fill most of a square.
    b.Transform(glm::scale(Engine::Matrix4x4(1.0f), Vector3(kPropSpread, 1.0f, kPropSpread)));
    // Measured after the spread, which leaves y alone. Starting at 0 means the floor is the lowest
    // possible answer.
    float top = 0.0f;
    for (const Vector3& p : b.positions()) top = std::max(top, p.y);
    // The key is spelled like PropPlacement::mesh, so a placement's mesh name can be passed
    // straight to PropHeight.
    Heights()[std::string("Prop_") + kind.name] = top;
    model.Add(std::string("Prop_") + kind.name, b.Build(std::string("Prop_") + kind.name));
  }
  // A moulding along every wall run, a little wider than the wall.
  MeshBuilder caps;
  const float height = 0.035f, width = wallThickness + 0.05f;
  for (const Engine::BoardWallSegment& s : Engine::BoardWallSegments(grid)) {
    // Board y runs along -Z in the model, hence the sign.
    const Vector3 from(static_cast<float>(s.from.x), 0, -static_cast<float>(s.from.y));
    const Vector3 to(static_cast<float>(s.to.x), 0, -static_cast<float>(s.to.y));
    const bool alongX = s.from.y == s.to.y;
    // An end flagged for extension grows by half the cap's width, which fills the notch at a
    // corner. With a width of 0.15, a run from x = 2 to 5 extended at its start becomes 3.075
    // long.
    const float length = glm::length(to - from) + (s.extendFrom ? width / 2 : 0) + (s.extendTo ? width / 2 : 0);
    Vector3 centre = (from + to) * 0.5f;
    const Vector3 dir = glm::normalize(to - from);
    // Growing at one end shifts the middle by half the added length. In the same example the
    // centre moves from 3.5 to 3.4625, so the cap spans 1.925 to 5 and the other end stays put.
    // Extended at both ends, the shifts cancel out.
    centre += dir * (((s.extendTo ? width / 2 : 0) - (s.extendFrom ? width / 2 : 0)) * 0.5f);
    centre.y = wallHeight + height / 2;
    Box(caps, centre, alongX ? Vector3(length, height, width) : Vector3(width, height, length));
  }
  // A grid without wall runs adds no mesh, so "WallCaps" may be absent from the model.
  if (caps.vertexCount() > 0) model.Add("WallCaps", caps.Build("WallCaps"));
}

// Gives 0 for an unknown name, and for all names until AddMeshes has run.
float BoardDressing::PropHeight(const std::string& mesh) {
  const auto it = Heights().find(mesh);
  return it == Heights().end() ? 0.0f : it->second;
}

// The order of freeSquares decides where the pieces go, as they are taken at even steps along it.
// The palette needs at least one accent. The room's colour reaches the furniture through its wood;
// the accents depend on the room's index instead.
std::vector<PropPlacement> BoardDressing::PropsOf(const std::string& roomName, const std::vector<Vector3>& freeSquares,
                                                  const DressingPalette& palette, const RgbaColour& roomColour,
                                                  std::size_t roomIndex) {
  const RoomKit& kit = KitOf(roomName);
  // A piece for about every third free square, the kit over again in a large room.
  const std::size_t count = std::min(freeSquares.size(), std::max(kit.props.size(), freeSquares.size() / 3));
  // Rooms next to each other in the list get different accents as long as the palette has more
  // than one; water takes the accent after this one.
  const RgbaColour accent = palette.accents[roomIndex % palette.accents.size()];
  auto colour = [&](Look look) {
    switch (look) {
      case Look::Wood:
        return Hex(Shade(Mix(palette.ochre, roomColour, 0.15f), -0.25f));
      case Look::Brass:
        return Hex(palette.ochre);
      case Look::Stone:
        return Hex(Mix(palette.grey, palette.ivory, 0.3f));
      case Look::Ivory:
        return Hex(palette.ivory);
      case Look::Accent:
        return Hex(accent);
      case Look::Water:
        return Hex(palette.accents[(roomIndex + 1) % palette.accents.size()]);
      case Look::Dark:
        return Hex(Mix(palette.ink, palette.ground, 0.5f));
    }
    return Hex(palette.grey);
  };
  std::vector<PropPlacement> out;
  // Seeded by the room's name, so the turns of its furniture do not change when rooms are added or
  // reordered.
  const auto seed = static_cast<std::uint32_t>(NameHash(roomName));
  for (std::size_t i = 0; i < count; ++i) {
    // A count beyond the kit's length starts the kit again: with five props, piece 5 is the first
    // prop once more.
    const PropKind* kind = KindNamed(kit.props[i % kit.props.size()]);
    if (!kind) continue;
    PropPlacement p;
    p.mesh = std::string("Prop_") + kind->name;
    // Spreads the pieces over the list: 24 squares and 8 pieces use 0, 3, 6 and so on to 21. As
    // count is no larger than the number of squares, the index stays in range and no square is
    // used twice. With no free squares count is 0 and the division is not reached.
    p.position = freeSquares[(i * freeSquares.size()) / count];
    // Fronts to the near edge of the board (the cameras' side), others at a quarter turn of their own.
    const float jitter = (Unit(static_cast<std::uint32_t>(i), 1, seed) - 0.5f) * 20.0f;
    // The jitter is up to 10 degrees either way, halved to 5 for pieces with a front. The rest get
    // one of four quarter turns plus the full jitter.
    p.yaw = kind->facesViewer ? jitter * 0.5f
                              : static_cast<float>(90 * (Hash(static_cast<std::uint32_t>(i), 2, seed) % 4)) + jitter;
    // One colour a submesh, in the order AddMeshes builds them: body, trim, then the detail if the
    // kind has one.
    p.colours = {colour(kind->body), colour(kind->trim)};
    if (kind->detail2) p.colours.push_back(colour(kind->detail));
    out.push_back(std::move(p));
  }
  return out;
}

// Writes the first UV set from a copy of the second, which stays as it was, so a later call with
// another size starts afresh instead of adding up. With squares = 4, a coordinate of 8 becomes 2,
// the end of the second repeat. The value must not be zero.
void BoardDressing::TileByWorld(Engine::Mesh& mesh, float squares) {
  std::vector<Vector2> uv = mesh.uv1();
  for (Vector2& t : uv) t /= squares;
  mesh.SetUV0(std::move(uv));
}

}  // namespace Vesko::ContentBuild
