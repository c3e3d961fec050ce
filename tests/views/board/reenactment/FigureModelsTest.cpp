// The figures of the built content as the reenactment stages, cutscenes and
// foyer load them: every suspect a theme names has its rigged figure (a
// skinned body on all twenty bones, the animator with every state, the
// three locators), every theme its sitting victim, every weapon its model
// with a look-at target, and the silhouettes are there for the empty picks.
// The states move the figure: each weapon's motion takes the hand away from
// where it hangs at rest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "core/resources/ResourceSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/AnimationHash.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Loads the built figures and weapons and checks their parts and motion without drawing anything.
// Make instantiates a model and remembers it for TearDown, CheckFigure checks the bound parts and
// hands back the view, and HandAfter plays a state and measures where the hand ends up. The
// suspects' animators must know each state in this list; the victims are checked for their sitting
// pose instead.
const char* const kSuspectStates[] = {"suspect_weapon_idle",  "suspect_weapon_misc", "suspect_weapon_stick",
                                      "suspect_weapon_bigstick", "suspect_weapon_stab", "suspect_weapon_gun",
                                      "suspect_won",          "suspect_lost",        "suspect_handcuffed",
                                      "suspect_fadein"};

class FigureModelsTest : public ::testing::Test {
protected:
  void SetUp() override { BoardSceneTesting::UseBuiltContent(); }
  // The objects are destroyed at once, since no frame runs here to do it later, and before the
  // content they were made from is forgotten.
  void TearDown() override {
    for (SceneObject* object : m_Made) Engine::Object::DestroyImmediate(object);
    BoardSceneTesting::ForgetBuiltContent();
  }

  // A model that didn't load gives null, which the caller reports. What is returned belongs to the
  // fixture: a test must not destroy it, or TearDown would do so a second time.
  SceneObject* Make(const std::shared_ptr<Engine::TemplateAsset>& model) {
    SceneObject* object = model ? model->Instantiate() : nullptr;
    if (object) m_Made.push_back(object);
    return object;
  }

  // The hand's place after the state has played to its end.
  static Vector3 HandAfter(Vesko::View::ModelSuspectView& view, const char* state) {
    auto* animator = view.sceneObject()->GetComponent<Engine::Animator>();
    // Each call starts its state again from the beginning, so a measurement doesn't depend on how
    // far the previous state had played.
    animator->Play(Engine::AnimationHash(state), 0, 0.0f);
    animator->SetFloat("MotionTime", 1.0f);
    // The arrest's states play on the clock: to their end.
    animator->Evaluate(2.5f);
    // This is a world position. Two results can be compared only while the figure itself stays
    // where it is, as it does in these tests.
    return view.WeaponLocator()->position();
  }

  // The figure's view with every part bound, or null (with the failure noted).
  static Vesko::View::ModelSuspectView* CheckFigure(SceneObject* figure, const std::string& what) {
    // The ASSERT macros work only in functions returning void, so failures that stop the check are
    // added by hand and null tells the caller to leave this figure.
    if (!figure) {
      ADD_FAILURE() << what << ": no figure";
      return nullptr;
    }
    auto* view = figure->GetComponentInChildren<Vesko::View::ModelSuspectView>(true);
    if (!view) {
      ADD_FAILURE() << what << ": no suspect view";
      return nullptr;
    }
    EXPECT_NE(view->GetAnimator(), nullptr) << what;
    // A missing locator is compared as an empty name, so it shows up as a failed expectation
    // instead of a crash. The same holds for the next two.
    EXPECT_EQ(view->TargetLocator() ? view->TargetLocator()->name() : "", "SuspectTargetLocator") << what;
    EXPECT_EQ(view->WeaponLocator() ? view->WeaponLocator()->name() : "", "WeaponParentLocator") << what;
    EXPECT_EQ(view->WeaponCameraLocator() ? view->WeaponCameraLocator()->name() : "", "WeaponVCamLocator") << what;
    // The cast also gives null when no renderer is bound, so both cases end in the same failure.
    auto* body = dynamic_cast<Engine::SkinnedMeshRenderer*>(view->ModelRenderer());
    if (!body) {
      ADD_FAILURE() << what << ": the body is no skinned renderer";
      return nullptr;
    }
    EXPECT_TRUE(body->isSkinned()) << what;
    // Bones and bind poses are matched by index when a mesh is skinned, so both lists must have
    // the same length; a null bone would leave its vertices without a joint to follow.
    EXPECT_EQ(body->bones().size(), 20u) << what;
    for (Engine::Transform* bone : body->bones()) EXPECT_NE(bone, nullptr) << what;
    EXPECT_EQ(body->sharedMesh()->bindposes().size(), 20u) << what;
    // Each submesh is drawn with the material at its own index, so a mesh of two submeshes needs
    // exactly two materials here.
    EXPECT_EQ(body->sharedMaterials().size(), static_cast<std::size_t>(body->sharedMesh()->subMeshCount())) << what;
    return view;
  }

  std::vector<SceneObject*> m_Made;
};

TEST_F(FigureModelsTest, EverySuspectOfEveryThemeHasItsRiggedFigure) {
  const auto& store = BoardTesting::BuiltContent();
  // Without this, an empty store would let the loop below pass having checked nothing.
  ASSERT_FALSE(store.GetAllThemes().empty());
  for (const auto& theme : store.GetAllThemes()) {
    const auto suspects = store.GetSuspectsForTheme(theme->UniqueId);
    ASSERT_EQ(suspects.size(), 6u) << theme->UniqueId;
    for (const auto& suspect : suspects) {
      const std::string what = suspect->UniqueId;
      SceneObject* figure =
          Make(Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", "ingame"));
      Vesko::View::ModelSuspectView* view = CheckFigure(figure, what);
      // CheckFigure has already recorded the failure, so the remaining suspects are still checked.
      if (!view) continue;
      auto* animator = figure->GetComponent<Engine::Animator>();
      ASSERT_NE(animator, nullptr) << what;
      for (const char* state : kSuspectStates)
        EXPECT_NE(animator->controller()->FindState(Engine::AnimationHash(state), -1), nullptr) << what << " " << state;
      // The hand's place in the idle state is the baseline and is measured before the others. A
      // motion that ends only 0.1 away from it fails, since more than 0.15 is asked for.
      const Vector3 rest = HandAfter(*view, "suspect_weapon_idle");
      // The lost and fade-in states are left out: they only have to exist, not to move the hand.
      for (const char* state : {"suspect_weapon_misc", "suspect_weapon_stick", "suspect_weapon_bigstick",
                                "suspect_weapon_stab", "suspect_weapon_gun", "suspect_won", "suspect_handcuffed"})
        EXPECT_GT(glm::length(HandAfter(*view, state) - rest), 0.15f) << what << " " << state;
    }
  }
}

TEST_F(FigureModelsTest, EveryThemeHasItsSittingVictimAndItsWeapons) {
  const auto& store = BoardTesting::BuiltContent();
  for (const auto& theme : store.GetAllThemes()) {
    const std::string what = theme->UniqueId;
    std::string bundle = theme->UniqueId + "_3d";
    // "Harrowmere_3d" becomes "harrowmere_3d", the form in which the bundle is asked for.
    for (char& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SceneObject* victim = Make(Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(
        *theme, bundle, "ingame", {"Victim"}));
    // A victim with broken parts skips only the sitting check; the theme's weapons are still
    // looked at.
    if (Vesko::View::ModelSuspectView* view = CheckFigure(victim, what + " victim")) {
      auto* animator = victim->GetComponent<Engine::Animator>();
      // The path spells out the rig's hierarchy, so renaming or moving a joint above the hips
      // breaks this lookup.
      Engine::Transform* hips = victim->transform()->Find("Skeleton/Root/Hips");
      ASSERT_NE(hips, nullptr);
      // The height is copied before the state is played, because Evaluate moves this same
      // transform. Hips standing at 0.95, for example, would have to end below 0.65.
      const float standing = hips->position().y;
      animator->Play(Engine::AnimationHash("victim_sitting"), 0, 0.0f);
      animator->Evaluate(0.0f);
      EXPECT_LT(hips->position().y, standing - 0.3f) << what << ": the victim sits";
      (void)view;
    }
    const auto weapons = store.GetWeaponsForTheme(theme->UniqueId);
    ASSERT_EQ(weapons.size(), 6u) << what;
    for (const auto& weapon : weapons) {
      SceneObject* model =
          Make(Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*weapon, "", "ingame"));
      ASSERT_NE(model, nullptr) << weapon->UniqueId;
      auto* view = model->GetComponentInChildren<Vesko::View::ModelWeaponView>(true);
      ASSERT_NE(view, nullptr) << weapon->UniqueId;
      EXPECT_NE(view->ModelRenderer(), nullptr) << weapon->UniqueId;
      // Asserted rather than expected, because the next check reads the target's position. That
      // position is relative to its parent and must lie strictly ahead: a z of 0 fails.
      ASSERT_NE(view->LookAtTarget(), nullptr) << weapon->UniqueId;
      EXPECT_GT(view->LookAtTarget()->localPosition().z, 0.0f) << weapon->UniqueId << " points along +Z";
    }
  }
}

TEST_F(FigureModelsTest, TheSilhouettesStandInForNothingPicked) {
  using Vesko::View::BoardReenactmentView;
  SceneObject* figure = Make(Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
      BoardReenactmentView::kSilhouettePath, BoardReenactmentView::kContextTag, BoardReenactmentView::kContextTag));
  // The result can be ignored, as failures are recorded inside. The silhouette has to meet the
  // same demands as a suspect: twenty bones, an animator and the three named locators.
  CheckFigure(figure, "silhouette");
  SceneObject* weapon = Make(Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
      BoardReenactmentView::kWeaponSilhouettePath, BoardReenactmentView::kContextTag,
      BoardReenactmentView::kContextTag));
  ASSERT_NE(weapon, nullptr);
  EXPECT_NE(weapon->GetComponentInChildren<Vesko::View::ModelWeaponView>(true), nullptr);
}

}  // namespace
