/*
 * Draws one quad over the pixel-adjusted rect with the corners of uvRect as its texture
 * coordinates, and sizes the rect from the texture on request.
 */
#include "engine/ui/core/RawImage.h"

#include <cmath>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/VertexHelper.h"

namespace Engine::UI {

void RawImage::SetTexture(TextureRef texture) {
  if (m_Texture == texture) return;
  m_Texture = std::move(texture);
  SetVerticesDirty();
  SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& rect) {
  if (m_UVRect == rect) return;
  m_UVRect = rect;
  SetVerticesDirty();
}

TextureRef RawImage::mainTexture() const { return m_Texture ? m_Texture : TextureRef(whiteTexture()); }

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  // Without a texture there is no native size, so the current size stays.
  if (!m_Texture || rt == nullptr) return;
  const float w = std::round(static_cast<float>(m_Texture.width()) * m_UVRect.width);
  const float h = std::round(static_cast<float>(m_Texture.height()) * m_UVRect.height);
  // With both anchors at one point the parent's size drops out and sizeDelta is the size itself. A
  // 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vector2(w, h));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Rect r = GetPixelAdjustedRect();
  const Color32 c = m_Color.ToColor32();
  const Rect& uv = m_UVRect;
  // Corners run bottom-left, top-left, top-right, bottom-right; the two triangles share the
  // diagonal from 0 to 2 and rely on this order.
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector4(uv.xMin(), uv.yMin(), 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector4(uv.xMin(), uv.yMax(), 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector4(uv.xMax(), uv.yMax(), 0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector4(uv.xMax(), uv.yMin(), 0.0f, 0.0f));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace Engine::UI
