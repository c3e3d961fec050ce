/*
 * Holds on to the parts of a suspect model and acts on them. SetParts stores the references, the
 * header's getters hand them out, and the matcap call works through the stored renderer.
 */
#include "views/board/reenactment/ModelSuspectView.h"

#include "core/logging/M.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRef.h"
#include "engine/scene/SceneObject.h"

namespace Vesko::View {

void ModelSuspectView::SetParts(Engine::IAnimator* animator, Engine::Renderer* modelRenderer,
                                Engine::Transform* targetLocator, Engine::Transform* weaponParentLocator,
                                Engine::Transform* weaponCameraLocator) {
  // All five references are replaced together, so a caller that changes one has to pass the other
  // four again.
  m_Animator = animator;
  m_ModelRenderer = modelRenderer;
  m_SuspectTargetLocator = targetLocator;
  m_WeaponParentLocator = weaponParentLocator;
  m_WeaponVCamLocator = weaponCameraLocator;
}

void ModelSuspectView::SetActive(bool active) {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(active);
}

void ModelSuspectView::FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> matcap) {
  Engine::Renderer* renderer = m_ModelRenderer.get();
  // Logged ahead of the null check below, so a call that changes nothing still leaves a line, such
  // as "Matcap on Figure (no renderer)".
  QztLogger::M::Log(kLogChannel, "Matcap on " + (sceneObject() ? sceneObject()->name() : std::string("?")) + " (" +
                                     (renderer && renderer->sceneObject() ? renderer->sceneObject()->name()
                                                                          : std::string("no renderer")) +
                                     ")");
  if (!renderer) return;
  for (const auto& material : renderer->materials())
    if (material) material->SetTexture(kMatcapProperty, Engine::TextureRef(matcap));
}

}  // namespace Vesko::View
