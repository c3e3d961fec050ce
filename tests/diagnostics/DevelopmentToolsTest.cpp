// What each build flavour installs: a development build every QA command
// and the game controller's frame hook, which ticks the debug helper every
// frame, match or not, once its keys are turned on; a build for players
// nothing at all.

#include "diagnostics/DevelopmentTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/AppController.h"
#include "app/GameController.h"
#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "diagnostics/DevelopmentAppServices.h"
#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/FileLogHandler.h"
#include "diagnostics/debug/UILogHandler.h"
#include "diagnostics/debug/Utils.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"

namespace {

using Vesko::Diagnostics::DevelopmentTools;
using Vesko::Diagnostics::EBuildFlavour;
using Vesko::Diagnostics::QACommandRegistry;

// Installs the tools for each build flavour and judges them from outside: by the number of
// commands registered, by the controller's frame hook and by whether a held shift key changes the
// time scale. A separate test builds the app services of both flavours over a new data directory
// and looks for session files on disk. Input and time are static state and are reset around each
// test, while the session test puts back the storage and path settings it makes.
class DevelopmentToolsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Input::ResetForTests();
    Engine::Time::ResetForTests();
  }
  void TearDown() override {
    Engine::Input::ResetForTests();
    Engine::Time::ResetForTests();
  }
  // The left shift key held over one frame of the game controller.
  float TimeScaleAfterAFrameWithShift() {
    Engine::Input::InjectKey(Engine::KeyCode::LeftShift, true);
    Engine::Input::BeginFrame();
    controller->Update();
    const float scale = Engine::Time::timeScale();
    // The scale was read while the key was down. This second frame, with the key up, lets the
    // debug helper put the scale back, so that each call starts again from 1.
    Engine::Input::InjectKey(Engine::KeyCode::LeftShift, false);
    Engine::Input::BeginFrame();
    controller->Update();
    return scale;
  }

  // Must stay declared before the controller, which is built from it: members are destroyed in
  // reverse order, so the app then outlives the fixture's hold on the controller.
  Vesko::AppController app;
  std::shared_ptr<Vesko::GameController> controller = std::make_shared<Vesko::GameController>(app);
  QACommandRegistry registry;
};

TEST_F(DevelopmentToolsTest, AReleaseBuildRegistersNoQACommandAndNoDebugHelper) {
  const auto tools = DevelopmentTools::Install(EBuildFlavour::Release, controller, registry);
  EXPECT_EQ(tools, nullptr);
  EXPECT_EQ(registry.Count(), 0u);
  EXPECT_EQ(controller->FrameHook(), nullptr);
  EXPECT_FLOAT_EQ(TimeScaleAfterAFrameWithShift(), 1.0f) << "no debug helper ticks";
}

// Both flavours' roots get a debug system; only the development one starts
// a session (named, routed into the session log) with both sinks.
TEST_F(DevelopmentToolsTest, OnlyADevelopmentRootStartsADebugSession) {
  Engine::Prefs::DeleteAll();
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  const std::string data = Testing::NewTempSubdir("flavour-sessions");
  Qzt::FileSystem::Application::SetPersistentDataPath(data);
  // The debug system keeps static state, so it is cleared here and again at the end; otherwise a
  // session from another test could be mistaken for one started by these roots.
  Qzt::Debugging::DebugSystem::ResetForTests();
  {
    // Lives in a block of its own, so the release root is gone before the development root is
    // built.
    Vesko::Diagnostics::DevelopmentAppServices release(EBuildFlavour::Release);
    auto* debug = dynamic_cast<Qzt::Debugging::DebugSystem*>(release.TakeDebugSystem());
    ASSERT_NE(debug, nullptr);
    // Despite its name the call does not use the object up: asking again gives the same pointer.
    EXPECT_EQ(release.TakeDebugSystem(), debug) << "one per root";
    EXPECT_FALSE(debug->IsInitialised());
    EXPECT_EQ(debug->SessionId(), "");
    EXPECT_TRUE(debug->LogHandlers().empty());
    EXPECT_NE(debug->GetDeviceSpecificationText().find("DEVICE SPECS: "), std::string::npos);
    Engine::Log::Info("a release line");
    // Checked after a line was logged, since a session log would have had something to write by
    // then.
    EXPECT_FALSE(std::filesystem::exists(data + "/sessions")) << "no session log";
  }
  {
    Vesko::Diagnostics::DevelopmentAppServices development(EBuildFlavour::Development);
    auto* debug = dynamic_cast<Qzt::Debugging::DebugSystem*>(development.TakeDebugSystem());
    ASSERT_NE(debug, nullptr);
    ASSERT_TRUE(debug->IsInitialised());
    EXPECT_EQ(debug->SessionId().size(), 36u);
    auto* file = debug->GetLogHandlerByType<Qzt::Debugging::FileLogHandler>();
    ASSERT_NE(file, nullptr);
    EXPECT_NE(debug->GetLogHandlerByType<Qzt::Debugging::UILogHandler>(), nullptr);
    Engine::Log::Info("a development line");
    EXPECT_TRUE(std::filesystem::exists(data + "/sessions/" + debug->SessionId() + "/" + file->LogFileName()));
    debug->WriteSessionFile("GameData.json", "{}", Vesko::Diagnostics::ESessionFileKind::GameData);
    EXPECT_TRUE(std::filesystem::exists(data + "/sessions/" + debug->SessionId() + "/GameData.json"));
    // Passes a kind that differs from the expected one, so the answer must come from the file name
    // and not simply be the argument handed back.
    EXPECT_EQ(Qzt::Debugging::Utils::KindOf("GameData.json", Qzt::Debugging::EDebugFileTypes::Benchmark),
              Qzt::Debugging::EDebugFileTypes::GameData);
  }
  Qzt::Debugging::DebugSystem::ResetForTests();
  Qzt::FileSystem::Application::ResetPersistentDataPath();
  Qzt::Storage::PersistentStorage::Init(nullptr);
}

TEST_F(DevelopmentToolsTest, ADevelopmentBuildRegistersEveryQACommandAndTicksTheDebugHelperOnceItsKeysAreOn) {
  auto tools = DevelopmentTools::Install(EBuildFlavour::Development, controller, registry);
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(registry.Count(), 26u);
  EXPECT_EQ(controller->FrameHook(), tools.get());
  // No game context exists, so the speed-up seen further down cannot depend on a running match.
  ASSERT_EQ(controller->GameContext(), nullptr);
  EXPECT_FALSE(tools->DebugKeysEnabled());
  EXPECT_FLOAT_EQ(TimeScaleAfterAFrameWithShift(), 1.0f) << "a player's shift key is a key like any other";

  tools->EnableDebugKeys(true);
  EXPECT_FLOAT_EQ(TimeScaleAfterAFrameWithShift(), 10.0f) << "ticked between matches too";
  // The helper's frame with the key up has undone the factor of 10. Without that, the next check
  // would start from a changed scale.
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
  tools->EnableDebugKeys(false);
  EXPECT_FLOAT_EQ(TimeScaleAfterAFrameWithShift(), 1.0f) << "off again";

  tools.reset();
  EXPECT_EQ(controller->FrameHook(), nullptr) << "the tools take their hook with them";
  // With the tools destroyed, the update has to run without a hook. A pointer left behind in the
  // controller would be followed here.
  controller->Update();
}

TEST_F(DevelopmentToolsTest, ToolsOutlivingTheirGameControllerGoQuietly) {
  auto tools = DevelopmentTools::Install(EBuildFlavour::Development, controller, registry);
  // Reverses the usual order of destruction. The tools take their hook off the controller when
  // they go, so they have to notice that it no longer exists; getting to the end without a crash
  // is the whole check.
  controller.reset();
  tools.reset();
}

// The expected flavour is chosen by the same setting the build was made with, so the test holds in
// development and release builds alike.
TEST_F(DevelopmentToolsTest, ThisBuildIsTheFlavourItsSwitchSays) {
  // The test target is told the build's VESKO_DEVELOPMENT_BUILD setting.
  EXPECT_EQ(Vesko::Diagnostics::ThisBuildFlavour(),
            VESKO_TEST_DEVELOPMENT_BUILD ? EBuildFlavour::Development : EBuildFlavour::Release);
}

}  // namespace
