// The application's input manager as the program installs it: under the
// root, over the built action asset, reached by the match's input seam and
// by the rumble step, and switched with the root's input choice.

#include <gtest/gtest.h>

#include "app/DefaultAppServices.h"
#include "app/host/AppInputManager.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestSupport.h"
#include "ui/host/UiInputActivity.h"
#include "ui/input/VeskoInputManager.h"

namespace {

using Vesko::UI::Input::EInputActionMap;
using Vesko::UI::Input::IDeviceRumbler;
using Vesko::UI::Input::VeskoInputManager;

class AppInputManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
    QztLogger::M::Init();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  }
};

TEST_F(AppInputManagerTest, TheInstalledManagerSwitchesTheBoardPhasesMap) {
  Testing::LogCapture log;
  // The glyphs come from the built content, as in the program.
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  if (!settings) GTEST_SKIP() << "no built content to read";
  Qzt::ResourceSystem::ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  Engine::SceneObject* root = Engine::SceneObject::Create("AppController");
  Vesko::DefaultAppServices services;
  services.InstallInputManager(root->transform());
  VeskoInputManager* manager = VeskoInputManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(IDeviceRumbler::Instance(), manager);
  EXPECT_EQ(manager->sceneObject()->transform()->parent(), root->transform());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  ASSERT_NE(manager->InputActionAsset(), nullptr);
  EXPECT_EQ(manager->InputActionAsset()->actionMaps().size(), 16u);
  EXPECT_EQ(manager->GetPlayerInput()->currentControlScheme(), "KeyboardMouse");
  EXPECT_EQ(manager->ActiveActionMaps(), EInputActionMap::UI_Core);

  // The root picks the legacy input: the object goes off, the maps still switch.
  services.SetInputManagerActive(false);
  EXPECT_FALSE(manager->sceneObject()->activeSelf());
  Vesko::UI::UiInputActivity match;
  match.SetInGameControls(true);
  EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::Ingame_Core));
  match.SetInGameControls(false);
  EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_Core));
  EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::UI_Core));
  services.SetInputManagerActive(true);
  EXPECT_TRUE(manager->sceneObject()->activeSelf());

  // A second install keeps the first; the manager's end clears both instances.
  services.InstallInputManager(root->transform());
  EXPECT_EQ(VeskoInputManager::Instance(), manager);
  Engine::Object::DestroyImmediate(root);
  EXPECT_EQ(VeskoInputManager::Instance(), nullptr);
  EXPECT_EQ(IDeviceRumbler::Instance(), nullptr);
}

}  // namespace
