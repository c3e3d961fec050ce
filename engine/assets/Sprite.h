#pragma once
// Sprite: a rectangle of a texture drawn as a 2D image, with the nine-slice
// border, the pivot and the scale (pixels per unit) it is drawn with.
// Rectangles are in texture pixels from the bottom-left corner; borders and
// padding are (left, bottom, right, top).

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Engine {

class Sprite : public Asset {
public:
  // The sprite of a texture rectangle; pivot is normalised (0..1) within the
  // rectangle. Null, with an error, for a missing texture, a rectangle that
  // leaves the texture, a border larger than the rectangle or a scale that
  // is not positive.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                        const Vector4& border = Vector4(0.0f));
  Sprite() = default;
  const char* kindName() const override { return "Sprite"; }

  const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
  const Rect& rect() const { return m_Rect; }
  // Where the pixels sit in the texture (the rectangle less trimmed padding).
  const Rect& textureRect() const { return m_TextureRect; }
  const Vector4& border() const { return m_Border; }
  // Transparent margins trimmed away when the sprite was packed.
  const Vector4& padding() const { return m_Padding; }
  // Texture coordinates of the rectangle: (xMin, yMin, xMax, yMax).
  const Vector4& outerUV() const { return m_OuterUV; }
  // The same for the rectangle less its border (the stretched middle).
  const Vector4& innerUV() const { return m_InnerUV; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  // In pixels from the rectangle's bottom-left corner.
  Vector2 pivot() const { return m_Pivot; }
  Vector2 normalizedPivot() const;
  // True for sprites that share a sheet's texture with others.
  bool packed() const { return m_Packed; }
  TextureWrapMode wrapMode() const { return m_WrapMode; }
  // World size at the sprite's scale.
  Vector2 size() const;

  // For sheet loading: trimmed padding, packed flag.
  void SetPadding(const Vector4& padding);
  void SetPacked(bool packed) { m_Packed = packed; }
  void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

protected:
  void OnDestroy() override { m_Texture.reset(); }

private:
  void UpdateUVs();

  std::shared_ptr<Texture2D> m_Texture;
  Rect m_Rect;
  Rect m_TextureRect;
  Vector4 m_Border{0.0f};
  Vector4 m_Padding{0.0f};
  Vector4 m_OuterUV{0.0f};
  Vector4 m_InnerUV{0.0f};
  float m_PixelsPerUnit = 100.0f;
  Vector2 m_Pivot{0.0f};
  bool m_Packed = false;
  TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
};

}  // namespace Engine
