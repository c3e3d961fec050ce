// The built figures drawn offscreen as a reenactment shows them, and compared
// with the stored picture: Harrowmere's six suspects on the theme's matcap,
// each at the end of a different state, holding its weapon where the state
// has one; then each theme's victim sitting beside the silhouettes shown
// while nothing is picked (a channel may differ by 8, at most 1 % of the pixels more:
// drivers round lighting differently).
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/ResourceManager.h"
#include "core/resources/ResourceSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/AnimationHash.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "support/GoldenImage.h"
#include "views/board/MatcapLookup.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Poses the built figures in one row before a fixed camera and compares the drawn frame with a
// stored picture. SetUp switches to the built content before a test reads the store, and TearDown
// forgets it again. A test starts the graphics, sets up the camera with LookAtTheLine, places its
// figures and moves their animators by hand to a chosen moment. Compare comes last, because it
// draws and captures whatever the scene then holds.
class FigureGoldenTest : public Testing::RenderTest {
protected:
  static void LookAtTheLine() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The position has to be set before LookAt, which works out the direction from where the
    // camera stands. From a height of 1.4 to a target at 0.95, 5.2 away, it looks down by about 5
    // degrees.
    cameraObject->transform()->SetPosition({0.0f, 1.4f, 5.2f});
    cameraObject->transform()->LookAt(Vector3(0.0f, 0.95f, 0.0f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(35.0f);
    camera->SetBackgroundColor({0.09f, 0.08f, 0.07f, 1.0f});
  }
  // A failed ASSERT returns from this helper only, not from the test that called it, so Compare is
  // kept as a test's last statement.
  void Compare(const std::string& golden) {
    Frame();
    Frame();
    // Asked before the capture, so that a machine that can't give pixels skips with its reason
    // instead of failing on an empty shot.
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    // At 480 by 270 there are 129600 pixels, so up to 1296 of them may be off by more than 8 in a
    // channel.
    const Testing::GoldenResult result =
        Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden), {8, 0.01});
    EXPECT_TRUE(result.ok) << result.message;
  }

  void SetUp() override {
    RenderTest::SetUp();
    BoardSceneTesting::UseBuiltContent();
  }
  void TearDown() override {
    BoardSceneTesting::ForgetBuiltContent();
    RenderTest::TearDown();
  }
};

// Suspects, weapons and states are paired by index alone, so the order in which the store returns
// them is part of the picture. The two counts are asserted first because the loop indexes a fixed
// array of six states with the suspect's index.
TEST_F(FigureGoldenTest, EachSuspectInAPoseOnTheThemesMatcap) {
  StartGraphics(Engine::RendererBackend::Auto, 480, 270);
  const std::string themeId = "Harrowmere";
  const auto& store = BoardTesting::BuiltContent();
  const auto suspects = store.GetSuspectsForTheme(themeId);
  const auto weapons = store.GetWeaponsForTheme(themeId);
  ASSERT_EQ(suspects.size(), 6u);
  ASSERT_EQ(weapons.size(), 6u);
  // One matcap serves the figures and their weapons. It is checked here because passing null to
  // FEEDBACK_SetMatCap clears the matcap rather than failing.
  const auto matcap = Vesko::View::ThemeMatcapToApply(themeId, store, nullptr);
  ASSERT_NE(matcap, nullptr);

  LookAtTheLine();
  // Suspect i plays state i, holding weapon i where the state swings one.
  const char* states[] = {"suspect_weapon_stick", "suspect_weapon_stab", "suspect_weapon_misc",
                          "suspect_weapon_bigstick", "suspect_won", "suspect_handcuffed"};
  // Figure i stands at x = -2.5 + i, turned by 20 - 8i degrees. The first is at -2.5 with 20
  // degrees and the last at 2.5 with -20, which keeps the row symmetric about the camera.
  for (std::size_t i = 0; i < suspects.size(); ++i) {
    SCOPED_TRACE(suspects[i]->UniqueId);
    const auto model = Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspects[i], "", "ingame");
    ASSERT_TRUE(model);
    SceneObject* figure = model->Instantiate();
    ASSERT_NE(figure, nullptr);
    // Turned a little towards the camera (it faces +Z, the camera looks along -Z).
    figure->transform()->SetPositionAndRotation({-2.5f + 1.0f * static_cast<float>(i), 0.0f, 0.0f},
                                                Engine::Quat::Euler(0.0f, 20.0f - 8.0f * static_cast<float>(i), 0.0f));
    auto* view = figure->GetComponent<Vesko::View::ModelSuspectView>();
    ASSERT_NE(view, nullptr);
    view->FEEDBACK_SetMatCap(matcap);
    // The first four states are weapon motions; the won and handcuffed figures stay empty-handed,
    // so the last two weapons are not drawn.
    if (i < 4) {
      const auto weapon = Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*weapons[i], "", "ingame");
      ASSERT_TRUE(weapon);
      // Made as a child of the hand's locator, so the weapon follows the hand when the animator is
      // evaluated below.
      SceneObject* held = weapon->Instantiate(view->WeaponLocator()->sceneObject(), false);
      ASSERT_NE(held, nullptr);
      // Puts the weapon's origin exactly on the locator, whatever offset its template carries. Its
      // rotation is left as it was loaded.
      held->transform()->SetLocalPosition(Vector3(0.0f));
      held->GetComponent<Vesko::View::ModelWeaponView>()->FEEDBACK_SetMatCap(matcap);
    }
    auto* animator = figure->GetComponent<Engine::Animator>();
    // The state is entered at its start and the parameter set before Evaluate, so that one call
    // poses both kinds of state: those that follow MotionTime and those that follow the clock.
    animator->Play(Engine::AnimationHash(states[i]), 0, 0.0f);
    animator->SetFloat("MotionTime", 0.7f);
    // The arrest's states play on the clock: 0.7 of their 2 s.
    animator->Evaluate(1.4f);
  }
  Compare("figures_Harrowmere.png");
}

// All figures share one picture: the victims stand at x = 2.0 and 0.7, the second 1.3 to the left
// of the first, and the silhouette at -1.6.
TEST_F(FigureGoldenTest, EachThemesVictimSitsBesideTheSilhouettes) {
  StartGraphics(Engine::RendererBackend::Auto, 480, 270);
  const auto& store = BoardTesting::BuiltContent();
  LookAtTheLine();
  float x = 2.0f;
  for (const char* themeId : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(themeId);
    const auto theme = store.GetThemeById(themeId);
    ASSERT_NE(theme, nullptr);
    std::string bundle = std::string(themeId) + "_3d";
    // The bundle name is lower case: "Harrowmere" gives "harrowmere_3d". The cast to unsigned char
    // is needed because tolower is undefined for negative values.
    for (char& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto model =
        Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*theme, bundle, "ingame", {"Victim"});
    ASSERT_TRUE(model);
    SceneObject* victim = model->Instantiate();
    ASSERT_NE(victim, nullptr);
    victim->transform()->SetPositionAndRotation({x, 0.0f, 0.0f}, Engine::Quat::Euler(0.0f, -30.0f, 0.0f));
    // Each victim gets the matcap of its own theme, so the two may be lit differently within the
    // picture.
    victim->GetComponent<Vesko::View::ModelSuspectView>()->FEEDBACK_SetMatCap(
        Vesko::View::ThemeMatcapToApply(themeId, store, nullptr));
    auto* animator = victim->GetComponent<Engine::Animator>();
    animator->Play(Engine::AnimationHash("victim_sitting"), 0, 0.0f);
    // A step of zero lets no time pass but still applies the state's first pose to the bones.
    animator->Evaluate(0.0f);
    x -= 1.3f;
  }
  using Vesko::View::BoardReenactmentView;
  // The silhouettes belong to no theme, so they are loaded by the paths and context tag the
  // reenactment view itself declares. No matcap is set on them; they are drawn with the materials
  // they were loaded with.
  const auto shade = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
      BoardReenactmentView::kSilhouettePath, BoardReenactmentView::kContextTag, BoardReenactmentView::kContextTag);
  const auto weapon = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
      BoardReenactmentView::kWeaponSilhouettePath, BoardReenactmentView::kContextTag, BoardReenactmentView::kContextTag);
  ASSERT_TRUE(shade);
  ASSERT_TRUE(weapon);
  SceneObject* figure = shade->Instantiate();
  ASSERT_NE(figure, nullptr);
  figure->transform()->SetPosition({-1.6f, 0.0f, 0.0f});
  auto* view = figure->GetComponent<Vesko::View::ModelSuspectView>();
  SceneObject* held = weapon->Instantiate(view->WeaponLocator()->sceneObject(), false);
  ASSERT_NE(held, nullptr);
  held->transform()->SetLocalPosition(Vector3(0.0f));
  auto* animator = figure->GetComponent<Engine::Animator>();
  animator->Play(Engine::AnimationHash("suspect_weapon_idle"), 0, 0.0f);
  animator->SetFloat("MotionTime", 0.5f);
  animator->Evaluate(0.0f);
  Compare("figures_victims_silhouettes.png");
}

}  // namespace
