/*
 * Turns the UI hierarchy into one mesh per root canvas, split into submeshes that each draw with
 * one material. UpdateCanvases runs from a Render hook: it places the roots, lets layout and
 * graphics rebuild, then BuildDrawList walks each root, sorts its canvases and merges neighbouring
 * graphics into batches. Camera and world canvases are then drawn by the renderer through
 * Canvas::drawMesh, while DrawOverlays draws the rest after the cameras. One DrawerState, reached
 * through D(), carries the hooks, overlay order and statistics between these steps.
 */
#include "engine/ui/core/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/Mask.h"
#include "engine/ui/core/MaskableGraphic.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIComponentKinds.h"

namespace Engine::UI {

namespace {

// Ahead of the renderer's own Render hook (order 1000).
constexpr int kUpdateHookOrder = 900;
// The overlay projection reaches this far to both sides of z = 0, so a tilted element stays
// visible in front of and behind the canvas plane.
constexpr float kOverlayDepthRange = 10000.0f;

// One canvas's share of an overlay root's batches. Entries are sorted across roots, so an
// override-sorting canvas can be drawn apart from the root whose mesh holds it.
struct OverlayEntry {
  Canvas* root;
  const Canvas* group;
  int sortingOrder;
  std::size_t rootRank;
  int groupIndex;
};

struct DrawerState {
  int hook = 0;
  bool hookInstalled = false;
  ListenerId afterCameras = 0;
  ListenerId beginCamera = 0;
  // Set as each camera begins and cleared before the overlays. Canvas::drawMesh compares it with
  // worldCamera so that a camera canvas shows in that camera alone.
  const Camera* currentCamera = nullptr;
  std::vector<OverlayEntry> overlay;
  std::vector<const Canvas*> overlayOrder;
  UIFrameStats stats;
  UIFrameStats last;
  bool updating = false;
  std::int64_t updates = 0;
};

DrawerState& D() {
  static DrawerState state;
  return state;
}

// --- walking a canvas -------------------------------------------------------

// How an item takes part in stencil masking: drawn inside the masks above
// it, or a mask's graphic writing itself into the stencil (Push) or taking
// itself out again after what it masks (Pop).
enum class ItemPass { Normal, MaskPush, MaskPop };

struct Item {
  Graphic* graphic;
  float alpha;
  bool clipped;
  Rect clip;
  Vector2 softness;
  // Masks enclosing the item (for a mask's Pop, its own level included).
  int stencil = 0;
  ItemPass pass = ItemPass::Normal;
  bool colorWrite = true;
};

// Graphics that sort together: the root's own, or those under a nested canvas with
// overrideSorting.
struct Group {
  const Canvas* canvas;
  int sortingOrder;
  std::vector<Item> items;
};

// What an object passes down to its children. It travels by value, so a clip or alpha set on one
// branch does not leak into its siblings.
struct WalkState {
  std::size_t group = 0;
  float alpha = 1.0f;
  bool clipped = false;
  Rect clip;
  // The nearest rect mask's softness, in canvas units.
  Vector2 softness{0.0f};
  int stencil = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // The upper corner is held at or above the lower one, so separate rects give an empty result
  // instead of a negative size. For x ranges 0..10 and 20..30, x0 is 20, x1 is 10 and the width
  // becomes 0.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Collects items depth first, parents before children, which is the drawing order within a group.
// Canvas settings are read first, then clips, groups and masks, then the object's graphics, so
// that the graphics already see what their own object sets.
void Walk(SceneObject* object, WalkState state, bool isRoot, std::vector<Group>& groups) {
  if (!object->activeInHierarchy()) return;
  if (!isRoot) {
    for (Component* c : object->components()) {
      auto* canvas = UIComponentAs<Canvas>(c);
      if (canvas == nullptr || canvas->IsDestroyed()) continue;
      // A switched-off canvas hides what is under it.
      if (!canvas->enabled()) return;
      if (canvas->overrideSorting()) {
        groups.push_back(Group{canvas, canvas->ownSortingOrder(), {}});
        // An index and not a pointer, because later push_back calls can move the groups. It holds
        // only until BuildDrawList sorts them.
        state.group = groups.size() - 1;
        // Drawn apart from the masks above, whose stencil is not there then.
        state.stencil = 0;
      }
      // The first canvas found that is not destroyed decides for the object.
      break;
    }
  }
  const Mask* mask = nullptr;
  for (Component* c : object->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* g = UIComponentAs<CanvasGroup>(c)) {
      // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
      // starts again from its own value.
      state.alpha = g->ignoreParentGroups() ? g->alpha() : state.alpha * g->alpha();
    } else if (auto* m = UIComponentAs<RectMask2D>(c)) {
      const Rect r = m->canvasRect();
      // Nested rect masks narrow the clip, while the softness is replaced by the innermost one's.
      state.clip = state.clipped ? Intersect(state.clip, r) : r;
      state.clipped = true;
      state.softness = Vector2(m->softness());
    } else if (auto* k = UIComponentAs<Mask>(c); k != nullptr && mask == nullptr && k->MaskEnabled()) {
      mask = k;
    }
  }
  const Graphic* maskGraphic = mask ? mask->graphic() : nullptr;
  for (Component* c : object->components()) {
    auto* g = UIComponentAs<Graphic>(c);
    if (g == nullptr || g->IsDestroyed() || !g->IsActive()) continue;
    Item item{g, state.alpha, state.clipped, state.clip, state.softness, state.stencil};
    if (g == maskGraphic) {
      item.pass = ItemPass::MaskPush;
      item.colorWrite = mask->showMaskGraphic();
    }
    groups[state.group].items.push_back(item);
  }
  WalkState inner = state;
  // Only the children are drawn one level deeper. The mask's own graphic was collected with the
  // outer level, at which it has to pass the test.
  if (mask != nullptr) ++inner.stencil;
  // Children by index: a graphic's callbacks do not run here, so the list
  // cannot change under the walk.
  for (SceneObject* child : object->children()) Walk(child, inner, false, groups);
  if (mask != nullptr) {
    // Comes after all children, so the level is lowered only once everything that tests it in this
    // group has been drawn. Colour writing is off because the graphic already had its chance to
    // show in the Push.
    Item pop{const_cast<Graphic*>(maskGraphic), state.alpha, state.clipped, state.clip, state.softness, inner.stencil};
    pop.pass = ItemPass::MaskPop;
    pop.colorWrite = false;
    groups[state.group].items.push_back(pop);
  }
}

// The stencil state of an item's draw (off outside masks).
StencilState StencilFor(const Item& item, bool maskable) {
  StencilState st;
  switch (item.pass) {
    case ItemPass::MaskPush:
      // Inside the masks above, raise the level where the graphic covers.
      st = StencilState{true, item.stencil, CompareFunction::Equal, StencilOp::IncrementSaturate, 0xFF, 0xFF};
      break;
    case ItemPass::MaskPop:
      st = StencilState{true, item.stencil, CompareFunction::Equal, StencilOp::DecrementSaturate, 0xFF, 0xFF};
      break;
    case ItemPass::Normal:
      if (item.stencil > 0 && maskable)
        st = StencilState{true, item.stencil, CompareFunction::Equal, StencilOp::Keep, 0xFF, 0};
      break;
  }
  return st;
}

// --- clipping on the CPU, for canvases not aligned with the world's axes --

struct ClipVertex {
  Vector2 p;  // canvas space
  float z;
  Color color;
  Vector2 uv0;
  Vector2 uv1;
};

// Position, depth, colour and both UV sets are blended together, so texture and tint stay
// continuous along a cut edge.
ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  return ClipVertex{a.p + (b.p - a.p) * t, a.z + (b.z - a.z) * t, Color::LerpUnclamped(a.color, b.color, t),
                    a.uv0 + (b.uv0 - a.uv0) * t, a.uv1 + (b.uv1 - a.uv1) * t};
}

// Sutherland-Hodgman against the four edges of clip.
std::vector<ClipVertex> ClipPolygon(std::vector<ClipVertex> poly, const Rect& clip) {
  // Each pass cuts by one edge and feeds its result to the next. A convex polygon gains at most
  // one corner per edge, so a triangle ends with seven at most, or with none when it lies outside.
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    auto inside = [&](const ClipVertex& v) {
      switch (edge) {
        case 0: return v.p.x >= clip.xMin();
        case 1: return v.p.x <= clip.xMax();
        case 2: return v.p.y >= clip.yMin();
        default: return v.p.y <= clip.yMax();
      }
    };
    // Called only for a pair with one end inside and one outside, so the two coordinates differ
    // and the division is not by zero. For xMin 0 and an edge from x = -2 to x = 6, t is 2 / 8 =
    // 0.25.
    auto cross = [&](const ClipVertex& a, const ClipVertex& b) {
      float t = 0.0f;
      switch (edge) {
        case 0: t = (clip.xMin() - a.p.x) / (b.p.x - a.p.x); break;
        case 1: t = (clip.xMax() - a.p.x) / (b.p.x - a.p.x); break;
        case 2: t = (clip.yMin() - a.p.y) / (b.p.y - a.p.y); break;
        default: t = (clip.yMax() - a.p.y) / (b.p.y - a.p.y); break;
      }
      return Lerp(a, b, t);
    };
    std::vector<ClipVertex> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const ClipVertex& cur = poly[i];
      // Adding the size before the modulo wraps index 0 round to the last corner, which closes the
      // polygon.
      const ClipVertex& prev = poly[(i + poly.size() - 1) % poly.size()];
      const bool curIn = inside(cur), prevIn = inside(prev);
      if (curIn) {
        if (!prevIn) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (prevIn) {
        out.push_back(cross(prev, cur));
      }
    }
    poly.swap(out);
  }
  return poly;
}

// --- building the draw list -------------------------------------------------

struct MeshData {
  // The four vertex arrays grow together through Push, so one index fits all of them. submeshes
  // holds one index list per batch, in the same order as the draw list's batches.
  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uv0;
  std::vector<Vector2> uv1;
  std::vector<std::vector<std::uint32_t>> submeshes;

  void Push(const Vector3& p, const Color& c, const Vector2& a, const Vector2& b) {
    positions.push_back(p);
    colors.push_back(c);
    uv0.push_back(a);
    uv1.push_back(b);
  }
};

// True only for no rotation at all; a quarter turn counts as not aligned. The result chooses
// between clipping in the shader and cutting triangles on the CPU.
bool AxisAligned(const Transform& t) {
  const Quaternion q = t.rotation();
  return std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f && std::fabs(q.z) < 1e-6f;
}

// Two opposite corners describe the rect only while the canvas is unrotated, and shader clipping
// is used only then. Taking min and max keeps the result ordered under a negative scale.
Vector4 WorldClip(const Rect& canvasClip, const Matrix4x4& canvasToWorld) {
  const Vector3 a(canvasToWorld * Vector4(canvasClip.xMin(), canvasClip.yMin(), 0.0f, 1.0f));
  const Vector3 b(canvasToWorld * Vector4(canvasClip.xMax(), canvasClip.yMax(), 0.0f, 1.0f));
  return Vector4(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Writes a batch's state into its own copy of the material. The copy may come from the last frame,
// so the clip values are set in both cases, clipped or not, and properties are compared first to
// avoid needless writes.
void ConfigureBatchMaterial(UIBatch& batch, const Matrix4x4& canvasToWorld) {
  Material& m = *batch.material;
  if (m.mainTexture() != batch.texture) m.SetMainTexture(batch.texture);
  const Vector4 clip = batch.clipped ? WorldClip(batch.clipRect, canvasToWorld)
                                     : Vector4(-32767.0f, -32767.0f, 32767.0f, 32767.0f);
  const float use = batch.clipped ? 1.0f : 0.0f;
  if (m.GetVector("_ClipRect") != clip) m.SetVector("_ClipRect", clip);
  if (m.GetFloat("_UseClipRect") != use) m.SetFloat("_UseClipRect", use);
  // Softness in world units: the canvas's scale on each axis.
  const float sx = glm::length(Vector3(canvasToWorld[0]));
  const float sy = glm::length(Vector3(canvasToWorld[1]));
  const Vector4 softness = batch.clipped ? Vector4(batch.clipSoftness.x * sx, batch.clipSoftness.y * sy, 0.0f, 0.0f)
                                         : Vector4(0.0f);
  if (m.GetVector("_ClipSoftness") != softness) m.SetVector("_ClipSoftness", softness);
  const float alphaClip = batch.alphaClip ? 1.0f : 0.0f;
  if (m.GetFloat("_UIAlphaClip") != alphaClip) m.SetFloat("_UIAlphaClip", alphaClip);
  m.SetStencil(batch.stencil);
  m.SetColorWrite(batch.colorWrite);
}

// Opaque or depth-writing materials leave a mark whatever their alpha, so one such submesh makes
// the graphic count as visible. It is asked only for Normal items, because a mask's graphic must
// write the stencil even when it shows nothing.
bool Invisible(const CanvasRenderer& cr, float tintAlpha, const Material& fallback) {
  for (int sub = 0; sub < cr.subMeshCount(); ++sub) {
    const Material& m = cr.GetMaterial(sub) ? *cr.GetMaterial(sub) : fallback;
    if (m.blendMode() == BlendMode::Opaque || m.zWrite()) return false;
  }
  if (tintAlpha <= 0.0f) return true;
  for (const UIVertex& v : cr.vertices())
    if (v.color.a != 0) return false;
  return true;
}

// Rebuilds one root's batches, mesh and materials from scratch, then compares with the last frame
// to avoid uploading or copying what did not change. Along the way it also updates each graphic's
// clip, cull state, inherited alpha and depth.
void BuildDrawList(Canvas& root) {
  DrawerState& s = D();
  CanvasDrawList& list = CanvasDrawer::DrawListOf(root);
  std::vector<UIBatch> previous;
  // The old batches are kept aside because their material copies may be reused below.
  previous.swap(list.batches);
  list.graphics.clear();
  list.culledGraphics = 0;
  list.frame = s.updates;

  std::vector<Group> groups;
  groups.push_back(Group{&root, root.ownSortingOrder(), {}});
  Walk(root.sceneObject(), WalkState{}, true, groups);
  // Stable, so canvases of equal order keep their hierarchy order. A nested canvas with a lower
  // order than the root's is drawn beneath the root's graphics.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Group& a, const Group& b) { return a.sortingOrder < b.sortingOrder; });

  const Matrix4x4 canvasToWorld = root.transform()->localToWorldMatrix();
  const Matrix4x4 worldToCanvas = root.transform()->worldToLocalMatrix();
  const bool aligned = AxisAligned(*root.transform());
  const std::shared_ptr<Material> fallbackMaterial = Graphic::defaultGraphicMaterial();
  const TextureRef white(Graphic::whiteTexture());

  MeshData data;
  int depth = 0;
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    const Group& group = groups[gi];
    for (const Item& item : group.items) {
      Graphic* g = item.graphic;
      RectTransform* rt = g->rectTransform();
      CanvasRenderer& cr = *g->canvasRenderer();
      if (rt == nullptr) {
        cr.SetAbsoluteDepth(-1);
        continue;
      }
      rt->SyncChain();
      auto* maskable = UIComponentAs<MaskableGraphic>(g);
      const bool clipped = item.clipped && maskable != nullptr && maskable->maskable();
      const StencilState stencil = StencilFor(item, maskable != nullptr && maskable->maskable());
      // A mask taking itself out of the stencil: its graphic was placed,
      // culled and counted with its first draw.
      const bool pop = item.pass == ItemPass::MaskPop;
      // When the Push was culled no level was raised, so there is nothing to take out.
      if (pop && (cr.cull() || cr.absoluteDepth() < 0)) continue;
      if (!pop && maskable != nullptr) {
        maskable->SetClipRect(item.clip, clipped);
        if (clipped) {
          // The second argument turns false for an empty clip, such as the overlap of two rect
          // masks that do not touch.
          maskable->Cull(item.clip, item.clip.width > 0.0f && item.clip.height > 0.0f);
        } else {
          maskable->UpdateCull(false);
        }
      }
      if (!pop) {
        if (cr.cull()) {
          cr.SetAbsoluteDepth(-1);
          ++list.culledGraphics;
          continue;
        }
        cr.SetInheritedAlpha(item.alpha);
        // Counts up in drawing order across all groups of the root, so a larger depth lies on top.
        // Culled graphics get -1 and use up no number.
        cr.SetAbsoluteDepth(depth++);
        list.graphics.push_back(g);
      }
      if (cr.vertexCount() == 0) continue;

      Color tint = cr.GetColor();
      // Only the alpha is inherited: a renderer alpha of 0.5 under a group alpha of 0.5 draws at
      // 0.25.
      tint.a *= item.alpha;
      // A blended graphic with no opacity anywhere (a click target, a faded
      // out panel) changes no pixel: it keeps its place and its depth for
      // the pointer, and costs no fill.
      if (item.pass == ItemPass::Normal && Invisible(cr, tint.a, *fallbackMaterial)) continue;
      const Matrix4x4 toWorld = rt->localToWorldMatrix();
      // The shader compares with an upright world rect, which cannot describe a rotated clip, so
      // on a rotated canvas the triangles are cut here instead.
      const bool cpuClip = clipped && !aligned;
      // Without CPU clipping the graphic's vertices are added once and shared by all its
      // submeshes. CPU clipping adds new vertices for each cut triangle instead.
      const std::uint32_t base = static_cast<std::uint32_t>(data.positions.size());
      if (!cpuClip) {
        for (const UIVertex& v : cr.vertices()) {
          data.Push(Vector3(toWorld * Vector4(v.position, 1.0f)), v.color.ToColor() * tint, Vector2(v.uv0),
                    Vector2(v.uv1));
        }
      }
      const Matrix4x4 toCanvas = worldToCanvas * toWorld;
      UIBatch* lastTouched = nullptr;
      for (int sub = 0; sub < cr.subMeshCount(); ++sub) {
        const auto& indices = cr.GetIndices(sub);
        if (indices.empty()) continue;
        const std::shared_ptr<Material>& own = cr.GetMaterial(sub);
        const Material* source = own ? own.get() : fallbackMaterial.get();
        const TextureRef& ownTexture = cr.GetTexture(sub);
        const TextureRef& texture = ownTexture ? ownTexture : white;
        const bool shaderClip = clipped && !cpuClip;
        // Only the last batch may take more geometry. Joining an earlier one would change what
        // covers what: graphics with textures A, B, A make three batches.
        UIBatch* batch = list.batches.empty() ? nullptr : &list.batches.back();
        const bool alphaClip = item.pass != ItemPass::Normal;
        // Zero when the shader does not clip, so that an unused softness does not get in the way.
        const Vector2 softness = shaderClip ? item.softness : Vector2(0.0f);
        // The canvas is compared too, so a batch belongs to exactly one canvas and UpdateCanvases
        // can give each its own render order.
        const bool same = batch != nullptr && batch->canvas == group.canvas && batch->sourceMaterial == source &&
                          batch->texture == texture && batch->clipped == shaderClip &&
                          (!shaderClip || (batch->clipRect == item.clip && batch->clipSoftness == softness)) &&
                          batch->stencil == stencil && batch->colorWrite == item.colorWrite &&
                          batch->alphaClip == alphaClip;
        if (!same) {
          UIBatch fresh;
          fresh.sourceMaterial = source;
          fresh.sourceVersion = source->version();
          fresh.texture = texture;
          fresh.clipped = shaderClip;
          fresh.clipRect = shaderClip ? item.clip : Rect();
          fresh.clipSoftness = softness;
          fresh.stencil = stencil;
          fresh.colorWrite = item.colorWrite;
          fresh.alphaClip = alphaClip;
          // The batch's index is also its submesh and material index, so batches and
          // data.submeshes must grow together.
          fresh.submesh = static_cast<int>(list.batches.size());
          fresh.sortingOrder = group.sortingOrder;
          fresh.canvas = group.canvas;
          list.batches.push_back(fresh);
          data.submeshes.emplace_back();
          // Fetched again because push_back may have moved the batches.
          batch = &list.batches.back();
        }
        // Two submeshes of one graphic that land in the same batch count it once.
        if (batch != lastTouched) {
          ++batch->graphicCount;
          lastTouched = batch;
        }
        auto& out = data.submeshes.back();
        if (!cpuClip) {
          for (std::uint32_t i : indices) {
            if (i < static_cast<std::uint32_t>(cr.vertexCount())) out.push_back(base + i);
          }
          // The whole submesh's size, not this graphic's share, hence an assignment and not a sum.
          batch->indexCount = static_cast<int>(out.size());
          continue;
        }
        const auto& verts = cr.vertices();
        // Whole triangles only: of seven indices, the last one is ignored.
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
          std::vector<ClipVertex> poly;
          bool valid = true;
          for (int k = 0; k < 3; ++k) {
            const std::uint32_t i = indices[t + static_cast<std::size_t>(k)];
            if (i >= verts.size()) {
              valid = false;
              break;
            }
            const UIVertex& v = verts[i];
            // Cut in canvas space, where item.clip is an upright rect, and taken to world space
            // afterwards.
            const Vector3 p(toCanvas * Vector4(v.position, 1.0f));
            poly.push_back(ClipVertex{Vector2(p), p.z, v.color.ToColor() * tint, Vector2(v.uv0), Vector2(v.uv1)});
          }
          if (!valid) continue;
          poly = ClipPolygon(std::move(poly), item.clip);
          if (poly.size() < 3) continue;
          const std::uint32_t first = static_cast<std::uint32_t>(data.positions.size());
          for (const ClipVertex& cv : poly)
            data.Push(Vector3(canvasToWorld * Vector4(cv.p, cv.z, 1.0f)), cv.color, cv.uv0, cv.uv1);
          // Splits the cut polygon into a fan round its first corner. Five corners give the
          // triangles 0 1 2, 0 2 3 and 0 3 4.
          for (std::uint32_t k = 1; k + 1 < poly.size(); ++k) {
            out.push_back(first);
            out.push_back(first + k);
            out.push_back(first + k + 1);
          }
        }
        batch->indexCount = static_cast<int>(out.size());
      }
    }
  }

  // Vertex counts per batch, and the drawn copies of the materials (reused
  // from the last frame while the source has not changed).
  std::vector<std::shared_ptr<Material>> materials;
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    UIBatch& b = list.batches[i];
    // Works on a copy, since sorting the real list would break up its triangles. A quad with
    // indices 0 1 2 2 3 0 counts as 4 vertices.
    std::vector<std::uint32_t> seen = data.submeshes[i];
    std::sort(seen.begin(), seen.end());
    b.vertexCount = static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
    // Matched by position in the list, so a batch inserted at the front can cost the later ones
    // their copies. The version check makes an edit to the source material give a fresh copy.
    // Drawing from copies keeps clip and stencil settings out of a source that several batches
    // share.
    if (i < previous.size() && previous[i].sourceMaterial == b.sourceMaterial &&
        previous[i].sourceVersion == b.sourceVersion && previous[i].material) {
      b.material = previous[i].material;
    } else {
      b.material = std::make_shared<Material>(*b.sourceMaterial);
    }
    ConfigureBatchMaterial(b, canvasToWorld);
    materials.push_back(b.material);
  }

  if (!list.mesh) {
    list.mesh = std::make_shared<Mesh>("Canvas");
    list.mesh->MarkDynamic();
  }
  Mesh& mesh = *list.mesh;
  // A still canvas leaves its mesh untouched. The comparison covers positions, colours, both UV
  // sets and the triangles of every submesh.
  bool changed = mesh.vertices() != data.positions || mesh.colors() != data.colors || mesh.uv0() != data.uv0 ||
                 mesh.uv1() != data.uv1 || mesh.subMeshCount() != static_cast<int>(data.submeshes.size());
  for (int i = 0; !changed && i < mesh.subMeshCount(); ++i)
    changed = mesh.GetTriangles(i) != data.submeshes[static_cast<std::size_t>(i)];
  if (changed) {
    mesh.Clear();
    // The arrays are moved out, so data is not read after this; the statistics below take the
    // vertex count from the mesh.
    mesh.SetVertices(std::move(data.positions));
    mesh.SetColors(std::move(data.colors));
    mesh.SetUV0(std::move(data.uv0));
    mesh.SetUV1(std::move(data.uv1));
    mesh.SetSubMeshCount(std::max<int>(1, static_cast<int>(data.submeshes.size())));
    for (std::size_t i = 0; i < data.submeshes.size(); ++i)
      mesh.SetTriangles(std::move(data.submeshes[i]), static_cast<int>(i));
  }
  root.SetSharedMaterials(std::move(materials));

  s.stats.canvases += list.batches.empty() ? 0 : 1;
  s.stats.batches += static_cast<int>(list.batches.size());
  s.stats.graphics += static_cast<int>(list.graphics.size());
  s.stats.culledGraphics += list.culledGraphics;
  s.stats.vertices += mesh.vertexCount();
}

// --- placing root canvases --------------------------------------------------

void PlaceRoot(Canvas& canvas) {
  RectTransform* rt = canvas.rectTransform();
  if (rt == nullptr) return;
  const RenderMode mode = canvas.renderMode();
  if (mode == RenderMode::WorldSpace) return;
  const Camera* camera = mode == RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
  const float scale = canvas.scaleFactor();
  const Rect area = canvas.pixelRect();
  const Vector2 size(std::max(0.0f, area.width) / scale, std::max(0.0f, area.height) / scale);
  const Vector2 pivot(0.5f, 0.5f);
  // With both anchors at one point, sizeDelta is the rect's full size. Here and below, values are
  // written only when they differ.
  if (rt->anchorMin() != Vector2(0.0f) || rt->anchorMax() != Vector2(0.0f)) rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
  if (rt->pivot() != pivot) rt->SetPivot(pivot);
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

  Vector3 position;
  Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
  float worldScale = scale;
  if (camera == nullptr) {
    position = Vector3(area.xMin() + area.width * 0.5f, area.yMin() + area.height * 0.5f, 0.0f);
  } else {
    // Kept between the clip planes, because a canvas beyond either of them would not be drawn.
    const float distance = std::clamp(canvas.planeDistance(), camera->nearClipPlane(), camera->farClipPlane());
    const Transform* ct = camera->transform();
    rotation = ct->rotation();
    position = ct->position() + ct->forward() * distance;
    // The view's height at the canvas's distance. An orthographic size of 5 gives 10; a 60 degree
    // field of view at distance 100 gives about 115.5.
    const float worldHeight = camera->orthographic()
                                  ? 2.0f * camera->orthographicSize()
                                  : 2.0f * distance * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
    // Fits the canvas's height to the view. With a world height of 10, an area 1000 pixels high
    // and a scale of 2, the canvas is 500 units high and the result 0.02 brings it back to 10. An
    // area without height gets 1 to avoid dividing by zero.
    worldScale = area.height > 0.0f ? worldHeight * scale / area.height : 1.0f;
  }
  // The root's parent (usually none) must not scale it again.
  Transform* t = rt;
  const Vector3 wantedScale(worldScale);
  if (t->localScale() != wantedScale) t->SetLocalScale(wantedScale);
  if (t->rotation() != rotation) t->SetRotation(rotation);
  if (t->position() != position) t->SetPosition(position);
}

// The scene handle followed by sibling indices from the top down, compared element by element. The
// third child of the second root object in a scene with handle 7 gives 7, 1, 2. An object sorts
// before its descendants, since its key is the start of theirs.
std::vector<int> HierarchyKey(const SceneObject* object) {
  std::vector<int> key;
  for (const SceneObject* o = object; o != nullptr; o = o->parent()) key.push_back(o->GetSiblingIndex());
  key.push_back(object->root()->scene().handle());
  std::reverse(key.begin(), key.end());
  return key;
}

void OnBeginCamera(Camera* camera) { D().currentCamera = camera; }

}  // namespace

// Runs whenever a canvas is enabled, so each part is added only if it is not there already. The
// event listeners are looked up by id, which adds them again if the events have lost them.
void CanvasDrawer::EnsureInstalled() {
  DrawerState& s = D();
  if (!Graphics::afterCameras().Contains(s.afterCameras))
    s.afterCameras = Graphics::afterCameras().Add([] { CanvasDrawer::DrawOverlays(); });
  if (!Graphics::beginCameraRendering().Contains(s.beginCamera))
    s.beginCamera = Graphics::beginCameraRendering().Add(&OnBeginCamera);
  if (s.hookInstalled) return;
  s.hook = FrameLoop::AddHook(FrameHook::Render, [] { CanvasDrawer::UpdateCanvases(); }, kUpdateHookOrder);
  s.hookInstalled = true;
}

void CanvasDrawer::Uninstall() {
  DrawerState& s = D();
  if (!s.hookInstalled) return;
  // A reset of the frame loop destroys every canvas, so the last one going
  // takes the hook with it and the next one adds it again.
  FrameLoop::RemoveHook(s.hook);
  s.hook = 0;
  s.hookInstalled = false;
  // The event listeners stay in place, so DrawOverlays can still run; with the list empty it has
  // no canvas pointers left to follow.
  s.overlay.clear();
  s.overlayOrder.clear();
}

// Canvas makes only this class a friend, so the free functions above reach its draw list through
// here.
CanvasDrawList& CanvasDrawer::DrawListOf(Canvas& canvas) { return canvas.m_DrawList; }

void CanvasDrawer::SetRenderOrder(const Canvas& canvas, int order) { const_cast<Canvas&>(canvas).m_RenderOrder = order; }

void CanvasDrawer::UpdateCanvases() {
  DrawerState& s = D();
  // A ForceUpdateCanvases call from inside a callback of this update returns at once instead of
  // starting over.
  if (s.updating) return;
  s.updating = true;
  ++s.updates;

  // Scale and place first: layout measures against the placed roots.
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::allCanvases()) {
    // Gathered in a list of its own, so the registry is not being walked while scalers and
    // placement run.
    if (c->isRootCanvas()) roots.push_back(c);
  }
  for (Canvas* c : roots) {
    if (auto* scaler = c->GetComponent<CanvasScaler>()) scaler->Handle();
    PlaceRoot(*c);
  }

  // Listeners run before the registry's rebuild pass, and both come before batching, so the meshes
  // gathered below include their changes.
  Canvas::willRenderCanvases().Invoke();
  CanvasUpdateRegistry::PerformUpdate();

  // Callbacks may have enabled or disabled canvases.
  roots.clear();
  for (Canvas* c : Canvas::allCanvases()) {
    if (c->isRootCanvas()) roots.push_back(c);
  }
  std::vector<std::pair<std::vector<int>, Canvas*>> ranked;
  for (Canvas* c : roots) ranked.emplace_back(HierarchyKey(c->sceneObject()), c);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  s.stats = UIFrameStats{};
  s.overlay.clear();
  // Canvases that end up with no batch keep -1, which renderOrder reports as not drawn.
  for (Canvas* c : Canvas::allCanvases()) SetRenderOrder(*c, -1);
  for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
    Canvas& root = *ranked[rank].second;
    BuildDrawList(root);
    const bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay ||
                         (root.renderMode() == RenderMode::ScreenSpaceCamera && root.worldCamera() == nullptr);
    int groupIndex = 0;
    const Canvas* lastGroup = nullptr;
    // A canvas's batches lie next to each other, because BuildDrawList finishes one group before
    // the next. A change of canvas therefore marks a new group.
    for (const UIBatch& b : DrawListOf(root).batches) {
      if (b.canvas == lastGroup) continue;
      lastGroup = b.canvas;
      if (overlay) {
        s.overlay.push_back(OverlayEntry{&root, b.canvas, b.sortingOrder, rank, groupIndex});
      } else {
        // Counted within each root, unlike overlays, which are numbered across all roots further
        // down.
        SetRenderOrder(*b.canvas, groupIndex);
      }
      ++groupIndex;
    }
  }
  std::stable_sort(s.overlay.begin(), s.overlay.end(), [](const OverlayEntry& a, const OverlayEntry& b) {
    // The sorting order comes before the root, so a nested canvas of order 10 in one root is drawn
    // over a whole second root of order 5. Hierarchy rank and then group order settle ties.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.rootRank != b.rootRank) return a.rootRank < b.rootRank;
    return a.groupIndex < b.groupIndex;
  });
  s.overlayOrder.clear();
  for (std::size_t i = 0; i < s.overlay.size(); ++i) {
    SetRenderOrder(*s.overlay[i].group, static_cast<int>(i));
    s.overlayOrder.push_back(s.overlay[i].group);
  }
  s.last = s.stats;
  s.updating = false;
}

// Draws the sorted overlay entries straight to the device in pixel coordinates, with the origin at
// the lower left. The view is set at the first batch that draws, so a frame without overlays
// leaves the device as the cameras left it.
void CanvasDrawer::DrawOverlays() {
  DrawerState& s = D();
  // The cameras are finished; from here drawMesh returns nothing for canvases bound to one.
  s.currentCamera = nullptr;
  RenderDevice& device = Graphics::device();
  int draws = 0;
  bool viewSet = false;
  for (const OverlayEntry& e : s.overlay) {
    // A canvas disabled since the update has dropped its list.
    const CanvasDrawList& list = DrawListOf(*e.root);
    if (!list.mesh) continue;
    for (const UIBatch& b : list.batches) {
      // The root's list holds the batches of all its canvases. Others are skipped here and drawn
      // at their own place in the order.
      if (b.canvas != e.group || !b.material || b.indexCount == 0) continue;
      if (!viewSet) {
        ViewState view;
        // At least one pixel each way, since a zero width or height would make the projection
        // divide by zero.
        view.projection = glm::ortho(0.0f, static_cast<float>(std::max(1, Screen::width())), 0.0f,
                                     static_cast<float>(std::max(1, Screen::height())), -kOverlayDepthRange,
                                     kOverlayDepthRange);
        device.SetView(view, SceneLighting{});
        // Overlays sit over the scene whatever its depth says.
        device.Clear(false, true, Color::clear());
        viewSet = true;
      }
      DrawCommand cmd;
      cmd.mesh = list.mesh.get();
      cmd.submesh = b.submesh;
      cmd.material = b.material.get();
      device.Draw(cmd);
      ++draws;
    }
  }
  // Written into the finished statistics, because the update copied them before any overlay was
  // drawn. It counts overlay draws only.
  s.last.drawCalls = draws;
}

const Camera* CanvasDrawer::currentCamera() { return D().currentCamera; }
const std::vector<const Canvas*>& CanvasDrawer::overlayDrawOrder() { return D().overlayOrder; }
const UIFrameStats& CanvasDrawer::lastFrameStats() { return D().last; }

void CanvasDrawer::ResetForTests() {
  DrawerState& s = D();
  // Must come before the state is replaced, which forgets the hook's id.
  FrameLoop::RemoveHook(s.hook);
  s = DrawerState{};
}

}  // namespace Engine::UI
