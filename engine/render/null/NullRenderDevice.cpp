/*
 * Stands in for a GPU by counting draws, keeping the last skinned pose and answering reads with
 * blank pixels.
 */
#include "engine/render/null/NullRenderDevice.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skinning.h"

namespace Engine {

void NullRenderDevice::Draw(const DrawCommand& command) {
  ++m_Counters.draws;
  // Unskinned draws leave the last recorded pose untouched.
  if (command.joints == nullptr || command.mesh == nullptr) return;
  ++m_Counters.skinnedDraws;
  // Copied, so the palette stays readable after the caller's own changes.
  m_LastJoints = *command.joints;
  Skinning::SkinVertices(*command.mesh, m_LastJoints, m_LastSkinned);
}

bool NullRenderDevice::CreateRenderTexture(const RenderTexture& texture) {
  texture.MarkCreated();
  ++m_Counters.texturesCreated;
  return true;
}

bool NullRenderDevice::ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width, int& height) {
  if (source != nullptr) {
    width = source->width();
    height = source->height();
  } else {
    // Until a window target is configured the sizes are zero, and the screen's size is used.
    width = m_WindowWidth > 0 ? m_WindowWidth : Screen::width();
    height = m_WindowHeight > 0 ? m_WindowHeight : Screen::height();
  }
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(0, 0, 0, 0));
  // A zero side yields no pixels and reports failure.
  return width > 0 && height > 0;
}

}  // namespace Engine
