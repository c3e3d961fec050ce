/*
 * Draws a sprite through two caches filled on demand: a quad mesh and a property block with the
 * sprite's texture. Setters only raise m_Dirty, so several changes before a draw cost one rebuild.
 * The caches are mutable because the draw calls that fill them are const.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

// Copies the settings but not the caches. Sharing m_Mesh would let a rebuild of one renderer
// change the quad of the other; the copy starts dirty and makes its own.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable(other), m_Sprite(other.m_Sprite), m_Color(other.m_Color), m_FlipX(other.m_FlipX), m_FlipY(other.m_FlipY) {}

SpriteRenderer::~SpriteRenderer() = default;

// One instance serves every caller, so a change to it shows on all renderers that still use it.
std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = Material::Create("Sprites/Default");
    m->SetName("Sprites-Default");
    return m;
  }();
  return material;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  m_Sprite = std::move(sprite);
  m_Dirty = true;
}

void SpriteRenderer::SetColor(const Color& color) {
  m_Color = color;
  m_Dirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
  m_FlipX = flip;
  m_Dirty = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
  m_FlipY = flip;
  m_Dirty = true;
}

void SpriteRenderer::Rebuild() const {
  m_Dirty = false;
  if (!m_Sprite || m_Sprite->IsDestroyed() || !m_Sprite->texture()) {
    m_Mesh.reset();
    return;
  }
  if (!m_Mesh) {
    m_Mesh = std::make_shared<Mesh>("Sprite");
    m_Mesh->MarkDynamic();
  }
  const Sprite& s = *m_Sprite;
  const float ppu = s.pixelsPerUnit();
  const Vector2 pivot = s.pivot();
  const Rect& r = s.rect();
  // The pivot becomes the origin and pixels become units: a 100 x 50 rect with pivot (50, 0) at
  // 100 pixels per unit spans x -0.5 to 0.5 and y 0 to 0.5.
  float x0 = -pivot.x / ppu, x1 = (r.width - pivot.x) / ppu;
  float y0 = -pivot.y / ppu, y1 = (r.height - pivot.y) / ppu;
  // A single flip also reverses the winding. "Sprites/Default" has culling off and still shows the
  // quad; a material that culls back faces may not.
  if (m_FlipX) {
    x0 = -x0;
    x1 = -x1;
  }
  if (m_FlipY) {
    y0 = -y0;
    y1 = -y1;
  }
  const Vector4 uv = s.outerUV();
  m_Mesh->SetVertices({{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}});
  m_Mesh->SetUV0({{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}});
  m_Mesh->SetColors({m_Color, m_Color, m_Color, m_Color});
  m_Mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  // Counter-clockwise seen from -Z, where a default camera looks from.
  m_Mesh->SetTriangles({0, 1, 2, 0, 2, 3});
}

const Mesh* SpriteRenderer::drawMesh() const {
  if (m_Dirty) Rebuild();
  return m_Mesh.get();
}

const MaterialPropertyBlock* SpriteRenderer::drawProperties() const {
  const Sprite* sprite = m_Sprite.get();
  // Merges again only when the renderer's own block or the sprite pointer has changed. The merge
  // goes into a copy, so the sprite's texture never enters m_PropertyBlock, and a _MainTex set
  // there wins over the sprite's.
  if (m_BlockVersion != m_PropertyBlock.version() || m_BlockSprite != sprite) {
    static const int mainTex = Shader::PropertyToID("_MainTex");
    m_DrawBlock = m_PropertyBlock;
    if (sprite && !m_PropertyBlock.HasProperty(mainTex)) m_DrawBlock.SetTexture(mainTex, sprite->texture());
    m_BlockVersion = m_PropertyBlock.version();
    m_BlockSprite = sprite;
  }
  return m_DrawBlock.isEmpty() ? nullptr : &m_DrawBlock;
}

}  // namespace Engine
