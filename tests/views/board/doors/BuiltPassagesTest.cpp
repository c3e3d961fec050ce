// The secret passages of the built board scenes as a match loads them:
// every room with a passage has its sound player, registered with the board
// view under the room's name, and its animator opens and closes the hatch;
// armed through the board view, the open animation plays the room's
// passage-enter sound once and the close animation its exit sound; unarmed,
// the animations play nothing. The passage path's animator has the states
// the token's passage steps play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationHash.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Room.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IPresentationServices.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/steps/board/FeedbackMovePlayer.h"
#include "views/steps/board/FeedbackTokenSecretPassageAnim.h"
#include "views/steps/board/ITokenAudio.h"
#include "views/board/doors/BoardDoors.h"
#include "views/board/doors/SecretPassageAudioPlayer.h"
#include "views/board/movement/MoverTestSupport.h"
#include "support/TestSupport.h"
#include "views/board/doors/BuiltBoardTest.h"

namespace {

using Engine::SceneObject;
using EEvent = Vesko::View::SecretPassageAnimationEvents::ESecretPassageAnimationEvent;
using Strings = std::vector<std::string>;

class BuiltPassagesTest : public BoardSceneTesting::BuiltBoardTest {};

void RunFor(float seconds) {
  for (float t = 0.0f; t < seconds; t += 0.05f) Engine::FrameLoop::Step(0.05f);
}

TEST_F(BuiltPassagesTest, EveryPassageRoomSoundsItsPassageOnceWhenArmedAndItsHatchOpensAndShuts) {
  auto audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  Vesko::Feedback::IPresentationServices::Install(audio);
  const auto& store = BoardTesting::BuiltContent();
  for (const auto& theme : store.GetAllThemes()) {
    SCOPED_TRACE(theme->UniqueId);
    ASSERT_TRUE(Open(*theme));
    MoverTesting::MoverBoard& game = *match;
    SceneObject* passages = Root(scene, "SecretPassageLocators");
    ASSERT_NE(passages, nullptr);

    int passageRooms = 0;
    for (const Vesko::GameBoard::Location* room : game.board->Locations()) {
      SCOPED_TRACE(room->Name);
      Engine::Transform* roomObject = game.view.GetRoomReference(room->Name);
      ASSERT_NE(roomObject, nullptr);
      auto* player = roomObject->sceneObject()->GetComponent<Vesko::View::SecretPassageAudioPlayer>();
      if (room->GetSecretPassages().empty()) {
        EXPECT_EQ(player, nullptr);
        continue;
      }
      ++passageRooms;
      ASSERT_NE(player, nullptr);
      const auto record = store.GetRoomByName(theme->UniqueId, room->Name);
      ASSERT_NE(record, nullptr);
      ASSERT_FALSE(record->SecretPassageEnterSound.empty());
      EXPECT_NE(store.GetAudio(record->SecretPassageEnterSound), nullptr) << record->SecretPassageEnterSound;
      EXPECT_NE(store.GetAudio(record->SecretPassageExitSound), nullptr) << record->SecretPassageExitSound;
      EXPECT_EQ(player->OpenPassageAudioName(), record->SecretPassageEnterSound);
      EXPECT_EQ(player->ClosePassageAudioName(), record->SecretPassageExitSound);

      auto* animator = roomObject->sceneObject()->GetComponent<Engine::IAnimator>();
      ASSERT_NE(animator, nullptr);
      ASSERT_FALSE(animator->GetClips().empty());
      EXPECT_GT(animator->GetFirstClipLength(), 0.0f);
      Engine::Transform* hatch = roomObject->Find("Hatch");
      ASSERT_NE(hatch, nullptr);
      const Engine::Vector3 shut = hatch->localPosition();

      // Unarmed, the hatch moves in silence.
      audio->trace->clear();
      animator->Play("open_secret_passage");
      RunFor(1.0f);
      EXPECT_TRUE(audio->Lines("play ").empty());
      animator->Play("close_secret_passage");
      RunFor(1.0f);
      EXPECT_TRUE(audio->Lines("play ").empty());

      // Armed through the board view (twice still plays once).
      game.view.ArmSecretPassageAudioPlayer(room->Name, EEvent::Open);
      game.view.ArmSecretPassageAudioPlayer(room->Name, EEvent::Open);
      animator->Play("open_secret_passage");
      RunFor(1.0f);
      EXPECT_EQ(audio->Lines("play "), (Strings{"play " + record->SecretPassageEnterSound}));
      EXPECT_GT(Engine::Vectors::Distance(hatch->localPosition(), shut), 0.5f);  // slid aside
      game.view.ArmSecretPassageAudioPlayer(room->Name, EEvent::Close);
      animator->Play("close_secret_passage");
      RunFor(1.0f);
      EXPECT_EQ(audio->Lines("play "),
                (Strings{"play " + record->SecretPassageEnterSound, "play " + record->SecretPassageExitSound}));
      EXPECT_LT(Engine::Vectors::Distance(hatch->localPosition(), shut), 1e-3f);

      // The path the token takes: its parent animates the token's passage.
      Engine::Transform* pathObject = passages->transform()->Find(room->Name);
      ASSERT_NE(pathObject, nullptr);
      ASSERT_GT(pathObject->childCount(), 0);
      Engine::Transform* last = pathObject->GetChild(pathObject->childCount() - 1);
      auto* path = pathObject->sceneObject()->GetComponent<Engine::IAnimator>();
      ASSERT_NE(path, nullptr);
      const Engine::Vector3 rest = last->localPosition();
      for (const char* state : {"secret_passage", "close_secret_passage", "idle"}) {
        path->Play(state);
        EXPECT_EQ(path->CurrentStateHash(), Engine::AnimationHash(state)) << state;
        RunFor(1.1f);
        // The token's locator sinks into the passage and rises out of it.
        const float drop = rest.y - last->localPosition().y;
        EXPECT_NEAR(drop, std::string(state) == "secret_passage" ? 0.6f : 0.0f, 1e-3f) << state;
      }
    }
    EXPECT_GT(passageRooms, 0);
  }
  Close();
  Vesko::Feedback::IPresentationServices::Install(nullptr);
}

}  // namespace

namespace {

using Vesko::Feedback::FeedbackPtr;

// Whether the point stands over one of the room's squares.
bool InRoom(const Vesko::View::BoardView& view, const Vesko::GameBoard::Location& room, const Engine::Vector3& at) {
  for (const Vesko::Utils::Coord& square : room.Area->Spaces) {
    const Engine::Vector3 centre = view.GetCoordinateLocalPosition(square);
    if (std::abs(at.x - centre.x) <= 0.5f + 1e-3f && std::abs(at.z - centre.z) <= 0.5f + 1e-3f) return true;
  }
  return false;
}

float Flat(const Engine::Vector3& a, const Engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The token's steps of a passage move, as the match presenter lines them up
// over the scene's path points: the walk through the start room's points,
// the sinking at its last, the rising at the arrival room's last, the step
// onto the mesh there and the walk to the seat's locator. Each step is played
// to its end with the token's position checked on every frame; no leg waits
// on a point off the walkable floor.
TEST_F(BuiltPassagesTest, ATokenSinksAtItsOwnRoomsHatchAndRisesAtTheOtherRoomsHatchBothWays) {
  auto audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  Vesko::Feedback::IPresentationServices::Install(audio);
  Vesko::Feedback::ITokenAudio::Install(audio);
  ASSERT_TRUE(Open("Harrowmere", "Harrowmere"));
  BindSceneLocators();
  MoverTesting::MoverBoard& game = *match;
  Vesko::View::BoardView& view = game.view;
  MoverTesting::MoverToken& token = game.Token(0);
  token.agent->SetSpeed(8.0f);
  Vesko::Logic::GameContext& context = *game.context;
  Testing::LogCapture log;

  // Each room with a passage, as the room left: both ways of every passage.
  int moves = 0;
  for (const Vesko::GameBoard::Location* start : game.board->Locations()) {
    if (start->GetSecretPassages().empty()) continue;
    const auto& passage = start->GetSecretPassages().front();
    const Vesko::GameBoard::Location* end =
        game.board->GetBoardLocation(start->IsTileInsideLocation(passage.PointA) ? passage.PointB : passage.PointA);
    ASSERT_NE(end, nullptr);
    SCOPED_TRACE(start->Name + " to " + end->Name);
    const Vesko::Utils::Coord from = game.board->GetTokenRoomLocators(*start).front();
    const Vesko::Utils::Coord to = game.board->GetTokenRoomLocators(*end).front();
    game.Place(token, from, to);
    token.player->ACTION_SetRoomLocator(to);
    ASSERT_TRUE(Vesko::Feedback::UsedSecretPassage(*game.board, "p1", *game.gameData));
    const std::vector<Engine::Transform*> ways = view.GetSecrePassageLocators(start->Name);
    const std::vector<Engine::Transform*> outs = view.GetSecrePassageLocators(end->Name);
    ASSERT_FALSE(ways.empty());
    ASSERT_FALSE(outs.empty());
    const Engine::Vector3 startHatch = ways.back()->position(), endHatch = outs.back()->position();
    EXPECT_TRUE(InRoom(view, *start, startHatch));
    EXPECT_TRUE(InRoom(view, *end, endHatch));

    // Plays the step to its end; false past the frame limit.
    const auto play = [&](const FeedbackPtr& step, const std::function<void()>& everyFrame) {
      Vesko::Feedback::FeedbackController controller;
      controller.Add(step);
      for (int frame = 0; frame < 400; ++frame) {
        Engine::FrameLoop::Step(0.05f);
        controller.OnUpdate();
        everyFrame();
        if (controller.IsFinished()) return true;
      }
      return false;
    };
    std::vector<Engine::Vector3> wayPoints;
    for (Engine::Transform* point : ways) wayPoints.push_back(point->position());

    // In: the token keeps to its room on the way to the hatch...
    int framesOutside = 0;
    const auto walkIn = std::make_shared<Vesko::Feedback::FeedbackMovePlayer>(context, "p1", wayPoints, false, true, true);
    ASSERT_TRUE(play(walkIn, [&] { framesOutside += InRoom(view, *start, token.Position()) ? 0 : 1; }));
    EXPECT_EQ(framesOutside, 0);
    EXPECT_LT(Flat(token.Position(), startHatch), 0.05f);
    // ... and sinks there.
    auto goIn = std::make_shared<Vesko::Feedback::ParallelFeedback>();
    goIn->Add(std::make_shared<Vesko::Feedback::FeedbackTokenSecretPassageAnim>(true, token.view, ways.back(), context,
                                                                              goIn.get(), start, &view));
    float lowest = token.Position().y;
    ASSERT_TRUE(play(goIn, [&] {
      EXPECT_LT(Flat(token.Position(), startHatch), 0.05f);
      lowest = std::min(lowest, token.Position().y);
    }));
    EXPECT_LT(lowest, startHatch.y - 0.5f);

    // Out: the token rises out of the arrival room's hatch...
    auto comeOut = std::make_shared<Vesko::Feedback::ParallelFeedback>();
    comeOut->Add(std::make_shared<Vesko::Feedback::FeedbackTokenSecretPassageAnim>(false, token.view, outs.back(),
                                                                                 context, comeOut.get()));
    ASSERT_TRUE(play(comeOut, [&] { EXPECT_LT(Flat(token.Position(), endHatch), 0.05f); }));
    EXPECT_NEAR(token.Position().y, endHatch.y, 0.05f);
    // ... steps onto the mesh there and walks to the seat's locator in the room.
    auto place = std::make_shared<Vesko::Feedback::SequentialFeedback>();
    place->Add(std::make_shared<Vesko::Feedback::FeedbackMovePlayer>(
        context, "p1", view.SnapToWalkable(endHatch).value_or(endHatch), true, false));
    place->Add(std::make_shared<Vesko::Feedback::FeedbackMovePlayer>(context, "p1", to, false, false));
    framesOutside = 0;
    ASSERT_TRUE(play(place, [&] { framesOutside += InRoom(view, *end, token.Position()) ? 0 : 1; }));
    EXPECT_EQ(framesOutside, 0);
    EXPECT_LT(Flat(token.Position(), view.GetNavMeshWorldPos(to)), 0.05f);
    ++moves;
  }
  EXPECT_GE(moves, 2);
  // Every point of the way is one the token can stand on.
  EXPECT_FALSE(log.Contains("possibly stuck"));
  Close();
  Vesko::Feedback::ITokenAudio::Install(nullptr);
  Vesko::Feedback::IPresentationServices::Install(nullptr);
}

}  // namespace
