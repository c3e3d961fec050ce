/*
 * Checks the helpers that decide on cross-play, room codes, platform names and seat icons, and
 * that describe a room's options for the log. The cross-play answer selects one of two code
 * ranges, which bounds the codes drawn and judges the codes typed in. Seat icons depend on the
 * game type, the player's data and the network room, and their sprites pass through a cache.
 * Platform, controller, resource system and icon cache are shared by the whole process, so tests
 * install what they need and reset it before the next one runs.
 */
#include "frontend/rooms/UPlayersRooms.h"

#include <gtest/gtest.h>

#include "app/AppController.h"
#include "app/platforms/LinuxPlatform.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "game/utils/UPlayersTestSupport.h"
#include "net/VeskoMultiplayer.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using Data::EGameType;
using Data::EPlayerType;
using Engine::LogLevel;
using Engine::RuntimePlatform;
using UPlayersTesting::Match;

// A Linux platform that differs only in its cross-play answer, so a test can switch that setting
// alone.
class CrossPlayPlatform : public Platforms::LinuxPlatform {
public:
  explicit CrossPlayPlatform(bool enabled) : m_Enabled(enabled) {}
  bool CrossplayEnabled() override { return m_Enabled; }

private:
  bool m_Enabled;
};

class UPlayersRoomsTest : public ::testing::Test {
protected:
  void SetUp() override { QztLogger::M::Init(); }
  void TearDown() override {
    Qzt::Platforms::Platform::ResetForTests();
    // A test's controller is a local of its body and is gone by now; the pointer must not reach
    // the next test.
    AppController::SetInstance(nullptr);
  }
  // Replaces the platform of an earlier call, so a test may switch the setting as often as it
  // likes.
  void UsePlatform(bool crossPlay) {
    Qzt::Platforms::Platform::ResetForTests(std::make_unique<CrossPlayPlatform>(crossPlay));
  }
};

TEST_F(UPlayersRoomsTest, RoomCodesComeFromTheRangeOfTheCrossPlaySetting) {
  AppController app;
  AppController::SetInstance(&app);
  struct Case {
    bool platform;
    bool configuration;
    bool allowed;
  };
  // All four combinations: cross-play needs the platform and the configuration to agree, and
  // either one can forbid it.
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                        Case{false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.platform) + std::to_string(c.configuration));
    UsePlatform(c.platform);
    app.m_IsCrossPlayAllowed = c.configuration;
    EXPECT_EQ(U::IsCrossPlayAllowed(), c.allowed);
    const U::RoomCodeRange range = U::GetRoomCodeRange();
    // The second number is exclusive: codes run from 1000 to 6999 with cross-play and from 9000 to
    // 9999 without.
    EXPECT_EQ(range, c.allowed ? U::RoomCodeRange(1000, 7000) : U::RoomCodeRange(9000, 10000));
    // Both start beyond the opposite end, at 7000 and 999 for the cross-play range, so the first
    // draw replaces both. A first code of 3000 makes lowest and highest 3000.
    int lowest = range.second, highest = range.first - 1;
    for (int seed = 0; seed < 300; ++seed) {
      // Fixed seeds draw the same 300 codes on every run, so a failure can be repeated.
      Engine::Random::InitState(seed);
      const int code = U::DrawRoomCode();
      lowest = std::min(lowest, code);
      highest = std::max(highest, code);
    }
    EXPECT_GE(lowest, range.first);
    EXPECT_LT(highest, range.second);
    // States the last valid code as a plain number, which also catches a range whose end has
    // moved.
    EXPECT_LE(highest, c.allowed ? 6999 : 9999);
  }
}

// The fixture installs neither object. Each missing one counts as allowing cross-play, so the wide
// range from 1000 up to, but not including, 7000 applies.
TEST_F(UPlayersRoomsTest, WithoutPlatformOrControllerCrossPlayIsAllowed) {
  EXPECT_TRUE(U::IsCrossPlayAllowed());
  EXPECT_EQ(U::GetRoomCodeRange(), U::kCrossPlayRoomCodes);
}

TEST_F(UPlayersRoomsTest, CodesOfTheOtherRangeAreCrossPlayConflicts) {
  struct Case {
    const char* code;
    bool crossPlayOutside;  // outside the cross-play range
    bool platformOutside;   // outside the platform-only range
  };
  // The rows sit on both edges of each range. Codes from 7000 to 8999 belong to neither and
  // conflict under both settings. Text that is not wholly a number, such as "12a4" or an empty
  // entry, is never a conflict, while "-1000" is read as a number and lies outside both.
  const Case cases[] = {
      {"1000", false, true}, {"6999", false, true}, {"7000", true, true},  {"8999", true, true},
      {"9000", true, false}, {"9999", true, false}, {"10000", true, true}, {"999", true, true},
      {"ABCD", false, false}, {"12a4", false, false}, {"", false, false},  {"-1000", true, true},
  };
  for (bool crossPlay : {true, false}) {
    // No controller is set here, which counts as allowed, so the platform alone decides the range.
    UsePlatform(crossPlay);
    for (const Case& c : cases) {
      EXPECT_EQ(U::IsRoomCodeOutsideCurrentRange(c.code), crossPlay ? c.crossPlayOutside : c.platformOutside)
          << c.code << " cross-play " << crossPlay;
    }
  }
}

TEST_F(UPlayersRoomsTest, PlatformNamesFollowTheDesktopRowsForLinux) {
  struct Case {
    RuntimePlatform platform;
    std::optional<std::string> name;
  };
  // A row with no name stands for a platform the helper does not know. Related platforms are
  // separate rows: PS4 has a name and PS5 has none.
  const Case cases[] = {
      {RuntimePlatform::LinuxPlayer, "Steam"},      {RuntimePlatform::WindowsPlayer, "Steam"},
      {RuntimePlatform::WindowsEditor, "Orbix"},    {RuntimePlatform::LinuxEditor, "Orbix"},
      {RuntimePlatform::IPhonePlayer, "Orbix"},     {RuntimePlatform::Android, "Orbix"},
      {RuntimePlatform::PS4, "PS4"},                {RuntimePlatform::Switch, "Switch"},
      {RuntimePlatform::GameCoreXboxSeries, "Xbox"}, {RuntimePlatform::GameCoreXboxOne, "Xbox"},
      {RuntimePlatform::PS5, std::nullopt},         {RuntimePlatform::WebGLPlayer, std::nullopt},
      {RuntimePlatform::OSXPlayer, std::nullopt},   {RuntimePlatform::XboxOne, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string platform = Engine::Application::PlatformName(c.platform);
    // A fresh capture for each row keeps an error from one platform out of the check of the next.
    Testing::LogCapture log;
    EXPECT_EQ(U::GetPlatformName(c.platform), c.name) << platform;
    // Checks both directions: a missing name must log the error, and a known name must not.
    EXPECT_EQ(log.Contains(LogLevel::Error, "[Utils] No name defined for platform " + platform), !c.name) << platform;
  }
  // What this build runs as.
  Testing::LogCapture log;
  EXPECT_EQ(U::GetPlatformName(Engine::Application::Platform()), "Steam");
  EXPECT_EQ(U::GetCurrentPlatformType(), DataStore::EPlatformType::Mobile);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Sets up the ways a seat can be absent: "gone" has remote logic but never enters the room, while
// "asleep" is in the room but inactive. The bot gets neither a logic type nor a room entry.
class UPlayersCrossPlayIconTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    // Online is the starting type because a bot's icon depends on it; the last loop of the first
    // test changes it.
    m_Match.gameData->ACTION_SetGameType(EGameType::Online);
    for (const char* id : {"linux", "phone", "gone", "asleep"})
      m_Match.gameLogic.SetPlayerLogicType(id, Logic::EPlayerLogicType::Remote);
    m_Match.gameLogic.SetPlayerLogicType("me", Logic::EPlayerLogicType::Human);
    auto& room = *m_Match.room;
    room.Add("me", 1);
    room.Add("linux", 2);
    room.Add("phone", 3);
    room.Add("asleep", 4)->IsInactive = true;
  }

  // Works the name out anew on each call, so changes a test makes to the match show at once.
  std::string Icon(const std::string& id) { return U::GetCrossPlayIndicatorIconName(m_Match.context, m_Match.Player(id)); }

  // Every seat but "me" is another device; "linux" runs this platform, "phone" another.
  Match m_Match{{{"me"}, {"linux"}, {"phone"}, {"gone"}, {"asleep"}, {"bot", EPlayerType::AI}}, "me"};
};

TEST_F(UPlayersCrossPlayIconTest, SeatsShowTheirPlatformOrTheCrossPlayIcons) {
  // The test seats are made on "LinuxPlayer"; the phone and the bot elsewhere.
  auto retarget = [&](const std::string& id, std::optional<std::string> platform) {
    auto& player = m_Match.Player(id);
    // Builds the seat again with the same id, type, name and owner but another platform, then
    // assigns it over the old one. The match keeps its own object, and only the values change.
    Data::PlayerData copy(player.PlayerId(), player.PlayerType(), player.PlayerName(), player.OwnerId(), platform,
                          std::nullopt);
    player = copy;
  };
  retarget("phone", std::string("Android"));
  retarget("me", std::string("Android"));  // the first human seat here counts as this platform anyway
  retarget("bot", std::nullopt);

  EXPECT_EQ(Icon("me"), "Icon_Steam");
  EXPECT_EQ(Icon("linux"), "Icon_Steam");
  EXPECT_EQ(Icon("phone"), "Icon_CrossPlay");
  EXPECT_EQ(Icon("gone"), "Icon_CrossPlay_CPU");    // no network player
  EXPECT_EQ(Icon("asleep"), "Icon_CrossPlay_CPU");  // inactive
  EXPECT_EQ(Icon("bot"), "Icon_CrossPlay");         // an online bot passes for a person
  // A takeover outranks the platform: "me" drops its Steam icon and "phone" its cross-play icon
  // for the CPU one.
  m_Match.Player("me").ACTION_SetAITakeOver(true);
  m_Match.Player("phone").ACTION_SetAITakeOver(true);
  EXPECT_EQ(Icon("me"), "Icon_CrossPlay_CPU");
  EXPECT_EQ(Icon("phone"), "Icon_CrossPlay_CPU");

  // Outside online play a bot is shown as a CPU, while a present player keeps the platform icon.
  // "me" and "phone" are not asked again, since they are still taken over.
  for (EGameType type : {EGameType::SinglePlayer, EGameType::PlayWithFriends, EGameType::LocalPlay}) {
    m_Match.gameData->ACTION_SetGameType(type);
    EXPECT_EQ(Icon("bot"), "Icon_CrossPlay_CPU") << Engine::Json::EnumToString(type);
    EXPECT_EQ(Icon("linux"), "Icon_Steam") << Engine::Json::EnumToString(type);
  }
}

TEST_F(UPlayersCrossPlayIconTest, IconsAreLoadedOnceAndFailuresAreRemembered) {
  namespace RS = Qzt::ResourceSystem;
  // The sprites come from the asset bundles, so a loader must exist before the first icon is
  // requested.
  RS::ResourceSystem::Init(std::make_shared<RS::AssetBundleResourceLoadHandler>(
      "pc", std::make_shared<RS::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
  // The cache outlives a test, and an icon that failed earlier, with no loader in place, would
  // still count as missing.
  U::ClearCrossPlayIconsCache();

  // Without a player there is no sprite, not even a default one.
  EXPECT_EQ(U::GetCrossPlayIndicatorSprite(m_Match.context, nullptr), nullptr);
  const auto cpu = U::GetCrossPlayIcon(U::kCrossPlayCPUIcon);
  ASSERT_NE(cpu, nullptr);
  // Comparing pointers shows that the seat lookup and the direct lookup share one cached sprite.
  EXPECT_EQ(U::GetCrossPlayIndicatorSprite(m_Match.context, &m_Match.Player("gone")), cpu);
  ASSERT_NE(U::GetCrossPlayIcon(U::kCrossPlayIcon), nullptr);
  EXPECT_NE(U::GetCrossPlayIcon(U::kCrossPlayIcon), cpu);

  // Kept outside the block because the first capture ends with it; the second capture then sees
  // only the repeated request.
  int errorsFirst = 0;
  {
    Testing::LogCapture log;
    EXPECT_EQ(U::GetCrossPlayIcon("Icon_NoSuchPlatform"), nullptr);
    errorsFirst = log.Count(LogLevel::Error) + log.Count(LogLevel::Warning);
  }
  Testing::LogCapture log;
  EXPECT_EQ(U::GetCrossPlayIcon("Icon_NoSuchPlatform"), nullptr);
  // Without a complaint on the first try, silence on the second would prove nothing.
  EXPECT_GT(errorsFirst, 0);
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);  // not tried again

  // Drops the sprites, and the remembered failure, before the resource system they were loaded
  // through is reset.
  U::ClearCrossPlayIconsCache();
  RS::ResourceSystem::ResetForTests();
}

// The five custom properties come in a fixed order with readable names. C1 and C3 are not set, so
// GameMode and the version keep their labels with nothing after them. Lobby keys are listed as
// they stand, and each item ends with a comma and a space, the last one too.
TEST(UPlayersRoomDumpTest, TheRoomOptionsAreDescribedInOrder) {
  Qzt::Network::NetworkRoomOptions options;
  options.PublishUserId = true;
  options.IsOpen = false;
  options.MaxPlayers = 7;
  options.PlayerTtl = 60000;
  options.EmptyRoomTtl = 300;
  options.CustomProperties = {{"C0", std::int32_t{1}}, {"C2", std::int32_t{3}}, {"C4", std::string("x")}};
  options.CustomRoomPropertiesForLobby = {"C0", "C1"};
  EXPECT_EQ(U::DescribeRoomProperties(options),
            "PublishUserId: True, IsOpen: False, IsVisible: True, MaxPlayers: 7, PlayerTtl: 60000, "
            "EmptyRoomTtl: 300, Custom Properties: Board: 1, GameMode: , NumPlayers: 3, VeskoMultiplayerVersion: , "
            "GameType: x, Custom Properties For Lobby: customPropertyForLobby: C0, customPropertyForLobby: C1, ");
  // A reader given by the caller replaces the lookup: index 0 yields "v0" although C0 holds 1. An
  // empty answer, here for index 1, prints like a missing property.
  const U::RoomParameterReader reader = [](const Qzt::Network::NetworkRoomOptions&, int index) -> std::optional<std::string> {
    if (index == 1) return std::nullopt;
    return "v" + std::to_string(index);
  };
  EXPECT_NE(U::DescribeRoomProperties(options, reader)
                .find("Custom Properties: Board: v0, GameMode: , NumPlayers: v2, VeskoMultiplayerVersion: v3, GameType: v4, "),
            std::string::npos);
}

TEST(UPlayersRoomDumpTest, TheDumpLogsTheCurrentRoomOrWhyNot) {
  // These tests have no fixture, so the logger is started here.
  QztLogger::M::Init();
  {
    Testing::LogCapture log;
    // With no controller at all the dump logs an error and returns; having no room ends in the
    // same message.
    U::DumpRoomProperties();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[DumpRoomProperties] Failed to fetch network room."));
  }
  AppController app;
  AppController::SetInstance(&app);
  app.m_Multiplayer = std::make_shared<VeskoMultiplayer>(nullptr);  // receives nothing here
  // Kept in a local so the test can give it options after it is installed. Until then they are
  // null, which stands for being in no room.
  auto room = std::make_shared<UPlayersTesting::FakeMultiplayerController>();
  app.m_Multiplayer->SetController(room);
  {
    Testing::LogCapture log;
    U::DumpRoomProperties();  // in no room
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[DumpRoomProperties] Failed to fetch network room."));
  }
  // The dump reads the options at each call, so setting them now is enough. Only MaxPlayers is
  // set; the other values in the expected text are defaults.
  room->options = std::make_shared<Qzt::Network::NetworkRoomOptions>();
  room->options->MaxPlayers = 4;
  Testing::LogCapture log;
  U::DumpRoomProperties();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[NetworkHelper] Fetched room properties: PublishUserId: False, IsOpen: "
                                           "True, IsVisible: True, MaxPlayers: 4, "));
  // Must come before the local controller goes out of scope, as no TearDown does it here.
  AppController::SetInstance(nullptr);
}

}  // namespace
}  // namespace Vesko
