/*
 * Draws a sprite, or a plain rect without one, as a UI mesh and decides whether a point hits its
 * visible pixels. Setters store a value and mark the mesh, and where needed the layout or
 * everything, dirty; OnPopulateMesh later picks a generator by type: simple, sliced, tiled or
 * filled. The generators share the rect, border and UV helpers and emit quads through AddQuad,
 * except radial fills, which build a triangle fan. The alpha hit test goes the other way, from a
 * screen point through the local rect into the sprite's pixels, and uses the same border helpers
 * as the mesh.
 */
#include "engine/ui/core/Image.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/core/VertexHelper.h"

namespace Engine::UI {

namespace {

constexpr float kPi = 3.14159265358979f;
// How many steps of tile cover [from, to), the last one cut short (0 for
// an empty span or a tile that is not positive). Counted in double, as the
// tiling itself steps.
double TileCount(float from, float to, float step) {
  // Written as negated comparisons so that NaN also ends up here and gives 0.
  if (!(step > 0.0f) || !(to > from)) return 0.0;
  // For example, 0 to 250 in steps of 100 is ceil(2.5) = 3 tiles.
  return std::ceil((static_cast<double>(to) - from) / step);
}

// Repeats [from, to) in steps of tile, the last step cut short, calling
// emit(start, end, fraction of a tile).
// Counted, not accumulated: far from the origin a += step can stop moving.
template <class Emit>
void Tile(float from, float to, float step, Emit&& emit) {
  const double count = TileCount(from, to, step);
  for (double i = 0.0; i < count; i += 1.0) {
    // With 0 to 250 in steps of 100 this emits (0, 100, 1), (100, 200, 1) and (200, 250, 0.5).
    // Steps that collapse to nothing when rounded to float are left out by the b > a check.
    const float a = static_cast<float>(from + i * step);
    const float b = std::min(static_cast<float>(from + (i + 1.0) * step), to);
    if (b > a) emit(a, b, (b - a) / step);
  }
}

// Shrinks the side that is too long and shares out the freed space by the pivot: a 2:1 sprite in a
// 100 x 100 rect becomes 50 high, and a pivot of 0.5 moves it up by 25. Both sizes must be above
// zero, which the caller checks.
void PreserveSpriteAspectRatio(Rect& rect, const Vector2& spriteSize, const Vector2& pivot) {
  const float spriteRatio = spriteSize.x / spriteSize.y;
  const float rectRatio = rect.width / rect.height;
  if (spriteRatio > rectRatio) {
    const float oldHeight = rect.height;
    rect.height = rect.width / spriteRatio;
    rect.y += (oldHeight - rect.height) * pivot.y;
  } else {
    const float oldWidth = rect.width;
    rect.width = rect.height * spriteRatio;
    rect.x += (oldWidth - rect.width) * pivot.x;
  }
}

float WrapAngle(float a) {
  const float full = 2.0f * kPi;
  // fmod keeps the sign of its input, so a negative remainder needs a full turn added: -π/2
  // becomes 3π/2.
  a = std::fmod(a, full);
  return a < 0.0f ? a + full : a;
}

// Where a ray from c (inside or on the unit square) leaves the square.
Vector2 RayToSquareEdge(const Vector2& c, float angle) {
  const Vector2 d(std::cos(angle), std::sin(angle));
  // The nearest side in the ray's direction wins. The 1e-7 thresholds matter at right angles: the
  // float cosine of π/2 is about -4e-8 rather than 0, and without them a ray going straight up
  // from the left side would count as leaving at once, with t = 0.
  float t = 1e9f;
  if (d.x > 1e-7f) t = std::min(t, (1.0f - c.x) / d.x);
  if (d.x < -1e-7f) t = std::min(t, (0.0f - c.x) / d.x);
  if (d.y > 1e-7f) t = std::min(t, (1.0f - c.y) / d.y);
  if (d.y < -1e-7f) t = std::min(t, (0.0f - c.y) / d.y);
  if (t > 1e8f) t = 0.0f;
  Vector2 p = c + d * t;
  p.x = std::clamp(p.x, 0.0f, 1.0f);
  p.y = std::clamp(p.y, 0.0f, 1.0f);
  return p;
}

// The part of the unit square seen from centre within the sweep from
// start (radians; negative sweeps run clockwise), as a fan around centre.
std::vector<Vector2> RadialFan(const Vector2& centre, float start, float sweep) {
  // From the middle, starting at π/2 with a sweep of -π, the fan is the centre, (0.5, 1), (1, 1),
  // (1, 0) and (0.5, 0): the right half of the square. The corners between the two edge points are
  // needed, or the outline would cut straight across them.
  std::vector<Vector2> fan{centre, RayToSquareEdge(centre, start)};
  const float span = std::fabs(sweep);
  const Vector2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
  std::vector<std::pair<float, Vector2>> inside;
  for (const Vector2& corner : corners) {
    const Vector2 d = corner - centre;
    // A corner that is itself the centre has no direction, as happens when a fill turns around a
    // corner.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
    const float angle = std::atan2(d.y, d.x);
    // Distance turned from the start in the direction of the sweep, so one comparison and one sort
    // order serve both directions.
    const float along = sweep < 0.0f ? WrapAngle(start - angle) : WrapAngle(angle - start);
    // Corners at either end of the sweep are left out because the edge points already supply them;
    // a repeat would add a triangle without area.
    if (along > 1e-5f && along < span - 1e-5f) inside.emplace_back(along, corner);
  }
  std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [along, corner] : inside) fan.push_back(corner);
  fan.push_back(RayToSquareEdge(centre, start + sweep));
  return fan;
}

Color32 Bilinear(const Texture2D& tex, float x, float y) {
  // Pixel centres lie at halves, so x = 3.0 falls midway between pixels 2 and 3. Floor rather than
  // a plain cast keeps the weights right below zero: x = 0.2 gives pixel -1 and a weight of 0.7
  // for pixel 0.
  x -= 0.5f;
  y -= 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const Color a = tex.GetPixel(x0, y0).ToColor(), b = tex.GetPixel(x0 + 1, y0).ToColor();
  const Color c = tex.GetPixel(x0, y0 + 1).ToColor(), d = tex.GetPixel(x0 + 1, y0 + 1).ToColor();
  const Color bottom = Color::LerpUnclamped(a, b, fx), top = Color::LerpUnclamped(c, d, fx);
  return Color::LerpUnclamped(bottom, top, fy).ToColor32();
}

}  // namespace

// Pixels to texture coordinates as (left, bottom, right, top): a texture rect from 64 to 128 in a
// texture 256 wide gives 0.25 to 0.5. Without a usable texture the full 0 to 1 range avoids a
// division by zero.
Vector4 Image::OuterUV(const Sprite& sprite) {
  const auto& tex = sprite.texture();
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
  const Rect& r = sprite.textureRect();
  return Vector4(r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h);
}

void Image::AddQuad(VertexHelper& vh, const Vector2& posMin, const Vector2& posMax, const Color32& color,
                    const Vector2& uvMin, const Vector2& uvMax) {
  // Read before the vertices are added, since triangle indices count from the start of the whole
  // mesh. Vertices go lower left, upper left, upper right, lower right, and the two triangles
  // share the diagonal.
  const int start = vh.currentVertCount();
  vh.AddVert(Vector3(posMin.x, posMin.y, 0.0f), color, Vector4(uvMin.x, uvMin.y, 0.0f, 0.0f));
  vh.AddVert(Vector3(posMin.x, posMax.y, 0.0f), color, Vector4(uvMin.x, uvMax.y, 0.0f, 0.0f));
  vh.AddVert(Vector3(posMax.x, posMax.y, 0.0f), color, Vector4(uvMax.x, uvMax.y, 0.0f, 0.0f));
  vh.AddVert(Vector3(posMax.x, posMin.y, 0.0f), color, Vector4(uvMax.x, uvMin.y, 0.0f, 0.0f));
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// ---------------------------------------------------------------------------
// [SECTION] Settings

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Compares the pointer, so changes made inside the same sprite object do not trigger a rebuild
  // here.
  if (m_Sprite == sprite) return;
  m_Sprite = std::move(sprite);
  SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (m_OverrideSprite == sprite) return;
  m_OverrideSprite = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (m_Type == type) return;
  m_Type = type;
  SetVerticesDirty();
  // Layout is affected too, because sliced and tiled images derive their preferred size from the
  // borders instead of the whole sprite.
  SetLayoutDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (m_PreserveAspect == value) return;
  m_PreserveAspect = value;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  if (m_FillCenter == value) return;
  m_FillCenter = value;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (m_FillMethod == method) return;
  m_FillMethod = method;
  // An origin number means a different side or corner for each method, so it goes back to 0. Set
  // the method first and the origin after it.
  m_FillOrigin = 0;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN is the one value not equal to itself; it becomes 0 here, as clamp would let it through.
  amount = amount == amount ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
  if (m_FillAmount == amount) return;
  m_FillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  if (m_FillClockwise == value) return;
  m_FillClockwise = value;
  SetVerticesDirty();
}

// Stored as given. Radial fills clamp it to 0..3 when they build the mesh, while linear fills
// treat 1 as the far end and any other value as the near end.
void Image::SetFillOrigin(int origin) {
  if (m_FillOrigin == origin) return;
  m_FillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
  // The mesh code divides by this value, so it is held at 0.01 or above, and infinities and NaN
  // become 1.
  value = std::isfinite(value) ? std::max(0.01f, value) : 1.0f;
  if (m_PixelsPerUnitMultiplier == value) return;
  m_PixelsPerUnitMultiplier = value;
  SetVerticesDirty();
}

// Sprite pixels per canvas unit: 200 pixels per unit on a canvas with a reference of 100 gives 2,
// so a sprite 64 pixels wide measures 32. Both sides fall back to 100, which makes the ratio 1
// with neither sprite nor canvas.
float Image::pixelsPerUnit() const {
  const float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  const float referencePpu = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
  return spritePpu / referencePpu;
}

bool Image::hasBorder() const {
  const auto& s = activeSprite();
  if (!s) return false;
  const Vector4& b = s->border();
  return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

// Falls back from the sprite's texture to the material's and then to plain white, so an image
// without a sprite shows its own colour.
TextureRef Image::mainTexture() const {
  if (const auto& s = activeSprite(); s && s->texture()) return TextureRef(s->texture());
  if (m_Material) {
    if (TextureRef t = m_Material->mainTexture()) return t;
  }
  return TextureRef(whiteTexture());
}

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || rt == nullptr) return;
  const float ppu = pixelsPerUnit();
  // The anchors are brought together first so that the size delta alone sets the size, with no
  // stretch from the parent added.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
  SetAllDirty();
}

float Image::preferredWidth() const {
  const auto& s = activeSprite();
  if (!s) return 0.0f;
  // Sliced and tiled images can shrink until just their borders remain: borders of 10 and 10 at a
  // ratio of 1 ask for 20, however wide the sprite is.
  if (m_Type == Type::Sliced || m_Type == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
  return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const auto& s = activeSprite();
  if (!s) return 0.0f;
  if (m_Type == Type::Sliced || m_Type == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
  return s->rect().height / pixelsPerUnit();
}

void Image::OnCanvasHierarchyChanged() {
  MaskableGraphic::OnCanvasHierarchyChanged();
  const Canvas* c = canvas();
  const float referencePpu = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
  // The reference value scales the borders and tiles of these two types; simple and filled meshes
  // stretch to the rect and need no rebuild when it changes.
  if (referencePpu != m_CachedReferencePixelsPerUnit) {
    m_CachedReferencePixelsPerUnit = referencePpu;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) SetVerticesDirty();
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Mesh

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (!activeSprite()) {
    MaskableGraphic::OnPopulateMesh(vh);
    return;
  }
  switch (m_Type) {
    case Type::Simple: GenerateSimpleSprite(vh, m_PreserveAspect); break;
    case Type::Sliced: GenerateSlicedSprite(vh); break;
    case Type::Tiled: GenerateTiledSprite(vh); break;
    case Type::Filled: GenerateFilledSprite(vh, m_PreserveAspect); break;
  }
}

// Returns the drawn area as (left, bottom, right, top) in local space, leaving the sprite's
// padding empty. A sprite 100 wide with padding 10 left and 20 right gives fractions 0.1 and 0.8,
// so in a rect from 0 to 200 it spans 20 to 160.
Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
  const auto& s = activeSprite();
  const Vector4 padding = s ? s->padding() : Vector4(0.0f);
  const Vector2 size = s ? Vector2(s->rect().width, s->rect().height) : Vector2(0.0f);
  Rect r = GetPixelAdjustedRect();
  const float spriteW = std::round(size.x), spriteH = std::round(size.y);
  Vector4 v(0.0f, 0.0f, 1.0f, 1.0f);
  if (spriteW > 0.0f && spriteH > 0.0f) {
    v = Vector4(padding.x / spriteW, padding.y / spriteH, (spriteW - padding.z) / spriteW, (spriteH - padding.w) / spriteH);
  }
  // The aspect helper divides by these sizes, so a zero in any of them keeps the rect as it is.
  if (shouldPreserveAspect && size.x > 0.0f && size.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
    const RectTransform* rt = rectTransform();
    PreserveSpriteAspectRatio(r, size, rt != nullptr ? rt->pivot() : Vector2(0.5f));
  }
  return Vector4(r.x + r.width * v.x, r.y + r.height * v.y, r.x + r.width * v.z, r.y + r.height * v.w);
}

// Borders are ordered left, bottom, right, top, so [axis] and [axis + 2] are the two ends of one
// axis. Borders of 30 and 10 in a rect 20 wide are scaled by 20 / 40 to 15 and 5, which stops the
// two sides from overlapping.
Vector4 Image::GetAdjustedBorders(const Vector4& border, const Rect& adjustedRect) const {
  Vector4 b = border;
  const RectTransform* rt = rectTransform();
  const Rect original = rt != nullptr ? rt->rect() : adjustedRect;
  for (int axis = 0; axis <= 1; ++axis) {
    const float originalSize = axis == 0 ? original.width : original.height;
    const float adjustedSize = axis == 0 ? adjustedRect.width : adjustedRect.height;
    // Pixel snapping may have changed the size a little; keep the borders in
    // proportion.
    if (originalSize != 0.0f) {
      const float ratio = adjustedSize / originalSize;
      b[axis] *= ratio;
      b[axis + 2] *= ratio;
    }
    // A rect smaller than its borders shrinks them, keeping their balance.
    const float combined = b[axis] + b[axis + 2];
    if (adjustedSize < combined && combined != 0.0f) {
      const float ratio = std::max(0.0f, adjustedSize) / combined;
      b[axis] *= ratio;
      b[axis + 2] *= ratio;
    }
  }
  return b;
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) {
  const Vector4 v = GetDrawingDimensions(preserveAspect);
  const Vector4 uv = activeSprite() ? OuterUV(*activeSprite()) : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  AddQuad(vh, Vector2(v.x, v.y), Vector2(v.z, v.w), m_Color.ToColor32(), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

void Image::GenerateSlicedSprite(VertexHelper& vh) {
  // Without borders there is nothing to hold at a fixed size, so the sprite is stretched whole.
  if (!hasBorder()) {
    GenerateSimpleSprite(vh, false);
    return;
  }
  const Sprite& s = *activeSprite();
  const Vector4 outer = OuterUV(s);
  const Vector4 inner = s.innerUV();
  const Rect rect = GetPixelAdjustedRect();
  Vector4 padding;
  const Vector4 border = GetSlicedBorders(rect, &padding);

  // Four cut lines per axis, measured from the rect's corner, make a grid of three by three. At a
  // width of 100 with borders of 10 and no padding, the x values are 0, 10, 90 and 100. The uv
  // array is cut at the matching places, so the corners keep their size while the middle
  // stretches.
  Vector2 pos[4] = {{padding.x, padding.y},
                    {border.x, border.y},
                    {rect.width - border.z, rect.height - border.w},
                    {rect.width - padding.z, rect.height - padding.w}};
  for (Vector2& p : pos) p += rect.position();
  const Vector2 uv[4] = {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
  const Color32 color = m_Color.ToColor32();
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!m_FillCenter && x == 1 && y == 1) continue;
      const Vector2 p0(pos[x].x, pos[y].y), p1(pos[x + 1].x, pos[y + 1].y);
      // A border of zero leaves its row or column without area; such slices are skipped unless
      // drawsEmptySlices() asks for them.
      if (!drawsEmptySlices() && (p1.x - p0.x <= 0.0f || p1.y - p0.y <= 0.0f)) continue;
      AddQuad(vh, p0, p1, color, Vector2(uv[x].x, uv[y].y), Vector2(uv[x + 1].x, uv[y + 1].y));
    }
  }
}

void Image::GenerateTiledSprite(VertexHelper& vh) {
  const Sprite& s = *activeSprite();
  const Vector4 outer = OuterUV(s);
  const Vector4 inner = s.innerUV();
  const float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
  const Rect rect = GetPixelAdjustedRect();
  const Vector4 spriteBorder = s.border();
  // The tile is the sprite without its borders: 64 pixels with 8 on each side at a ppu of 2 gives
  // 24 units.
  float tileWidth = (s.rect().width - spriteBorder.x - spriteBorder.z) / ppu;
  float tileHeight = (s.rect().height - spriteBorder.y - spriteBorder.w) / ppu;
  const Vector4 border = GetAdjustedBorders(spriteBorder / ppu, rect);

  const float xMin = border.x, xMax = rect.width - border.z;
  const float yMin = border.y, yMax = rect.height - border.w;
  // When the borders take up the whole sprite no tile is left, so one tile as large as the middle
  // area stands in.
  if (tileWidth <= 0.0f) tileWidth = xMax - xMin;
  if (tileHeight <= 0.0f) tileHeight = yMax - yMin;
  const Color32 color = m_Color.ToColor32();
  const Vector2 origin = rect.position();
  const Vector2 uvMin(inner.x, inner.y), uvMax(inner.z, inner.w);
  const bool bordered = hasBorder();

  // A texture of its own that repeats: the sampler tiles the middle.
  if (!bordered && !s.packed() && s.wrapMode() == TextureWrapMode::Repeat) {
    if (m_FillCenter && tileWidth > 0.0f && tileHeight > 0.0f && xMax > xMin && yMax > yMin) {
      // A single quad whose UVs run past the sprite's end: a span of 250 with tiles of 100 repeats
      // 2.5 times. This needs an unpacked texture, as in a shared one the UVs would run into
      // neighbouring sprites.
      const Vector2 repeats((xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight);
      AddQuad(vh, origin + Vector2(xMin, yMin), origin + Vector2(xMax, yMax), color, uvMin,
              uvMin + (uvMax - uvMin) * repeats);
    }
    return;
  }

  // Quads of a tiling: the middle's, the edges' (tiled along their length)
  // and the corners.
  const int left = bordered && border.x > 0.0f, right = bordered && border.z > 0.0f;
  const int bottom = bordered && border.y > 0.0f, top = bordered && border.w > 0.0f;
  auto quads = [&](float tw, float th) {
    // Three tiles across and two down with all borders make 6 for the middle, 4 and 6 for the
    // edges and 4 corners: 20 quads, or 80 vertices. Counting in double keeps huge tile numbers
    // from overflowing an int.
    const double across = TileCount(xMin, xMax, tw), down = TileCount(yMin, yMax, th);
    return (m_FillCenter ? across * down : 0.0) + down * (left + right) + across * (bottom + top) +
           (left + right) * (bottom + top);
  };
  // Too many tiles: grow them (once reported) rather than build a mesh no
  // one could draw. Each round shrinks the excess; a side down to one tile
  // stays at one.
  if (quads(tileWidth, tileHeight) * 4.0 > kMaxTiledVertices) {
    ReportTooManyTiles();
    for (int round = 0; round < 64; ++round) {
      const double excess = quads(tileWidth, tileHeight) * 4.0 / kMaxTiledVertices;
      if (excess <= 1.0) break;
      // Growing both sides by the square root divides the middle's count by roughly the excess:
      // four times too many tiles doubles each side. The minimum of 1.01 keeps the tiles growing
      // when the excess is barely above 1.
      const float grow = static_cast<float>(std::max(std::sqrt(excess), 1.01));
      tileWidth *= grow;
      tileHeight *= grow;
    }
    if (quads(tileWidth, tileHeight) * 4.0 > kMaxTiledVertices) {
      // If the rounds were not enough, one tile covers the whole middle on each axis.
      tileWidth = std::max(tileWidth, xMax - xMin);
      tileHeight = std::max(tileHeight, yMax - yMin);
    }
  }

  if (m_FillCenter) {
    Tile(yMin, yMax, tileHeight, [&](float y1, float y2, float fy) {
      Tile(xMin, xMax, tileWidth, [&](float x1, float x2, float fx) {
        // A cut tile takes the same fraction of the UVs, so the pattern is cropped at the far end
        // instead of squeezed.
        AddQuad(vh, origin + Vector2(x1, y1), origin + Vector2(x2, y2), color, uvMin,
                Vector2(uvMin.x + (uvMax.x - uvMin.x) * fx, uvMin.y + (uvMax.y - uvMin.y) * fy));
      });
    });
  }
  if (!bordered) return;
  // Edges: tiled along their length, stretched across.
  Tile(yMin, yMax, tileHeight, [&](float y1, float y2, float fy) {
    // The side strips take their length from the middle's tiles, so an edge tile cut to half its
    // height also shows half of the sprite's middle band.
    const float v1 = uvMin.y + (uvMax.y - uvMin.y) * fy;
    if (left)
      AddQuad(vh, origin + Vector2(0.0f, y1), origin + Vector2(xMin, y2), color, Vector2(outer.x, uvMin.y),
              Vector2(uvMin.x, v1));
    if (right)
      AddQuad(vh, origin + Vector2(xMax, y1), origin + Vector2(rect.width, y2), color, Vector2(uvMax.x, uvMin.y),
              Vector2(outer.z, v1));
  });
  Tile(xMin, xMax, tileWidth, [&](float x1, float x2, float fx) {
    const float u1 = uvMin.x + (uvMax.x - uvMin.x) * fx;
    if (bottom)
      AddQuad(vh, origin + Vector2(x1, 0.0f), origin + Vector2(x2, yMin), color, Vector2(uvMin.x, outer.y),
              Vector2(u1, uvMin.y));
    if (top)
      AddQuad(vh, origin + Vector2(x1, yMax), origin + Vector2(x2, rect.height), color, Vector2(uvMin.x, uvMax.y),
              Vector2(u1, outer.w));
  });
  // Corners.
  if (left && bottom)
    AddQuad(vh, origin, origin + Vector2(xMin, yMin), color, Vector2(outer.x, outer.y), Vector2(uvMin.x, uvMin.y));
  if (right && bottom)
    AddQuad(vh, origin + Vector2(xMax, 0.0f), origin + Vector2(rect.width, yMin), color, Vector2(uvMax.x, outer.y),
            Vector2(outer.z, uvMin.y));
  if (left && top)
    AddQuad(vh, origin + Vector2(0.0f, yMax), origin + Vector2(xMin, rect.height), color, Vector2(outer.x, uvMax.y),
            Vector2(uvMin.x, outer.w));
  if (right && top)
    AddQuad(vh, origin + Vector2(xMax, yMax), origin + Vector2(rect.width, rect.height), color,
            Vector2(uvMax.x, uvMax.y), Vector2(outer.z, outer.w));
}

void Image::ReportTooManyTiles() const {
  Log::Warning("Image '" + name() + "': too many tiles; the tiles were made larger");
}

void Image::GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) {
  // Too little to see; the mesh was cleared beforehand and stays empty.
  if (m_FillAmount < 0.001f) return;
  Vector4 v = GetDrawingDimensions(preserveAspect);
  Vector4 uv = activeSprite() ? OuterUV(*activeSprite()) : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  const Color32 color = m_Color.ToColor32();

  if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
    const int a = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromEnd = m_FillOrigin == 1;  // Right / Top
    const float posMin = v[a], posMax = v[a + 2];
    const float uvLo = uv[a], uvHi = uv[a + 2];
    // Position and UV are cut by the same fraction, so the image is uncovered rather than
    // squashed. An area from 0 to 200 filled to 0.25 from the far end is drawn from 150 to 200,
    // with the last quarter of its UVs.
    if (fromEnd) {
      v[a] = posMax - (posMax - posMin) * m_FillAmount;
      uv[a] = uvHi - (uvHi - uvLo) * m_FillAmount;
    } else {
      v[a + 2] = posMin + (posMax - posMin) * m_FillAmount;
      uv[a + 2] = uvLo + (uvHi - uvLo) * m_FillAmount;
    }
    AddQuad(vh, Vector2(v.x, v.y), Vector2(v.z, v.w), color, Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
    return;
  }
  // A full radial fill is the plain quad, so the fan below never has to close a complete turn,
  // where its start and end would coincide.
  if (m_FillAmount >= 1.0f) {
    AddQuad(vh, Vector2(v.x, v.y), Vector2(v.z, v.w), color, Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
    return;
  }

  // Radial fills sweep in the square of the image's normalised coordinates,
  // so a fill of a half always covers half the image whatever its shape.
  Vector2 centre(0.5f);
  float spanStart = 0.0f;  // the lower end of the swept angle range
  float span = 2.0f * kPi;
  const float q = 0.5f * kPi;
  switch (m_FillMethod) {
    // Origins run bottom left, top left, top right, bottom right. Each start is the lower angle of
    // the quarter turn that faces into the square: the top left corner looks from -π/2 to 0.
    case FillMethod::Radial90: {
      static const Vector2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
      static const float starts[4] = {0.0f, -q, 2.0f * q, q};
      const int o = std::clamp(m_FillOrigin, 0, 3);
      centre = corners[o];
      spanStart = starts[o];
      span = q;
      break;
    }
    // Here the centre is the middle of a side, in the order bottom, left, top, right, and the half
    // turn faces inwards: from the left side it runs from -π/2 to π/2.
    case FillMethod::Radial180: {
      static const Vector2 edges[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
      static const float starts[4] = {0.0f, -q, 2.0f * q, q};
      const int o = std::clamp(m_FillOrigin, 0, 3);
      centre = edges[o];
      spanStart = starts[o];
      span = 2.0f * q;
      break;
    }
    default: {
      // Bottom, Right, Top, Left: where the sweep begins.
      static const float begins[4] = {-q, 0.0f, q, 2.0f * q};
      const int o = std::clamp(m_FillOrigin, 0, 3);
      // Clockwise takes a whole span off because the start computed below adds it back; either way
      // the sweep sets out from begin.
      const float begin = begins[o];
      // Clockwise runs from the beginning towards lower angles.
      spanStart = m_FillClockwise ? begin - span : begin;
      break;
    }
  }
  const float sweep = span * m_FillAmount;
  // Clockwise (towards lower angles) starts at the top of the range.
  const float start = m_FillClockwise ? spanStart + span : spanStart;
  // A quarter fill from the bottom left, clockwise at 0.5, starts at π/2 and sweeps -π/4. The fan
  // is (0, 0), (0, 1), (1, 1), one triangle covering half the square.
  const std::vector<Vector2> fan = RadialFan(centre, start, m_FillClockwise ? -sweep : sweep);

  const int first = vh.currentVertCount();
  for (const Vector2& n : fan) {
    // The fan's 0..1 coordinates place both the vertex and its UV, so each point shows the same
    // part of the sprite as it would in the full quad.
    const Vector3 p(v.x + (v.z - v.x) * n.x, v.y + (v.w - v.y) * n.y, 0.0f);
    const Vector4 t(uv.x + (uv.z - uv.x) * n.x, uv.y + (uv.w - uv.y) * n.y, 0.0f, 0.0f);
    vh.AddVert(p, color, t);
  }
  // The triangles share the centre, which is the first vertex added; a fan of five points gives
  // three.
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) vh.AddTriangle(first, first + i, first + i + 1);
}

// ---------------------------------------------------------------------------
// [SECTION] Alpha hit test

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
  // At or below zero the test is off. Above 1 it could not be met, because alpha divided by 255 is
  // at most 1. Both answers come before any sprite or texture is looked at.
  if (m_AlphaHitTestMinimumThreshold <= 0.0f) return true;
  if (m_AlphaHitTestMinimumThreshold > 1.0f) return false;
  const auto& s = activeSprite();
  if (!s || !s->texture()) return true;
  const Texture2D& tex = *s->texture();
  if (!tex.isReadable()) {
    // Raycasts can come many times a second, so the flag holds the report to one.
    if (!m_ReportedUnreadable) {
      ReportUnreadableTexture(tex);
      m_ReportedUnreadable = true;
    }
    return true;
  }
  const RectTransform* rt = rectTransform();
  Vector2 local;
  if (rt == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
    return false;
  const Rect rect = GetPixelAdjustedRect();
  // The mapping below divides by these sizes.
  if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
  // From the rect's lower-left corner, then into the sprite's pixels.
  Vector2 p = local - rect.position();
  const Vector2 spriteSize(s->rect().width, s->rect().height);
  if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
    const float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    const Vector4 border = s->border();
    const Vector4 adjusted =
        m_Type == Type::Sliced ? GetSlicedBorders(rect, nullptr) : GetAdjustedBorders(border / ppu, rect);
    const Vector2 rectSize = rect.size();
    // Maps each axis back by the zone the point falls in: near border, far border or middle. Drawn
    // borders (a0, a1) are in canvas units, the sprite's own (b0, b1) in pixels.
    for (int i = 0; i < 2; ++i) {
      const float a0 = adjusted[i], a1 = adjusted[i + 2];
      const float b0 = border[i], b1 = border[i + 2];
      if (p[i] <= a0) {
        // A point 5 units into a border drawn 20 wide, from a sprite border of 10 pixels, lands on
        // pixel 2.5. A border without width would divide by zero and gives 0.
        p[i] = a0 > 0.0f ? p[i] * b0 / a0 : 0.0f;
      } else if (p[i] >= rectSize[i] - a1) {
        // Measured back from the far end: at 190 of 200, with a far border drawn 20 wide from 10
        // pixels of a 64 pixel sprite, the result is 64 - 10 * 0.5 = 59.
        p[i] = spriteSize[i] - (rectSize[i] - p[i]) * (a1 > 0.0f ? b1 / a1 : 0.0f);
      } else if (m_Type == Type::Sliced) {
        const float middle = rectSize[i] - a0 - a1;
        // The middle was stretched, so its fraction is carried over to the pixels between the two
        // borders.
        const float t = middle > 0.0f ? (p[i] - a0) / middle : 0.0f;
        p[i] = b0 + t * (spriteSize[i] - b0 - b1);
      } else {
        const float tile = (spriteSize[i] - b0 - b1) / ppu;
        // fmod finds the place within one tile, and ppu turns it into pixels. With tiles of 24
        // units, a0 = 4, b0 = 8 and ppu 2, the point 40 gives 36 mod 24 = 12, hence pixel 8 + 24 =
        // 32.
        p[i] = tile > 0.0f ? b0 + std::fmod(p[i] - a0, tile) * ppu : b0;
      }
    }
  } else {
    p = Vector2(p.x * spriteSize.x / rect.width, p.y * spriteSize.y / rect.height);
  }
  const float x = s->rect().x + p.x, y = s->rect().y + p.y;
  // At a threshold of 0.5, an alpha of 128 (0.502) is a hit and 127 (0.498) is not.
  return Bilinear(tex, x, y).a / 255.0f >= m_AlphaHitTestMinimumThreshold;
}

// Shared by the sliced mesh and the hit test, so that both place the borders alike. Padding is
// optional, and it is left unwritten when there is no sprite, so a caller that reads it must have
// one; the sliced generator does, having passed hasBorder().
Vector4 Image::GetSlicedBorders(const Rect& rect, Vector4* padding) const {
  const auto& s = activeSprite();
  if (!s) return Vector4(0.0f);
  const float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
  if (padding != nullptr) *padding = s->padding() / ppu;
  return GetAdjustedBorders(s->border() / ppu, rect);
}

void Image::ReportUnreadableTexture(const Texture2D& texture) const {
  Log::Error("Image '" + name() + "': the alpha hit test needs a readable texture ('" + texture.name() +
             "' is not); every point counts as a hit");
}

}  // namespace Engine::UI
