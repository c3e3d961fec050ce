// Pictures of the 3D board's move choice, drawn offscreen: a Classic roll
// of 3 from the corridor (the squares it reaches and the rooms it enters
// lit, the others dark) and a Variant allowance of 1 from a room
// (the room and its neighbour lit).

#include <gtest/gtest.h>

#include <memory>

#include "BoardSceneFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/LayerMask.h"
#include "game/board/BoardTestSupport.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "support/GoldenImage.h"
#include "views/board/BoardView.h"

namespace {

using namespace BoardTesting;
using Vesko::Data::EGameMode;
using Vesko::View::BoardView;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class BoardHighlightGoldenTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Engine::PhysicsWorld::ResetForTests();
    Engine::LayerMask::ResetForTests();
  }
  void TearDown() override {
    RenderTest::TearDown();
    Engine::PhysicsWorld::ResetForTests();
  }

  // Draws the board after the player's highlight and compares the picture.
  void Expect(EGameMode mode, Coord at, int allowance, bool withRoll, const char* golden) {
    StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
    const auto board = BuildModel(MovementBoard(), "Harrowmere_Movement");
    BoardSceneTesting::BoardSceneOptions options;
    options.meshes = true;
    BoardSceneTesting::BoardScene scene = BoardSceneTesting::BuildDrawnBoardScene(*board, options);
    BoardSceneTesting::BindBoardView(scene);
    const BoardSceneTesting::MoveChoice choice =
        BoardSceneTesting::ShowMoveChoice(*scene.view, *board, mode, at, allowance, withRoll);
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden));
    EXPECT_TRUE(result.ok) << result.message;
    scene.view->Cleanup();
  }
};

TEST_F(BoardHighlightGoldenTest, AClassicRollLightsTheSquaresAndTheRoomsItReaches) {
  Expect(EGameMode::Classic, Coord(4, 3), 3, true, "board_classic_roll.png");
}

TEST_F(BoardHighlightGoldenTest, AVariantAllowanceLightsTheRoomsItReaches) {
  Expect(EGameMode::Variant, Coord(8, 6), 1, true, "board_variant_allowance.png");
}

}  // namespace
