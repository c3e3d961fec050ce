#pragma once
// SpriteRenderer: draws a sprite as a quad in the object's XY plane, sized
// by the sprite's pixels per unit and placed by its pivot, tinted by color
// (as vertex colour). Draws with "Sprites/Default" unless given another
// material; the sprite's texture is bound as _MainTex for this renderer.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  const Color& color() const { return m_Color; }
  void SetColor(const Color& color);
  // Mirrors the quad about the pivot.
  bool flipX() const { return m_FlipX; }
  void SetFlipX(bool flip);
  bool flipY() const { return m_FlipY; }
  void SetFlipY(bool flip);

  const Mesh* drawMesh() const override;
  const MaterialPropertyBlock* drawProperties() const override;

  // The material every sprite renderer starts with.
  static std::shared_ptr<Material> DefaultMaterial();

private:
  void Rebuild() const;

  std::shared_ptr<Sprite> m_Sprite;
  Color m_Color = Color::white();
  bool m_FlipX = false;
  bool m_FlipY = false;
  mutable std::shared_ptr<Mesh> m_Mesh;
  mutable bool m_Dirty = true;
  mutable MaterialPropertyBlock m_DrawBlock;
  mutable std::uint64_t m_BlockVersion = 0;
  mutable const Sprite* m_BlockSprite = nullptr;
};

}  // namespace Engine
