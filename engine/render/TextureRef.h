#pragma once
// TextureRef: what a material slot (or a raw image) shows: a Texture2D from
// the assets or a RenderTexture, shared with whoever else holds it.

#include <cstddef>
#include <memory>

namespace Engine {

class Texture2D;
class RenderTexture;

class TextureRef {
public:
  TextureRef() = default;
  TextureRef(std::nullptr_t) {}
  TextureRef(std::shared_ptr<Texture2D> texture) : m_Texture2D(std::move(texture)) {}
  TextureRef(std::shared_ptr<RenderTexture> texture) : m_RenderTexture(std::move(texture)) {}

  const std::shared_ptr<Texture2D>& texture2D() const { return m_Texture2D; }
  const std::shared_ptr<RenderTexture>& renderTexture() const { return m_RenderTexture; }
  bool empty() const { return !m_Texture2D && !m_RenderTexture; }
  explicit operator bool() const { return !empty(); }
  // 0 for an empty reference.
  int width() const;
  int height() const;

  friend bool operator==(const TextureRef& a, const TextureRef& b) {
    return a.m_Texture2D == b.m_Texture2D && a.m_RenderTexture == b.m_RenderTexture;
  }
  friend bool operator!=(const TextureRef& a, const TextureRef& b) { return !(a == b); }

private:
  std::shared_ptr<Texture2D> m_Texture2D;
  std::shared_ptr<RenderTexture> m_RenderTexture;
};

}  // namespace Engine
