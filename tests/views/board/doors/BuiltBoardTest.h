#pragma once
// A theme's built board scene as a match has it once the board is in: the
// scene loaded the way the board-load step loads it, a match on the theme's
// board (tokens with movers, the board view over its navigation) and the
// scene's doors set up and settled. Open replaces the board open before;
// the test's end closes the last one.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/content/Theme.h"
#include "views/board/doors/BoardDoors.h"
#include "views/board/movement/MoverTestSupport.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace BoardSceneTesting {

class BuiltBoardTest : public LoadedSceneTest {
protected:
  void TearDown() override {
    Close();
    LoadedSceneTest::TearDown();
  }

  // False (with the failure reported) when the board, the scene or its
  // "ROOT_board" is missing.
  bool Open(const std::string& themeId, const std::string& boardId, int seats = 1) {
    Close();
    match = std::make_unique<MoverTesting::MoverBoard>(boardId, seats);
    EXPECT_TRUE(match->Valid()) << boardId;
    if (!match->Valid()) return false;
    match->gameData->ACTION_SetThemeId(themeId);
    scene = Load(themeId);
    EXPECT_TRUE(scene.IsValid()) << themeId;
    board = scene.IsValid() ? Root(scene, "ROOT_board") : nullptr;
    EXPECT_NE(board, nullptr) << themeId;
    if (!board) return false;
    Vesko::View::BoardDoors::Init(*board->transform(), *match->context, *match->board, match->view);
    for (int frame = 0; frame < 5; ++frame) Engine::FrameLoop::Step(0.02f);
    return true;
  }
  bool Open(const Vesko::DataStore::Theme& theme, int seats = 1) { return Open(theme.UniqueId, theme.BoardId, seats); }

  // The board view takes the scene's locator roots as the after-load step
  // hands them over: tokens stand on their rooms' locators, passages have
  // their path points.
  void BindSceneLocators() {
    const auto transformOf = [&](const char* name) {
      Engine::SceneObject* root = Root(scene, name);
      EXPECT_NE(root, nullptr) << name;
      return root ? root->transform() : nullptr;
    };
    match->view.SetBoardObjects(nullptr, transformOf("TokenLocators"), transformOf("LabelLocators"),
                                transformOf("SecretPassageLocators"), transformOf("RoomsHighlights"),
                                Root(scene, "GridOverlay"));
  }

  void Close() {
    if (board) Vesko::View::BoardDoors::Cleanup(*board->transform(), *match->context);
    if (scene.IsValid()) Engine::SceneManager::UnloadScene(scene);
    board = nullptr;
    scene = Engine::Scene();
    match.reset();
  }

  // The room's object under "ROOT_board".
  Engine::Transform* RoomObject(const std::string& roomName) const {
    std::string name = "room_" + roomName;
    for (std::size_t i = 5; i < name.size(); ++i)
      name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return board ? board->transform()->Find(name) : nullptr;
  }

  std::unique_ptr<MoverTesting::MoverBoard> match;
  Engine::Scene scene;
  Engine::SceneObject* board = nullptr;
};

}  // namespace BoardSceneTesting
