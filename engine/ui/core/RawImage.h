#pragma once
// RawImage: draws a texture (an asset or a render texture, say a camera's
// preview) into its rect, showing the part uvRect names (0..1 of the
// texture; values outside repeat or clamp by the texture's wrap mode).

#include "engine/math/Rect.h"
#include "engine/render/TextureRef.h"
#include "engine/ui/core/MaskableGraphic.h"

namespace Engine::UI {

class RawImage : public Cloneable<RawImage, MaskableGraphic> {
public:
  RawImage() = default;
  RawImage(const RawImage& other) = default;

  const TextureRef& texture() const { return m_Texture; }
  void SetTexture(TextureRef texture);
  const Rect& uvRect() const { return m_UVRect; }
  void SetUVRect(const Rect& rect);

  // White when no texture is set.
  TextureRef mainTexture() const override;
  // The texture's pixels times the uvRect's size.
  void SetNativeSize() override;

protected:
  void OnPopulateMesh(VertexHelper& vh) override;

  TextureRef m_Texture;
  Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine::UI
