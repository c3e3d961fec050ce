/*
 * Validates and builds sprites, and derives the values drawing needs from the rectangle, border
 * and texture size. Create checks its input before making the object, and UpdateUVs runs last
 * because it reads the texture, rectangle and border set above it.
 */
#include "engine/assets/Sprite.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + ")";
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
  if (!texture) {
    Log::Error("Sprite.Create needs a texture");
    return nullptr;
  }
  // Comparisons with NaN are false, so a NaN rectangle would pass the range tests below;
  // finiteness is tested first.
  const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                      std::isfinite(rect.height);
  if (!finite || rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f ||
      rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height())) {
    Log::Error("Sprite.Create: the rectangle " + Describe(rect) + " does not lie within the texture '" +
               texture->name() + "' (" + std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
               ")");
    return nullptr;
  }
  // Written as a negated test so that NaN fails it too; size() later divides by this value.
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
    Log::Error("Sprite.Create: pixels per unit must be positive");
    return nullptr;
  }
  if (border.x < 0.0f || border.y < 0.0f || border.z < 0.0f || border.w < 0.0f ||
      border.x + border.z > rect.width || border.y + border.w > rect.height) {
    Log::Error("Sprite.Create: the border does not fit the rectangle " + Describe(rect));
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->m_Texture = std::move(texture);
  sprite->m_Rect = rect;
  sprite->m_TextureRect = rect;
  sprite->m_Border = border;
  sprite->m_PixelsPerUnit = pixelsPerUnit;
  // Stored in pixels: pivot (0.5, 0.5) of a 64x96 rectangle becomes (32, 48), and normalizedPivot
  // divides it back.
  sprite->m_Pivot = Vector2(pivot.x * rect.width, pivot.y * rect.height);
  sprite->m_WrapMode = sprite->m_Texture->wrapMode();
  sprite->UpdateUVs();
  return sprite;
}

Vector2 Sprite::normalizedPivot() const {
  if (m_Rect.width <= 0.0f || m_Rect.height <= 0.0f) return Vector2(0.5f, 0.5f);
  return Vector2(m_Pivot.x / m_Rect.width, m_Pivot.y / m_Rect.height);
}

Vector2 Sprite::size() const { return Vector2(m_Rect.width, m_Rect.height) / m_PixelsPerUnit; }

void Sprite::SetPadding(const Vector4& padding) {
  m_Padding = padding;
  // Each side moves inwards: padding (2, 3, 4, 5) on a 64x96 rectangle at the origin leaves (2, 3)
  // to (60, 91).
  m_TextureRect = Rect::MinMaxRect(m_Rect.xMin() + padding.x, m_Rect.yMin() + padding.y, m_Rect.xMax() - padding.z,
                                   m_Rect.yMax() - padding.w);
}

void Sprite::UpdateUVs() {
  const float w = m_Texture ? static_cast<float>(m_Texture->width()) : 0.0f;
  const float h = m_Texture ? static_cast<float>(m_Texture->height()) : 0.0f;
  if (w <= 0.0f || h <= 0.0f) return;
  // For a 256x128 texture and a 64x32 rectangle at (64, 0), the outer UV is (0.25, 0, 0.5, 0.25);
  // a border of 4 on each side makes the inner one (0.265625, 0.03125, 0.484375, 0.21875).
  m_OuterUV = Vector4(m_Rect.xMin() / w, m_Rect.yMin() / h, m_Rect.xMax() / w, m_Rect.yMax() / h);
  m_InnerUV = Vector4((m_Rect.xMin() + m_Border.x) / w, (m_Rect.yMin() + m_Border.y) / h,
                      (m_Rect.xMax() - m_Border.z) / w, (m_Rect.yMax() - m_Border.w) / h);
}

}  // namespace Engine
