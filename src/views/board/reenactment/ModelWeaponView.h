#pragma once
// The weapon view on a weapon model's template: the renderer drawing it
// (every material takes the matcap; the shared material's "_Color1" alpha
// fades every weapon drawn with it together) and the target its close-up
// camera looks at.

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "views/board/reenactment/WeaponView.h"

namespace Vesko::View {

class ModelWeaponView : public Engine::Cloneable<ModelWeaponView>, public WeaponView {
public:
  static constexpr const char* kMatcapProperty = "_MatcapTex";
  static constexpr const char* kColourProperty = "_Color1";

  void SetParts(Engine::Renderer* modelRenderer, Engine::Transform* lookAtTarget);

  void SetActive(bool active) override;
  void SetAlpha(float alpha, EFade mode) override;
  float GetAlpha() const override { return m_Alpha; }
  Engine::Transform* LookAtTarget() const override { return m_LookAtTarget.get(); }
  Engine::Renderer* ModelRenderer() const { return m_ModelRenderer.get(); }
  Engine::SceneObject* GetSceneObject() const override { return sceneObject(); }
  void FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> matcap) override;

private:
  Engine::Ref<Engine::Renderer> m_ModelRenderer;
  Engine::Ref<Engine::Transform> m_LookAtTarget;
  float m_Alpha = 1.0f;
};

}  // namespace Vesko::View
