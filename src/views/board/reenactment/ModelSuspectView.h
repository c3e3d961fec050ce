#pragma once
// The suspect view on a suspect model's template: its animator, the
// renderer drawing it (every material takes the matcap), and the locators
// the suspect close-up camera looks at, the weapon hangs from and the
// weapon close-up camera looks at. The reenactment stages, the cutscenes
// and the foyer place these models.

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "views/board/reenactment/SuspectView.h"

namespace Vesko::View {

class ModelSuspectView : public Engine::Cloneable<ModelSuspectView>, public SuspectView {
public:
  static constexpr const char* kLogChannel = "SuspectView";
  static constexpr const char* kMatcapProperty = "_MatcapTex";

  void SetParts(Engine::IAnimator* animator, Engine::Renderer* modelRenderer, Engine::Transform* targetLocator,
                Engine::Transform* weaponParentLocator, Engine::Transform* weaponCameraLocator);

  void SetActive(bool active) override;
  Engine::IAnimator* GetAnimator() const override { return m_Animator.get(); }
  Engine::Renderer* ModelRenderer() const { return m_ModelRenderer.get(); }
  Engine::Transform* TargetLocator() const override { return m_SuspectTargetLocator.get(); }
  Engine::Transform* WeaponLocator() const override { return m_WeaponParentLocator.get(); }
  Engine::Transform* WeaponCameraLocator() const override { return m_WeaponVCamLocator.get(); }
  Engine::SceneObject* GetSceneObject() const override { return sceneObject(); }
  // Every material of the renderer; null clears the matcap.
  void FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> matcap) override;

private:
  Engine::Ref<Engine::IAnimator> m_Animator;
  Engine::Ref<Engine::Renderer> m_ModelRenderer;
  Engine::Ref<Engine::Transform> m_SuspectTargetLocator;
  Engine::Ref<Engine::Transform> m_WeaponParentLocator;
  Engine::Ref<Engine::Transform> m_WeaponVCamLocator;
};

}  // namespace Vesko::View
