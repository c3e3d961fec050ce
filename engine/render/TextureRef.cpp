/*
 * Reads the size through whichever texture the reference holds, asking the Texture2D first; an
 * empty reference measures 0 by 0.
 */
#include "engine/render/TextureRef.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

int TextureRef::width() const {
  if (m_Texture2D) return m_Texture2D->width();
  if (m_RenderTexture) return m_RenderTexture->width();
  return 0;
}

int TextureRef::height() const {
  if (m_Texture2D) return m_Texture2D->height();
  if (m_RenderTexture) return m_RenderTexture->height();
  return 0;
}

}  // namespace Engine
