// The menu registry and templates of the built content, through the
// resource system as the game opens it: the registry names every menu the
// code creates, and each of them is made from its template (also again, and
// after its context was released) without a warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuRegistry.h"

namespace {

using namespace Vesko::UI::MenuSystem;

// A menu class that adds nothing to Menu, so what is made below depends on the registry, the
// template and the factory, and not on any particular menu's code.
struct PlainMenu : Menu {};

TEST(BuiltMenuContent, EveryMenuTheCodeCreatesIsMadeFromTheBuiltTemplatesWithoutAWarning) {
  Engine::FrameLoop::ResetForTests();
  QztLogger::M::Init();
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  ASSERT_NE(settings, nullptr) << "the built content's resource settings";
  Qzt::ResourceSystem::ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  // The capture starts after the settings are loaded and the resource system is up, so what those
  // two steps log is not part of the check at the end.
  Testing::LogCapture log;
  {
    // The factory and the manager live in an inner block, so they are gone before the log is
    // judged and before the resource system they load through is reset.
    MenuFactory factory(MenuFactory::EMenuType::Steam);
    MenuManager manager;
    manager.Init(&factory);
    ASSERT_NE(factory.Registry(), nullptr);
    std::vector<std::string> names;
    for (const MenuRegistryEntry& entry : factory.Registry()->m_Menus) names.push_back(entry.AssetName());
    for (const char* named : {"InactivityWarningOverlay", "InactivityReplacedOverlay", "SuspectSelectionMenu",
                              "ProfileMenu", "MainMenu", "CompanionAppJoinGameMenu", "SplashScreen", "TitleScreen",
                              "GenericPopup", "ConnectionErrorPopup", "CaseFileProgressMenu", "GDPRAgeGatePopup",
                              "GDPRPrivacyPolicyPopup", "SettingsMenu"})
      EXPECT_NE(std::find(names.begin(), names.end(), named), names.end()) << named;

    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      factory.Register(name, [] { return std::make_shared<PlainMenu>(); });
      // Round 0 makes the menu for the first time, round 1 makes it again and then releases the
      // "frontend" context, and round 2 has to make it after that release.
      for (int round = 0; round < 3; ++round) {
        std::shared_ptr<Menu> menu = MenuFactory::CreateInstanceByName(name, "frontend");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->sceneObject()->parent(), manager.sceneObject());
        if (round == 1) Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag("frontend");
      }
    }
  }
  // Lines of a level other than Info are joined into one text, so a failure prints the offending
  // messages themselves and not just a count.
  std::string problems;
  for (const auto& line : log.Lines())
    if (line.level != Engine::LogLevel::Info) problems += line.text + "\n";
  EXPECT_EQ(problems, "");
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
