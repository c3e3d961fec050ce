/*
 * Turns a graphic's state into a mesh, materials and textures on its canvas renderer. Setters only
 * raise a dirty flag and queue the graphic; the registry later calls Rebuild, which does the
 * flagged work once, however many changes came before. Enabling dirties everything and disabling
 * clears the renderer, so changes made while inactive need no tracking. Hit tests walk up the
 * hierarchy asking filters, and fades move the renderer's tint without touching the mesh. The
 * nearest canvas is cached until the hierarchy changes.
 */
#include "engine/ui/core/Graphic.h"

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/IMeshModifier.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/core/VertexHelper.h"
#include "engine/ui/core/UIComponentKinds.h"

namespace Engine::UI {

namespace {
// Every graphic alive now. Lists kept between frames (a canvas's last draw
// list) may still name a graphic destroyed since; readers check here first.
std::unordered_set<const Graphic*>& LiveGraphics() {
  static std::unordered_set<const Graphic*> live;
  return live;
}
}  // namespace

bool Graphic::IsAlive(const Graphic* graphic) { return graphic != nullptr && LiveGraphics().count(graphic) != 0; }

Graphic::Graphic() {
  LiveGraphics().insert(this);
  m_ColorTweenRunner.Init(this);
}

// Dirty flags, the cached canvas, dirty callbacks and any running fade are not taken over; the
// copy starts with their defaults and queues itself when enabled.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      ICanvasElement(other),
      m_Color(other.m_Color),
      m_Material(other.m_Material),
      m_RaycastTarget(other.m_RaycastTarget),
      m_RaycastPadding(other.m_RaycastPadding),
      m_CanvasRenderer(other.m_CanvasRenderer) {
  LiveGraphics().insert(this);
  // The copied renderer carries the source's draw position, but this graphic has not been drawn
  // yet.
  m_CanvasRenderer.SetAbsoluteDepth(-1);
  m_ColorTweenRunner.Init(this);
}

// Both the live set and the registry hold plain pointers, so each must forget this one before the
// memory goes.
Graphic::~Graphic() {
  LiveGraphics().erase(this);
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
}

// ---------------------------------------------------------------------------
// [SECTION] Appearance

void Graphic::SetColor(const Color& color) {
  if (m_Color == color) return;
  m_Color = color;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const { return m_Material ? m_Material : defaultMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  // Compares the pointers, so editing a material in place and setting it again queues nothing.
  if (m_Material == material) return;
  m_Material = std::move(material);
  SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::defaultMaterial() const { return defaultGraphicMaterial(); }

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Material::Create("UI/Default");
    if (m) m->SetName("Default UI Material");
    return m;
  }();
  return material;
}

std::shared_ptr<Material> Graphic::materialForRendering() const {
  std::shared_ptr<Material> current = material();
  if (SceneObject* o = sceneObject()) {
    // Modifiers chain in component order, each receiving the previous one's result. Reordering
    // components can therefore change the material drawn.
    for (Component* c : o->components()) {
      auto* modifier = dynamic_cast<IMaterialModifier*>(c);
      if (modifier == nullptr || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
      current = modifier->GetModifiedMaterial(current);
    }
  }
  return current;
}

const std::shared_ptr<Texture2D>& Graphic::whiteTexture() {
  static const std::shared_ptr<Texture2D> texture = [] {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->SetName("UI White");
    // One entry per texel: 4 x 4 = 16.
    std::vector<Color32> pixels(16, Color32(255, 255, 255, 255));
    t->SetPixels32(pixels);
    t->Apply();
    return t;
  }();
  return texture;
}

TextureRef Graphic::mainTexture() const { return TextureRef(whiteTexture()); }

TextureRef Graphic::GetTextureForSubMesh(int submesh) const { return submesh == 0 ? mainTexture() : TextureRef(); }

// ---------------------------------------------------------------------------
// [SECTION] Canvas

void Graphic::CacheCanvas() const {
  m_Canvas = nullptr;
  if (SceneObject* o = sceneObject()) {
    for (SceneObject* s = o; s != nullptr; s = s->parent()) {
      Canvas* found = nullptr;
      for (Component* c : s->components()) {
        auto* canvas = UIComponentAs<Canvas>(c);
        if (canvas != nullptr && !canvas->IsDestroyed() && canvas->enabled()) {
          found = canvas;
          break;
        }
      }
      if (found != nullptr) {
        m_Canvas = found;
        break;
      }
    }
  }
  // Set even when no canvas was found, so a graphic outside any canvas does not walk its parents
  // on every call.
  m_CanvasCached = true;
}

Canvas* Graphic::canvas() const {
  Canvas* c = m_CanvasCached ? m_Canvas.get() : nullptr;
  // A cached canvas that was disabled since is searched for again, which may find an enabled one
  // further up.
  if (!m_CanvasCached || (c != nullptr && !c->enabled())) {
    CacheCanvas();
    c = m_Canvas.get();
  }
  return c;
}

void Graphic::OnCanvasHierarchyChanged() { m_CanvasCached = false; }

void Graphic::OnTransformParentChanged() {
  // Dropped before the active check, because an inactive graphic has changed parents too. Its
  // dirtying can wait for OnEnable.
  m_CanvasCached = false;
  if (!IsActive()) return;
  SetAllDirty();
}

// ---------------------------------------------------------------------------
// [SECTION] Dirtying and rebuilding

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  // Goes to the layout handler at once; the graphic itself does not enter the registry's layout
  // queue.
  CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
  m_OnDirtyLayout.Invoke();
}

void Graphic::SetVerticesDirty() {
  if (!IsActive()) return;
  // Vertices and material share one queue entry, and this flag tells Rebuild which of them to
  // redo. The callbacks below run on every call, even if the graphic was queued already.
  m_VertsDirty = true;
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
  m_OnDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty() {
  if (!IsActive()) return;
  m_MaterialDirty = true;
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
  m_OnDirtyMaterial.Invoke();
}

Transform* Graphic::elementTransform() const { return transform(); }

void Graphic::Rebuild(CanvasUpdate update) {
  if (update != CanvasUpdate::PreRender) return;
  // Geometry goes first, since UpdateMaterial sizes its slots by the submesh count of the mesh
  // held by the renderer.
  if (m_VertsDirty) {
    UpdateGeometry();
    m_VertsDirty = false;
  }
  if (m_MaterialDirty) {
    UpdateMaterial();
    m_MaterialDirty = false;
  }
}

void Graphic::UpdateGeometry() {
  // Meshes are built in one helper kept for the purpose, so that rebuilding
  // allocates nothing once it has grown. A rebuild started during another
  // (a mesh modifier drawing a graphic of its own) builds in a helper of
  // its own.
  static VertexHelper scratch;
  static bool scratchInUse = false;
  std::optional<VertexHelper> nested;
  if (scratchInUse) nested.emplace();
  VertexHelper& vh = nested ? *nested : scratch;
  // Only the call that took the shared helper may release it. If a nested call cleared the flag, a
  // further rebuild would build into the helper the outermost one is still filling.
  const bool claimed = !nested;
  scratchInUse = true;
  vh.Clear();
  const RectTransform* rt = rectTransform();
  if (rt != nullptr) {
    const Rect r = rt->rect();
    // A rect with a negative side, say width -20, skips population, but the steps below still run,
    // so the old mesh is replaced by an empty one plus whatever modifiers add. Zero sizes do
    // populate.
    if (r.width >= 0.0f && r.height >= 0.0f) OnPopulateMesh(vh);
  }
  ApplyMeshModifiers(vh);
  m_CanvasRenderer.SetMesh(vh);
  if (claimed) scratchInUse = false;
  // Covers a change of submesh count when only the vertices were dirty: a mesh going from 1 to 3
  // submeshes needs two more slots. An empty mesh counts as 1, matching the minimum in
  // UpdateMaterial.
  if (m_CanvasRenderer.materialCount() != std::max(1, vh.subMeshCount())) UpdateMaterial();
}

void Graphic::UpdateMaterial() {
  const int count = std::max(1, m_CanvasRenderer.subMeshCount());
  const std::shared_ptr<Material> mat = materialForRendering();
  m_CanvasRenderer.SetMaterialCount(count);
  for (int i = 0; i < count; ++i) {
    // Every submesh shares the one modified material; only the texture differs by index.
    m_CanvasRenderer.SetMaterial(mat, i);
    m_CanvasRenderer.SetTexture(GetTextureForSubMesh(i), i);
  }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetPixelAdjustedRect();
  vh.Clear();
  const Color32 c = m_Color.ToColor32();
  // Corners run bottom left, top left, top right, bottom right, with texture coordinates from 0 to
  // 1. A 100 x 50 rect centred on the origin gives (-50,-25), (-50,25), (50,25), (50,-25). The two
  // triangles share the diagonal between vertices 0 and 2, so this order and the indices below
  // must change together.
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector4(0.0f, 1.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector4(1.0f, 0.0f, 0.0f, 0.0f));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void Graphic::ApplyMeshModifiers(VertexHelper& vh) {
  SceneObject* o = sceneObject();
  if (o == nullptr) return;
  for (Component* c : o->components()) {
    auto* modifier = dynamic_cast<IMeshModifier*>(c);
    if (modifier == nullptr || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    // Each modifier works on the mesh the previous one left, in component order.
    modifier->ModifyMesh(vh);
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Lifecycle

void Graphic::OnEnable() {
  // The graphic may have been moved under another canvas while disabled.
  m_CanvasCached = false;
  SetAllDirty();
}

void Graphic::OnDisable() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  m_CanvasRenderer.Clear();
  m_CanvasRenderer.SetAbsoluteDepth(-1);
  // Rebuilt in full when enabled again.
  m_VertsDirty = false;
  m_MaterialDirty = false;
  // Calls the registry directly because SetLayoutDirty returns early for an inactive graphic, and
  // the layout still has to learn that this one is gone.
  CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::OnRectTransformDimensionsChange() {
  if (sceneObject() == nullptr || !sceneObject()->activeInHierarchy()) return;
  // During a layout pass the layout is what moved it.
  if (CanvasUpdateRegistry::IsRebuildingLayout()) {
    // The graphic queue runs after layout in the same update, so the mesh is built from the final
    // rect.
    SetVerticesDirty();
  } else {
    SetVerticesDirty();
    SetLayoutDirty();
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Hit testing

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (const SceneObject* o = sceneObject(); o != nullptr;) {
    bool continueTraversal = true;
    for (Component* c : o->components()) {
      if (c->IsDestroyed()) continue;
      if (auto* canvas = UIComponentAs<Canvas>(c); canvas != nullptr && canvas->overrideSorting()) {
        // Stops only the climb to the parent; the remaining components on this object are still
        // asked.
        continueTraversal = false;
      }
      auto* filter = UIRaycastFilterOf(c);
      if (filter == nullptr || !c->isActiveAndEnabled()) continue;
      bool valid = true;
      if (auto* group = UIComponentAs<CanvasGroup>(c)) {
        // The first group that ignores its parents is still asked itself, then later groups are
        // skipped. With groups A (ignoring), B and C going upwards, only A decides; filters that
        // are not groups are asked all the way up.
        if (!ignoreParentGroups && group->ignoreParentGroups()) {
          ignoreParentGroups = true;
          valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
        } else if (!ignoreParentGroups) {
          valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
        }
      } else {
        valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
      }
      if (!valid) return false;
    }
    o = continueTraversal ? o->parent() : nullptr;
  }
  return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Sizing

Rect Graphic::GetPixelAdjustedRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return Rect();
  const Canvas* c = canvas();
  // Snapping applies only to a pixel-perfect canvas outside world space with a non-zero scale;
  // otherwise the rect is returned unsnapped.
  if (c == nullptr || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f || !c->pixelPerfect())
    return rt->rect();
  return RectTransformUtility::PixelAdjustRect(rt, c);
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& point) const {
  const Canvas* c = canvas();
  if (c == nullptr || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f || !c->pixelPerfect())
    return point;
  return RectTransformUtility::PixelAdjustPoint(point, transform(), c);
}

// ---------------------------------------------------------------------------
// [SECTION] Fades

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
  if (!useRGB && !useAlpha) return;
  // Starting from the present tint lets a new fade take over halfway through an old one without a
  // jump.
  const Color current = m_CanvasRenderer.GetColor();
  if (current == targetColor) {
    // The tint is already right, but a fade still running would carry it away again.
    m_ColorTweenRunner.StopTween();
    return;
  }
  ColorTween tween;
  tween.tweenMode = useRGB && useAlpha ? ColorTween::ColorTweenMode::All
                    : useRGB           ? ColorTween::ColorTweenMode::RGB
                                       : ColorTween::ColorTweenMode::Alpha;
  tween.tweenDuration = duration;
  tween.startColor = current;
  tween.targetColor = targetColor;
  tween.tweenIgnoreTimeScale = ignoreTimeScale;
  // Writes the tint only, so a fade queues no rebuild. The capture of this is why a copied graphic
  // sets up its own runner instead of sharing the source's tween.
  tween.onColorChange = [this](const Color& c) { m_CanvasRenderer.SetColor(c); };
  m_ColorTweenRunner.StartTween(std::move(tween));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is a filler: with useRGB false the tween runs in Alpha mode.
  CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

}  // namespace Engine::UI
