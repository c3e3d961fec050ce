// The room list, one of its filter pages and the plain room browser drawn
// offscreen as the front end builds them, over a fixed answer of rooms
// (both themes, every mode, open and full, one of another version), and
// compared with their stored pictures. The theme pictures are not in this
// test's content, so each row shows its plate.
//
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <optional>

#include "engine/json/EnumInfo.h"
#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/play/GameParamSelectionView.h"
#include "frontend/play/PlayMenus.h"
#include "frontend/play/PlayServices.h"
#include "frontend/rooms/RoomListMenu.h"
#include "frontend/rooms/RoomsMenu.h"
#include "game/content/Theme.h"
#include "game/host/room/RoomParameters.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"
#include "tests/game/utils/UPlayersTestSupport.h"
#include "ui/menus/MenuManager.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Network::NetworkRoom;
using Vesko::RoomParameters;
using Vesko::Data::EGameMode;
using Vesko::Play::PlayServices;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;
using EParameter = RoomParameters::EParameter;

// SetUp builds the menus, a stage of this size, one font, a small set of English terms and play
// services that lead to the fixture's room service. A test opens a menu with Open, raises the room
// list event with FixedRooms, lets Settle run the frames, and ends in Expect, which draws and
// compares. Text, font, size and rooms are all fixed here, because a change in any of them could
// change the pictures.
constexpr int kWidth = 960, kHeight = 540;

class RoomListGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    // First: the menu system resets the frame loop.
    menus.emplace(MenuFactory::EMenuType::Steam);
    for (const char* name : {"RoomListMenu", "RoomsMenu"}) menus->AddContent(name);
    Vesko::RegisterPlayMenus(menus->factory);
    BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
    // The localizer is shared static state, so it is cleared here and again in TearDown to keep
    // languages and terms from passing between tests.
    Localizer::Reset();
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"Buttons/Button/Back": "Back", "Buttons/Button/Join": "Join",
        "Buttons/Button/Refresh": "Refresh", "Buttons/Button/Any": "Any", "Buttons/Button/Close": "Close",
        "Buttons/Button/Classic": "Classic", "Buttons/Button/Variant": "Variant", "Buttons/Button/ViriCards": "Viri Cards",
        "Buttons/Button/CrimeScene": "Crime Scene", "Buttons/Button/GameTypes": "Game Mode",
        "Buttons/Button/NumberOfPlayers": "Players", "Harrowmere/Text/CrimeSceneName": "Harrowmere", "Saltmarsh/Text/CrimeSceneName": "Saltmarsh",
        "Menus/RoomList/NoRooms": "No open games right now.", "Menus/RoomList/Refreshing": "Looking for games..."})j"));
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-GB"));
    store = UPlayersTesting::BuiltContent();
    auto services = std::make_unique<PlayServices>();
    // These lambdas capture the fixture, and the services are installed globally, so TearDown has
    // to uninstall them before the fixture goes away.
    services->dataStore = [this] { return store; };
    services->controller = [this]() -> Qzt::Network::IMultiplayerController* { return &rooms; };
    services->joinGame = [](const std::string&) {};
    PlayServices::Install(std::move(services));
  }
  void TearDown() override {
    // Goes first, while the menus, the store and the room service that the lambdas reach still
    // exist.
    PlayServices::Install(nullptr);
    menus.reset();
    Localizer::Reset();
    UIGoldenTest::TearDown();
  }

  // Returns null when the factory makes no menu of type T. It uses EXPECT because a gtest ASSERT
  // cannot be used in a function that returns a value, so callers must check the result
  // themselves.
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto menu = std::dynamic_pointer_cast<T>(MenuFactory::CreateInstanceByName(name, "frontend"));
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    menu->SetStandaloneOverlay(Menu::LAYER_PRIO_1);
    menus->manager.Show(menu);
    menus->Settle();
    return menu;
  }
  // The properties come from RoomParameters itself, so their keys and encoding are those the menus
  // read back. The seat count goes in both as a parameter and as the room's maximum.
  NetworkRoom Room(const std::string& name, const std::string& theme, EGameMode mode, int seats, int players,
                   const char* version = "6") const {
    RoomParameters parameters = RoomParameters::CreateDefault(store.get());
    parameters.SetParameterValues(EParameter::Board, {theme});
    parameters.SetParameterValues(EParameter::GameMode, {Engine::Json::EnumToString(mode)});
    parameters.SetParameterValues(EParameter::NumPlayers, {std::to_string(seats)});
    parameters.SetParameterValues(EParameter::VeskoMultiplayerVersion, {version});
    const auto options = parameters.ToRoomOptions(static_cast<std::uint8_t>(seats), 0, 0);
    return NetworkRoom(name, true, true, static_cast<std::uint8_t>(seats), 1, options.CustomProperties, players);
  }
  // FULLROOM has 3 of 3 seats taken and comes first, so the list has to move it to the end.
  // OLDROOM carries version "5" against the default "6", which leaves three rows of the four
  // rooms.
  std::vector<NetworkRoom> FixedRooms() const {
    return {Room("FULLROOM", "Harrowmere", EGameMode::Classic, 3, 3), Room("ROOM2", "Saltmarsh", EGameMode::ViriCards, 4, 2),
            Room("OLDROOM", "Harrowmere", EGameMode::Classic, 4, 1, "5"),
            Room("ROOM4", "Harrowmere", EGameMode::Variant, 6, 1)};
  }
  // Runs 20 steps of 0.05 s, one second in all, so that what a click or an answer started can play
  // out before the picture.
  static void Settle() {
    for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.05f);
  }
  // A failed ASSERT or a return in here leaves only this helper and not the test, so the call
  // belongs at the end of a test.
  void Expect(const char* name) {
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    ExpectGolden(*shot, __FILE__, name);
  }

  // Optional, so that it can be built after the base SetUp and destroyed in TearDown before the
  // base is torn down.
  std::optional<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store;
  PlayTesting::RoomService rooms;
};

TEST_F(RoomListGoldenTest, TheListWithFullRoomsLastAndOneRowSelected) {
  auto menu = Open<Vesko::Rooms::RoomListMenu>("RoomListMenu");
  ASSERT_NE(menu, nullptr);
  rooms.OnRoomListUpdateEvent.Invoke(FixedRooms());
  menu->ListView()->ShownEntries().front()->Button()->InvokeClick();
  Settle();
  // Count and order are checked before the picture, so a fault in them is reported in words and
  // not just as differing pixels.
  ASSERT_EQ(menu->ListView()->ShownEntries().size(), 3u);
  EXPECT_EQ(menu->ListView()->ShownEntries().back()->RoomId(), "FULLROOM");
  Expect("room_list.png");
}

TEST_F(RoomListGoldenTest, TheSeatPageInPlaceOfTheList) {
  auto menu = Open<Vesko::Rooms::RoomListMenu>("RoomListMenu");
  ASSERT_NE(menu, nullptr);
  rooms.OnRoomListUpdateEvent.Invoke(FixedRooms());
  // The rooms are already listed at this point, so the picture also shows that the open page hides
  // them.
  menu->FilterView()->Parts().tabs->SetSelection({Vesko::Play::GameParamEntry::EGameParamSetupPage::NumberOfPlayers});
  Settle();
  Expect("room_list_seat_page.png");
}

TEST_F(RoomListGoldenTest, TheBrowserWithItsEntries) {
  auto menu = Open<Vesko::Rooms::RoomsMenu>("RoomsMenu");
  ASSERT_NE(menu, nullptr);
  auto listed = FixedRooms();
  // Keeps FULLROOM and ROOM2, one full room and one open room.
  listed.resize(2);
  rooms.OnRoomListUpdateEvent.Invoke(listed);
  Settle();
  Expect("rooms_browser.png");
}

}  // namespace
