// The platform steps: the match's presence in one update and in order, the
// single presence steps, achievements and rumble as the application's
// services answer them.

#include "presentation/steps/platform/FeedbackSetGameRichPresence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/host/AppPresentationServices.h"
#include "app/platforms/RichPresence.h"
#include "engine/runtime/FrameLoop.h"
#include "game/content/ContentTestSupport.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "presentation/steps/platform/FeedbackRichPresenceSteps.h"
#include "support/TestSupport.h"
#include "ui/input/IDeviceRumbler.h"

namespace {

using namespace Vesko;
using namespace Vesko::Feedback;
using Qzt::Presence::RichPresence;

// Every call the presence facade hands on, in order.
class RecordingPresence : public RichPresence {
public:
  // Grows until a test clears it; the expectations compare the whole list, so an extra or
  // misplaced call fails them.
  std::vector<std::string> calls;

protected:
  void _Init() override {}
  void _SetStatus(const RichPresenceStatus& status) override { calls.push_back("status " + status.Simple); }
  void _SetData(const std::string& key, const std::string& value) override {
    calls.push_back("data " + key + "=" + value);
  }
  void _SetConnectData(const std::string& data) override { calls.push_back("connect " + data); }
  void _SetGroup(const std::string& group, int groupSize) override {
    calls.push_back("group " + group + " " + std::to_string(groupSize));
  }
  void _Clear() override { calls.push_back("clear"); }
};

// Gives each test a loaded store with two status parameters, and a presence facade that writes
// into a recorder. The parameters are written before the store is loaded, because the load reads
// them from the folder.
class FeedbackPlatformStepsTest : public ContentTesting::ContentTest {
protected:
  void SetUp() override {
    ContentTest::SetUp();
    Engine::FrameLoop::ResetForTests();
    ContentTesting::WriteFile(datastoreFolder + "/DataStore/StatusParameters.json", R"({
      "$type":"Qzt.DataStore.MetadataCollection, Qzt.DataStore","CollectionType":"StatusParameter","Collection":[
      {"$type":"Vesko.DataStore.StatusParameter, Vesko","UniqueId":"CRIME_SCENE","Key":"CRIME_SCENE","DefaultValue":""},
      {"$type":"Vesko.DataStore.StatusParameter, Vesko","UniqueId":"GAME_MODE","Key":"GAME_MODE","DefaultValue":""}]})");
    store = std::shared_ptr<const DataStore::VeskoDataStore>(LoadFromFolder().release());
    RichPresence::Init({presence});
    // Drops whatever the facade handed on while it was being set up, so the tests count their own
    // calls only.
    presence->calls.clear();
  }
  void TearDown() override {
    // The facade is shared by the whole process, so it is reset here to keep this test's recorder
    // out of the next one.
    RichPresence::Reset();
    Engine::FrameLoop::ResetForTests();
    ContentTest::TearDown();
  }

  // The calls one controller update makes with the step queued.
  std::vector<std::string> PlayOneUpdate(FeedbackPtr step) {
    FeedbackController controller;
    controller.Add(std::move(step));
    controller.OnUpdate();
    // A step that needed a second update would fail here, even if its calls were right.
    EXPECT_TRUE(controller.IsFinished());
    // Returns everything since the last clear, so a caller that plays several steps must clear in
    // between.
    return presence->calls;
  }

  std::shared_ptr<const DataStore::VeskoDataStore> store;
  std::shared_ptr<RecordingPresence> presence = std::make_shared<RecordingPresence>();
};

TEST_F(FeedbackPlatformStepsTest, AMatchsPresenceIsPublishedInOneUpdateInOrder) {
  // One match setup and what it should publish: modeText is the GAME_MODE value, and group tells
  // whether a group call follows the status.
  struct Case {
    const char* name;
    Data::EGameType type;
    Data::EGameMode mode;
    int remoteSeats;
    std::string modeText;
    bool group;
  };
  // Two rows guard the edges: Online has two remote seats yet publishes no group, and mode None is
  // published as "Classic" rather than left out.
  const Case cases[] = {
      {"single player", Data::EGameType::SinglePlayer, Data::EGameMode::Classic, 0, "Classic", false},
      {"online", Data::EGameType::Online, Data::EGameMode::Variant, 2, "Varnell", false},
      {"friends, two remote seats", Data::EGameType::PlayWithFriends, Data::EGameMode::ViriCards, 2, "Viri Cards",
       true},
      {"friends alone, mode None", Data::EGameType::PlayWithFriends, Data::EGameMode::None, 0, "Classic", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case would start with the first case's calls and never match.
    presence->calls.clear();
    auto gameData = std::make_shared<Data::GameData>();
    gameData->ACTION_SetGameType(c.type);
    gameData->ACTION_SetGameMode(c.mode);
    gameData->ACTION_SetThemeId(std::string("Harrowmere"));
    gameData->ACTION_SetRoomName(std::string("ROOM42"));
    Logic::GameLogic gameLogic;
    // Only the remote seats are registered with the logic; the local player is the 1 added to the
    // expected group size.
    for (int i = 0; i < c.remoteSeats; ++i)
      gameLogic.SetPlayerLogicType("remote-" + std::to_string(i), Logic::EPlayerLogicType::Remote);
    Logic::GameContext context(gameData, store);
    context.SetGameLogic(&gameLogic);

    // The theme goes in as the id "Harrowmere" but is expected as the display text "Harrowmere
    // House", in both the data and the status.
    std::vector<std::string> expected{"clear", "data CRIME_SCENE=Harrowmere House", "data GAME_MODE=" + c.modeText,
                                      "status Playing Harrowmere House"};
    // Two remote seats give "group ROOM42 3", and a host alone still gives "group ROOM42 1".
    if (c.group) expected.push_back("group ROOM42 " + std::to_string(1 + c.remoteSeats));
    EXPECT_EQ(PlayOneUpdate(std::make_shared<FeedbackSetGameRichPresence>(context)), expected);
  }
}

TEST_F(FeedbackPlatformStepsTest, SinglePresenceStepsHandOnTheirValues) {
  FeedbackSetRichPresenceConnectData connect("join:ROOM42");
  FeedbackSetRichPresenceGroup group("ROOM42", 4);
  FeedbackClearRichPresence clear;
  // The steps are started directly, without a controller, so each must be finished as soon as
  // OnStart returns.
  for (IFeedback* step : std::vector<IFeedback*>{&connect, &group, &clear}) {
    step->OnStart();
    EXPECT_TRUE(step->IsFinished());
  }
  EXPECT_EQ(presence->calls, (std::vector<std::string>{"connect join:ROOM42", "group ROOM42 4", "clear"}));

  // The capture starts after the three working steps, so the error count below belongs to the
  // missing parameter alone.
  Testing::LogCapture log;
  presence->calls.clear();
  // The fixture's content has no ROOM_CODE parameter: logged, nothing set.
  FeedbackSetRichPresenceParameter missing(*store, DataStore::EStatusParameter::ROOM_CODE, "X");
  missing.OnStart();
  EXPECT_TRUE(presence->calls.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

// Records the mode as its number, so the expected strings depend on ERumbleMode's values: Soft is
// 0 and Hard is 1.
class RecordingRumbler : public UI::Input::IDeviceRumbler {
public:
  void RumbleHandheld(ERumbleMode mode) override { calls.push_back("handheld " + std::to_string(int(mode))); }
  void RumbleGamepad(ERumbleMode mode) override { calls.push_back("gamepad " + std::to_string(int(mode))); }
  std::vector<std::string> calls;
};

TEST_F(FeedbackPlatformStepsTest, RumbleTakesTheHandheldOnMobileAndTheGamepadElsewhere) {
  RecordingRumbler rumbler;
  // Instance() hands out a reference to the global pointer, which now points at a local object and
  // must be cleared before the test returns.
  UI::Input::IDeviceRumbler::Instance() = &rumbler;
  IPresentationServices::Install(std::make_shared<AppPresentationServices>());
  Testing::LogCapture log;

  FeedbackRumble hard(ERumbleMode::Hard);
  hard.OnStart();  // no application controller: the build's platform type, Mobile on Linux
  EXPECT_TRUE(hard.IsFinished());
  EXPECT_TRUE(log.Contains("start rumble"));
  {
    // The scope keeps the controller alive for two rumbles; the instance pointer is cleared before
    // the controller is destroyed at the closing brace.
    AppController app;
    AppController::SetInstance(&app);
    FeedbackRumble(ERumbleMode::Soft).OnStart();
    // Changes the platform on the same controller, which shows that the platform is looked up when
    // a step starts and not once for all.
    app.PlatformType = DataStore::EPlatformType::Steam;
    FeedbackRumble(ERumbleMode::Soft).OnStart();
    AppController::SetInstance(nullptr);
  }
  // In order: Hard without a controller, Soft with the controller's initial platform, and Soft on
  // Steam, the one that goes to the gamepad.
  EXPECT_EQ(rumbler.calls, (std::vector<std::string>{"handheld 1", "handheld 0", "gamepad 0"}));

  UI::Input::IDeviceRumbler::Instance() = nullptr;
  IPresentationServices::Install(nullptr);
}

}  // namespace
