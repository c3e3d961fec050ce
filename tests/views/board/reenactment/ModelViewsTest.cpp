// The views on the suspect and weapon models: the matcap on every material
// of the model's renderer (none clears it), and a weapon's fade on the
// shared material, so that weapons drawn with it fade together.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"

namespace {

using Vesko::View::ModelSuspectView;
using Vesko::View::ModelWeaponView;

// Checks the model views on bare objects put together in code, with SetParts standing in for what
// a template would bind. The views keep no look of their own: matcap and fade are written to the
// materials of the renderer they were given, so the tests read the results back from those
// materials.
TEST(ReenactmentModels, TheMatcapGoesOnEveryMaterialAndNoneClearsIt) {
  Engine::SceneObject* suspectObject = Engine::SceneObject::Create("Suspect");
  auto* renderer = suspectObject->AddComponent<Engine::MeshRenderer>();
  // Two separate materials, so that a matcap set on the first one alone would be noticed.
  renderer->SetSharedMaterials({Engine::Material::Create("Lit/Simple"), Engine::Material::Create("Lit/Simple")});
  auto* suspect = suspectObject->AddComponent<ModelSuspectView>();
  suspect->SetParts(nullptr, renderer, nullptr, nullptr, nullptr);
  Engine::SceneObject* weaponObject = Engine::SceneObject::Create("Weapon");
  auto* weaponRenderer = weaponObject->AddComponent<Engine::MeshRenderer>();
  weaponRenderer->SetSharedMaterial(Engine::Material::Create("Lit/Simple"));
  auto* weapon = weaponObject->AddComponent<ModelWeaponView>();
  weapon->SetParts(weaponRenderer, nullptr);

  // The texture's contents don't matter, as the checks compare pointers: each material must hold
  // this very texture.
  const auto matcap = std::make_shared<Engine::Texture2D>(2, 2);
  suspect->FEEDBACK_SetMatCap(matcap);
  weapon->FEEDBACK_SetMatCap(matcap);
  for (const auto& material : renderer->sharedMaterials())
    EXPECT_EQ(material->GetTexture(ModelSuspectView::kMatcapProperty).texture2D(), matcap);
  EXPECT_EQ(weaponRenderer->sharedMaterial()->GetTexture(ModelWeaponView::kMatcapProperty).texture2D(), matcap);
  suspect->FEEDBACK_SetMatCap(nullptr);
  for (const auto& material : renderer->sharedMaterials())
    EXPECT_EQ(material->GetTexture(ModelSuspectView::kMatcapProperty).texture2D(), nullptr);

  // Switching the view off switches off the object it sits on, not just the component.
  suspect->SetActive(false);
  EXPECT_FALSE(suspectObject->activeSelf());
}

TEST(ReenactmentModels, AWeaponsFadeIsItsSharedMaterialsSoItsFellowsFadeToo) {
  const auto shared = Engine::Material::Create("Lit/Simple");
  ModelWeaponView* weapons[2] = {};
  // The loop variable is a reference to the array's pointer, so assigning to it fills the array.
  for (auto*& weapon : weapons) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Weapon");
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    // Both renderers hold the same material rather than a copy each, which is what the fade relies
    // on.
    renderer->SetSharedMaterial(shared);
    weapon = object->AddComponent<ModelWeaponView>();
    weapon->SetParts(renderer, nullptr);
  }
  // Only the first weapon is faded, yet the material that the second also draws with ends at (1,
  // 1, 1, 0.25): the alpha changes and the colour stays white.
  weapons[0]->SetAlpha(0.25f, ModelWeaponView::EFade::BackToFront);
  EXPECT_FLOAT_EQ(weapons[0]->GetAlpha(), 0.25f);
  EXPECT_EQ(shared->GetColor(ModelWeaponView::kColourProperty), Engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
}

}  // namespace
