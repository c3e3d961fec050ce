/*
 * Shows, fades and re-textures a weapon model through the renderer that SetParts stored.
 */
#include "views/board/reenactment/ModelWeaponView.h"

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRef.h"
#include "engine/scene/SceneObject.h"

namespace Vesko::View {

void ModelWeaponView::SetParts(Engine::Renderer* modelRenderer, Engine::Transform* lookAtTarget) {
  m_ModelRenderer = modelRenderer;
  m_LookAtTarget = lookAtTarget;
}

void ModelWeaponView::SetActive(bool active) {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(active);
}

void ModelWeaponView::SetAlpha(float alpha, EFade /*mode*/) {
  // Stored before the renderer is looked up, so GetAlpha returns the last value set even when
  // there is no material to fade.
  m_Alpha = alpha;
  Engine::Renderer* renderer = m_ModelRenderer.get();
  // Red, green and blue stay at 1, so an alpha of 0.25 writes (1, 1, 1, 0.25). The fade is the
  // same for every mode.
  if (const auto material = renderer ? renderer->sharedMaterial() : nullptr)
    material->SetColor(kColourProperty, Engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

void ModelWeaponView::FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> matcap) {
  Engine::Renderer* renderer = m_ModelRenderer.get();
  if (!renderer) return;
  for (const auto& material : renderer->materials())
    if (material) material->SetTexture(kMatcapProperty, Engine::TextureRef(matcap));
}

}  // namespace Vesko::View
