#pragma once
// Graphic: the base of everything a canvas draws (images, text, lines).
//
// A graphic builds its mesh in OnPopulateMesh, in its RectTransform's
// local space; subclasses override it to draw what they like. Changes are
// not drawn at once: SetVerticesDirty / SetMaterialDirty queue the graphic
// in the CanvasUpdateRegistry, which rebuilds it before canvases draw;
// SetLayoutDirty tells the layout system. Each kind of dirtying raises its
// callback list (onDirtyVertices, onDirtyMaterial, onDirtyLayout).
//
// Colour: the vertices carry color(); the CanvasRenderer's tint multiplies
// it (CrossFadeColor and CrossFadeAlpha move the tint, so a button's
// colour tint and the graphic's own colour stay apart), and so do the
// canvas groups above.
//
// Hits: GraphicRaycaster tests raycastTarget graphics under the pointer
// (the rect grown by raycastPadding), then Raycast, which asks every
// ICanvasRaycastFilter from here up to the root canvas (canvas groups,
// rect masks, alpha hit tests). A nested canvas with overrideSorting ends
// that walk.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureRef.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasRenderer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/TweenRunner.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine {
class Camera;
class Material;
class Texture2D;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class RectTransform;
class VertexHelper;

class Graphic : public UIBehaviour, public ICanvasElement {
public:
  Graphic();
  Graphic(const Graphic& other);
  ~Graphic() override;
  // Whether the pointer names a graphic that has not been destroyed.
  static bool IsAlive(const Graphic* graphic);

  // --- appearance ---
  const Color& color() const { return m_Color; }
  virtual void SetColor(const Color& color);
  // The material set here, or defaultMaterial() when none is.
  std::shared_ptr<Material> material() const;
  virtual void SetMaterial(std::shared_ptr<Material> material);
  // "UI/Default", shared by every graphic that sets no material.
  virtual std::shared_ptr<Material> defaultMaterial() const;
  static std::shared_ptr<Material> defaultGraphicMaterial();
  // What is drawn: material() through the IMaterialModifier components on
  // the object.
  virtual std::shared_ptr<Material> materialForRendering() const;
  // The texture bound as _MainTex (a plain white texture by default).
  virtual TextureRef mainTexture() const;
  // The texture of each submesh of the populated mesh (text with inline
  // sprites draws several); submesh 0 is mainTexture().
  virtual TextureRef GetTextureForSubMesh(int submesh) const;
  static const std::shared_ptr<Texture2D>& whiteTexture();

  // --- hit testing ---
  bool raycastTarget() const { return m_RaycastTarget; }
  virtual void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
  // Grows (negative values) or shrinks the hit area: left, bottom, right, top.
  const Vector4& raycastPadding() const { return m_RaycastPadding; }
  void SetRaycastPadding(const Vector4& padding) { m_RaycastPadding = padding; }
  // Whether a hit at screenPoint counts (see above).
  virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

  // --- where it draws ---
  // The nearest enabled Canvas at or above this object.
  Canvas* canvas() const;
  CanvasRenderer* canvasRenderer() { return &m_CanvasRenderer; }
  const CanvasRenderer* canvasRenderer() const { return &m_CanvasRenderer; }
  // Draw position within the root canvas in the last frame (-1: not drawn).
  int depth() const { return m_CanvasRenderer.absoluteDepth(); }

  // --- dirtying and rebuilding ---
  virtual void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  bool verticesDirty() const { return m_VertsDirty; }
  bool materialDirty() const { return m_MaterialDirty; }
  Event<>& onDirtyLayout() { return m_OnDirtyLayout; }
  Event<>& onDirtyVertices() { return m_OnDirtyVertices; }
  Event<>& onDirtyMaterial() { return m_OnDirtyMaterial; }
  void RegisterDirtyLayoutCallback(std::function<void()> callback) { m_OnDirtyLayout.Add(std::move(callback)); }
  void RegisterDirtyVerticesCallback(std::function<void()> callback) { m_OnDirtyVertices.Add(std::move(callback)); }
  void RegisterDirtyMaterialCallback(std::function<void()> callback) { m_OnDirtyMaterial.Add(std::move(callback)); }

  // ICanvasElement
  void Rebuild(CanvasUpdate update) override;
  Transform* elementTransform() const override;
  void LayoutComplete() override {}
  void GraphicUpdateComplete() override {}
  bool IsDestroyedElement() const override { return IsMarkedForDestroy(); }

  // Makes the mesh and hands it to the canvas renderer now.
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();

  // --- sizing ---
  // Sizes the rect to the content's own size (images: the sprite's pixels);
  // nothing for a plain graphic.
  virtual void SetNativeSize() {}
  // The rect, snapped to whole screen pixels on pixel-perfect canvases.
  Rect GetPixelAdjustedRect() const;
  Vector2 PixelAdjustPoint(const Vector2& point) const;

  // --- fades (of the canvas renderer's tint) ---
  void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
    CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha, true);
  }
  virtual void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                              bool useRGB);
  virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool isFading() const { return m_ColorTweenRunner.isRunning(); }

  void OnRectTransformDimensionsChange() override;
  void OnCanvasHierarchyChanged() override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  void OnDidApplyAnimationProperties() override { SetAllDirty(); }

  // Fills vh with the graphic's mesh; the default is the rect in color().
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Applies the IMeshModifier components of the object.
  void ApplyMeshModifiers(VertexHelper& vh);

  Color m_Color = Color::white();
  std::shared_ptr<Material> m_Material;
  bool m_RaycastTarget = true;
  Vector4 m_RaycastPadding{0.0f};
  CanvasRenderer m_CanvasRenderer;
  TweenRunner m_ColorTweenRunner;
  bool m_VertsDirty = false;
  bool m_MaterialDirty = false;

private:
  void CacheCanvas() const;

  mutable Ref<Canvas> m_Canvas;
  mutable bool m_CanvasCached = false;
  Event<> m_OnDirtyLayout;
  Event<> m_OnDirtyVertices;
  Event<> m_OnDirtyMaterial;
};

}  // namespace Engine::UI
