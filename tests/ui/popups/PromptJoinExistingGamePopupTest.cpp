// The join-existing popup: the room read into its row when it loads (board,
// mode, players of the maximum), each button closing it before its callback
// (and without one only closing it), the back key ignored, and everything
// forgotten on unload; a room that does not tell its values is logged.

#include "ui/popups/PromptJoinExistingGamePopup.h"
#include "ui/popups/RoomEntry.h"
#include "game/utils/ULocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"

namespace {

using MenuTesting::MenuTestSystem;
using namespace Vesko;
using namespace Vesko::UI::MenuSystem;
using EParameter = RoomParameters::EParameter;
using Strings = std::vector<std::string>;

// Prepares one room that tells all its values and records which callbacks ran. The room's
// properties are written with the same RoomParameters type that the popup is given to read them,
// so the tests depend on no property names of their own.
class PromptJoinExistingGamePopupTest : public ::testing::Test {
protected:
  PromptJoinExistingGamePopupTest() {
    menus.AddContent(PromptJoinExistingGamePopup::kMenuName);
    parameters = RoomParameters::CreateDefault(Strings{"Saltmarsh", "Harrowmere"});
    // A copy, so that the parameters handed to the popup keep their defaults. Harrowmere,
    // ViriCards and 5 can then only reach the popup through the room's properties.
    RoomParameters values = parameters;
    values.SetParameterValues(EParameter::Board, {"Harrowmere"});
    values.SetParameterValues(EParameter::GameMode, {"ViriCards"});
    values.SetParameterValues(EParameter::NumPlayers, {"5"});
    // The final 3 is the number of players now in the room, and the row later shows it as "3/5".
    room = Qzt::Network::NetworkRoom("ROOM42", true, true, 5, 1, values.ToRoomOptions(5, 0, 0).CustomProperties, 3);
  }
  // Setup has to come before Show, because the room is read while the popup loads. The helper
  // returns a value, so it uses EXPECT: gtest's ASSERT macros only work in functions returning
  // void.
  std::shared_ptr<PromptJoinExistingGamePopup> ShowWith(const Qzt::Network::NetworkRoom& shown) {
    auto popup = MenuFactory::CreateInstance<PromptJoinExistingGamePopup>("frontend");
    EXPECT_NE(popup, nullptr);
    popup->Setup(
        shown, [this] { calls.push_back("join"); }, [this] { calls.push_back("deny"); }, parameters);
    EXPECT_FALSE(popup->ShownRoomEntry()) << "read when loaded";
    menus.manager.Show(popup, MenuOptions::Overlay());
    EXPECT_TRUE(menus.Settle());
    return popup;
  }

  MenuTestSystem menus;
  RoomParameters parameters;
  Qzt::Network::NetworkRoom room;
  Strings calls;
};

TEST_F(PromptJoinExistingGamePopupTest, TheRoomIsReadWhenLoadedAndJoiningClosesBeforeTheCallback) {
  auto popup = ShowWith(room);
  ASSERT_TRUE(popup->ShownRoomEntry());
  EXPECT_EQ(popup->ShownRoomEntry()->themeId, "Harrowmere");
  EXPECT_EQ(popup->ShownRoomEntry()->gameMode, Data::EGameMode::ViriCards);
  EXPECT_EQ(popup->ShownRoomEntry()->currentPlayers, 3);
  // This 5 comes from the NumPlayers property and not from the room's own limit, as the test of
  // the bare room shows.
  EXPECT_EQ(popup->ShownRoomEntry()->maxPlayers, 5);
  // Drawn as the room list draws its rows, and not a row to press here.
  ASSERT_NE(popup->RoomRow(), nullptr);
  EXPECT_EQ(popup->RoomRow()->RoomId(), "ROOM42");
  EXPECT_EQ(popup->RoomRow()->PlayersText(), "3/5");
  EXPECT_EQ(popup->RoomRow()->GameModeText(), U::GetLocalization("Buttons/Button/ViriCards"));
  EXPECT_EQ(popup->RoomRow()->ThemeText(), U::GetLocalization("Harrowmere/Text/CrimeSceneName"));
  // The row's own button and its join button are switched off. Joining goes through the popup's
  // JoinButton, which is a different control.
  EXPECT_FALSE(popup->RoomRow()->Button()->IsInteractable());
  EXPECT_FALSE(popup->RoomRow()->JoinButton()->sceneObject()->activeSelf());
  popup->OnBackPressed();
  EXPECT_TRUE(popup->IsOpen()) << "the back key does nothing";
  // Added after the popup's own listener and so run after it in the same click. It records whether
  // the popup has already closed by then, without waiting for a frame.
  popup->JoinButton()->onClick().Add([&] { calls.push_back(popup->IsOpen() ? "open" : "closed"); });
  popup->JoinButton()->InvokeClick();
  EXPECT_EQ(calls, (Strings{"join", "closed"}));
  EXPECT_FALSE(popup->IsOpen());
  // Closing and unloading are separate steps: the popup is no longer open right after the click,
  // but the room entry is dropped only once these frames have run.
  ASSERT_TRUE(menus.Settle());
  EXPECT_FALSE(popup->ShownRoomEntry()) << "forgotten on unload";
}

TEST_F(PromptJoinExistingGamePopupTest, DenyingClosesThenRunsTheDenyCallbackAndWithoutCallbacksOnlyCloses) {
  auto popup = ShowWith(room);
  popup->DenyButton()->InvokeClick();
  // The whole list is compared, so this also shows that denying does not run the join callback.
  EXPECT_EQ(calls, Strings{"deny"});
  EXPECT_FALSE(popup->IsOpen());
  ASSERT_TRUE(menus.Settle());

  auto bare = MenuFactory::CreateInstance<PromptJoinExistingGamePopup>("frontend");
  // Both callbacks are null, which Setup has to accept. The click must then close the popup
  // without calling anything.
  bare->Setup(room, nullptr, nullptr, parameters);
  menus.manager.Show(bare, MenuOptions::Overlay());
  ASSERT_TRUE(menus.Settle());
  bare->JoinButton()->InvokeClick();
  EXPECT_FALSE(bare->IsOpen());
  // Still the single entry from the first popup: the second one added none.
  EXPECT_EQ(calls, Strings{"deny"});
}

TEST_F(PromptJoinExistingGamePopupTest, ARoomThatDoesNotTellItsValuesIsShownAsFarAsItCanAndLogged) {
  // Has to exist before the popup is shown, since the room is read, and the warning logged, during
  // loading.
  Testing::LogCapture log;
  // The empty braces are the custom properties. The limit of 4 and the 2 players are still given
  // to the room itself.
  Qzt::Network::NetworkRoom bare("ROOM7", true, true, 4, 1, {}, 2);
  auto popup = ShowWith(bare);
  ASSERT_TRUE(popup->ShownRoomEntry());
  EXPECT_EQ(popup->ShownRoomEntry()->themeId, "");
  EXPECT_EQ(popup->ShownRoomEntry()->gameMode, Data::EGameMode::None);
  EXPECT_EQ(popup->ShownRoomEntry()->currentPlayers, 2);
  // The limit of 4 is not used as a fallback: without the property the maximum stays 0. The player
  // count of 2 is known, because it comes from the room.
  EXPECT_EQ(popup->ShownRoomEntry()->maxPlayers, 0);
  // Board, mode and maximum are all missing, yet the room causes one warning and not one for each
  // value.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
