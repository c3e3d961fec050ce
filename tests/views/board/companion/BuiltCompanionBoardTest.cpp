// The companion's 2D board of every built board, through the resource
// system as the game opens it: the board's UI bundle holds the template,
// it instantiates without a warning, and the view finds every square and
// room, the mode placements, picks a room's spot on a tap, and lights a
// move choice in each game mode without a warning.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../game/board/BoardTestSupport.h"
#include "../../../support/TestSupport.h"
#include "CompanionBoardFixture.h"
#include "core/logging/M.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/board/GameBoard.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/board/companion/RoomInputHandler.h"

namespace {

using Vesko::GameBoard;
using Vesko::Utils::Coord;
using Vesko::View::CompanionBoardView;

TEST(BuiltCompanionBoard, EveryBoardLoadsItsTwoDimensionalBoardWithEverySquareAndRoom) {
  Engine::FrameLoop::ResetForTests();
  QztLogger::M::Init();
  // Lives until the end of the test, so each board's bundle is loaded through the same resource
  // system; its destructor resets that system.
  const CompanionBoardTesting::BuiltResources resources;
  // Without the settings the resource system is never initialised, so the test stops here instead
  // of failing once for each board.
  ASSERT_TRUE(resources.Ready()) << "the built content's resource settings";
  const auto& store = BoardTesting::BuiltContent();
  for (const std::string& boardId : store.GetBoardIds()) {
    SCOPED_TRACE(boardId);
    const auto board = store.GetGameBoardById(boardId);
    ASSERT_NE(board, nullptr);
    auto gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetBoardId(boardId);
    // The player's id matches the one given to the local game data below, which makes the owner
    // the local player.
    auto owner = std::make_shared<Vesko::Data::PlayerData>("owner", Vesko::Data::EPlayerType::Human, "owner",
                                                           "owner", std::nullopt, std::nullopt);
    gameData->ACTION_SetPlayers({owner});
    // The store is wrapped in a shared pointer with an empty owner: it points at the store but
    // never deletes it, so the store has to outlive the context.
    Vesko::Logic::GameContext context(
        gameData, std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(std::shared_ptr<void>(), &store),
        std::make_shared<Vesko::LocalGameData>(std::string("owner"), nullptr));

    // Opened before the view exists, so that messages logged while the template is loaded and
    // instantiated are counted as well.
    Testing::LogCapture log;
    Engine::SceneObject* object = Engine::SceneObject::Create("CompanionBoard");
    object->AddComponent<Engine::UI::RectTransform>();
    auto* view = object->AddComponent<CompanionBoardView>();
    view->Init(context);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    ASSERT_NE(view->BoardObject(), nullptr);
    for (const auto& space : board->GetBoard()->Spaces)
      EXPECT_NE(view->FindBoardSpaceView(space.Id), nullptr) << space.Id.ToString();
    // Together with the lookup by name below, equal counts mean that no room lacks a highlight and
    // that there are none to spare.
    EXPECT_EQ(view->RoomHighlightCount(), static_cast<int>(board->Locations().size()));
    EXPECT_EQ(view->ModeLayoutChanges().size(), 3u);

    // Every room's outline takes a tap once lit, for the owner's spot.
    view->SetInteractable(true);
    std::vector<Coord> picked;
    view->SetOnTileSelected([&](Coord c) { picked.push_back(c); });
    // No reachable set is passed here, and every room must still take a tap; the mode loop below
    // passes a real one.
    view->HighlightReachablePositions(*owner, nullptr);
    for (const GameBoard::Location* room : board->Locations()) {
      Vesko::View::CompanionRoomHighlight* highlight = view->FindRoomHighlight(room->Name);
      ASSERT_NE(highlight, nullptr) << room->Name;
      ASSERT_NE(highlight->Label(), nullptr) << room->Name;
      const auto* name = highlight->Label()->GetComponentInChildren<Engine::UI::TextLabel>(true);
      ASSERT_NE(name, nullptr) << room->Name;
      EXPECT_FALSE(name->text().empty()) << room->Name;
      ASSERT_NE(highlight->OutlineImage(), nullptr) << room->Name;
      auto* input = highlight->OutlineImage()->sceneObject()->GetComponent<Vesko::View::RoomInputHandler>();
      ASSERT_NE(input, nullptr) << room->Name;
      // The click goes straight to the outline's handler, so raycasting and drawing order play no
      // part in this check.
      Engine::UI::PointerEventData event(nullptr);
      input->OnPointerClick(event);
      ASSERT_FALSE(picked.empty());
      // Picks pile up from room to room, so the last one is compared. If a room's tap did nothing,
      // the previous room's spot would still be last and would not match.
      EXPECT_EQ(picked.back(), board->GetTokenRoomLocators(*room).front()) << room->Name;
    }

    // A move choice in each game mode lights squares or rooms and asks the
    // content for nothing it lacks.
    const GameBoard::Location* home = board->Locations().front();
    for (const Vesko::Data::EGameMode mode :
         {Vesko::Data::EGameMode::Classic, Vesko::Data::EGameMode::Variant, Vesko::Data::EGameMode::ViriCards}) {
      SCOPED_TRACE(static_cast<int>(mode));
      gameData->ACTION_SetGameMode(mode);
      // Each mode starts from a reset view with the owner on the same room spot, so one mode's
      // result does not lean on the mode before.
      view->Reset();
      owner->ACTION_SetBoardPosition(board->GetTokenRoomLocators(*home).front());
      owner->ACTION_SetAllowedSpacesToMove(2);
      // The reach is measured from the room's first door, while the token itself stands on one of
      // the room's own spots.
      const GameBoard::ReachableSpaces reach =
          board->GetReachableSpaces(mode, {}, home->GetDoorsCoordinates().front(), 6, {}, true);
      // Opened only after the reach has been worked out, so it counts just the messages that
      // highlighting causes.
      Testing::LogCapture modeLog;
      view->HighlightReachablePositions(*owner, &reach);
      EXPECT_EQ(modeLog.Count(Engine::LogLevel::Warning), 0);
      EXPECT_EQ(modeLog.Count(Engine::LogLevel::Error), 0);
      EXPECT_FALSE(view->HighlightedSpaces().empty());
    }
    // The view is cleaned up while its objects still exist, and they are destroyed at once, so the
    // next board starts without leftovers.
    view->Cleanup();
    Engine::Object::DestroyImmediate(object);
  }
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
