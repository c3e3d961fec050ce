#pragma once
// Image: draws a sprite into its rect.
//
//   Simple   the sprite's rect stretched over the graphic's (preserveAspect
//            fits it inside instead)
//   Sliced   nine-slice: the border drawn at its pixel size (scaled down
//            when the rect is too small for it), the middle stretched;
//            fillCenter false leaves the middle out
//   Tiled    the middle repeated at the sprite's size, the border as in
//            Sliced
//   Filled   part of the sprite by fillAmount (0..1): horizontal or
//            vertical from fillOrigin, or radial 90/180/360 about a corner,
//            an edge's midpoint or the centre, clockwise or not
//
// Sizes follow pixelsPerUnit: the sprite's pixels per unit over the
// canvas's referencePixelsPerUnit, times pixelsPerUnitMultiplier. Sprite
// padding (trimmed transparent margins) is kept out of the drawn area.
// overrideSprite, when set, is drawn in place of sprite (a button's
// pressed state). With alphaHitTestMinimumThreshold above 0 a hit counts
// only where the sprite's pixel alpha reaches the threshold (the texture
// must be readable; an unreadable one logs an error once and hits as if
// the threshold were 0).
//
// Tiled meshes stay within kMaxTiledVertices: beyond it the tiles are made
// larger (ReportTooManyTiles says so). A sprite without a border that has a
// texture of its own (not packed) which wraps by repeating is tiled by the
// sampler: one quad whose texture coordinates run over several tiles.
//
// Derived images change a mode by overriding its Generate... function, or
// the sliced grid alone by GetSlicedBorders, which the hit test follows.

#include <memory>

#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/MaskableGraphic.h"

namespace Engine {
class Sprite;
class Texture2D;
}

namespace Engine::UI {

class Image : public Cloneable<Image, MaskableGraphic>, public ILayoutElement, public ICanvasRaycastFilter {
public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  Image(const Image& other) = default;

  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  virtual void SetSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
  virtual void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  // What is drawn: overrideSprite, else sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }

  Type type() const { return m_Type; }
  void SetType(Type type);
  bool preserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool value);
  bool fillCenter() const { return m_FillCenter; }
  void SetFillCenter(bool value);
  FillMethod fillMethod() const { return m_FillMethod; }
  // Resets fillOrigin to 0 when the method changes.
  void SetFillMethod(FillMethod method);
  float fillAmount() const { return m_FillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool fillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool value);
  // One of the Origin enums of the fill method, as a number.
  int fillOrigin() const { return m_FillOrigin; }
  void SetFillOrigin(int origin);
  float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
  // At least 0.01.
  void SetPixelsPerUnitMultiplier(float value);
  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
  void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitTestMinimumThreshold = value; }

  bool hasBorder() const;
  TextureRef mainTexture() const override;
  void SetNativeSize() override;

  // ILayoutElement: the sprite's size in canvas units (Sliced and Tiled: the
  // border for min).
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

  // Four vertices per quad: the most a tiled mesh is given.
  static constexpr int kMaxTiledVertices = 65000;

protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void OnCanvasHierarchyChanged() override;

  virtual void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect);
  virtual void GenerateSlicedSprite(VertexHelper& vh);
  virtual void GenerateTiledSprite(VertexHelper& vh);
  virtual void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect);

  // The rect less the sprite's padding (scaled to the rect), optionally
  // fitted to the sprite's aspect: xMin, yMin, xMax, yMax.
  Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
  // Border in canvas units, scaled down to fit rect.
  Vector4 GetAdjustedBorders(const Vector4& border, const Rect& rect) const;
  // Sliced mode's grid in rect (left, bottom, right, top, in canvas units):
  // the border zones, fitted to rect, and in padding (when asked for) the
  // trimmed margins; here the sprite's border and padding at pixelsPerUnit
  // times the multiplier. The hit test maps these border zones one to one
  // onto the sprite's border pixels.
  virtual Vector4 GetSlicedBorders(const Rect& rect, Vector4* padding) const;
  // Whether sliced mode keeps its quads of no area (a three-slice's empty
  // rows), so that every sliced mesh has all nine.
  virtual bool drawsEmptySlices() const { return false; }
  // The tiles of a tiled mesh were made larger to stay within
  // kMaxTiledVertices: a warning.
  virtual void ReportTooManyTiles() const;
  // The alpha hit test cannot read the sprite's texture (called once per
  // image): an error.
  virtual void ReportUnreadableTexture(const Texture2D& texture) const;

  // Texture coordinates of the sprite's pixels (its rect less trimmed
  // padding): xMin, yMin, xMax, yMax.
  static Vector4 OuterUV(const Sprite& sprite);
  // The quad from posMin to posMax: bottom-left, top-left, top-right,
  // bottom-right, and triangles (0, 1, 2) and (2, 3, 0).
  static void AddQuad(VertexHelper& vh, const Vector2& posMin, const Vector2& posMax, const Color32& color,
                      const Vector2& uvMin, const Vector2& uvMax);

  std::shared_ptr<Sprite> m_Sprite;
  std::shared_ptr<Sprite> m_OverrideSprite;
  Type m_Type = Type::Simple;
  bool m_PreserveAspect = false;
  bool m_FillCenter = true;
  FillMethod m_FillMethod = FillMethod::Radial360;
  float m_FillAmount = 1.0f;
  bool m_FillClockwise = true;
  int m_FillOrigin = 0;
  float m_PixelsPerUnitMultiplier = 1.0f;
  float m_AlphaHitTestMinimumThreshold = 0.0f;
  mutable bool m_ReportedUnreadable = false;
  // The canvas's reference pixels per unit the mesh was built for.
  float m_CachedReferencePixelsPerUnit = 100.0f;
};

}  // namespace Engine::UI
