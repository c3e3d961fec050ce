// The secret passages of the built board scenes as a match loads them:
// every room with a passage has its sound player, registered with the board
// view under the room's name, and its animator opens and closes the hatch;
// armed through the board view, the open animation plays the room's
// passage-enter sound once and the close animation its exit sound; unarmed,
// the animations play nothing. The passage path's animator has the states
// the token's passage steps play.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationHash.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Room.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IPresentationServices.h"
#include "presentation/steps/BoardSceneFakes.h"
#include "views/board/doors/BoardDoors.h"
#include "views/board/doors/SecretPassageAudioPlayer.h"
#include "views/board/movement/MoverTestSupport.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using EEvent = Vesko::View::SecretPassageAnimationEvents::ESecretPassageAnimationEvent;
using Strings = std::vector<std::string>;

class BuiltPassagesTest : public BoardSceneTesting::LoadedSceneTest {};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void RunFor(float seconds) {
  for (float t = 0.0f; t < seconds; t += 0.05f) Engine::FrameLoop::Step(0.05f);
}

TEST_F(BuiltPassagesTest, EveryPassageRoomSoundsItsPassageOnceWhenArmedAndItsHatchOpensAndShuts) {
  auto audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  Vesko::Feedback::IPresentationServices::Install(audio);
  const auto& store = BoardTesting::BuiltContent();
  for (const auto& theme : store.GetAllThemes()) {
    SCOPED_TRACE(theme->UniqueId);
    MoverTesting::MoverBoard match(theme->BoardId);
    ASSERT_TRUE(match.Valid());
    match.gameData->ACTION_SetThemeId(theme->UniqueId);
    const Engine::Scene scene = Load(theme->UniqueId);
    ASSERT_TRUE(scene.IsValid());
    SceneObject* board = Root(scene, "ROOT_board");
    ASSERT_NE(board, nullptr);
    SceneObject* passages = Root(scene, "SecretPassageLocators");
    ASSERT_NE(passages, nullptr);
    Vesko::View::BoardDoors::Init(*board->transform(), *match.context, *match.board, match.view);
    RunFor(0.1f);

    int passageRooms = 0;
    for (const Vesko::GameBoard::Location* room : match.board->Locations()) {
      SCOPED_TRACE(room->Name);
      Engine::Transform* roomObject = match.view.GetRoomReference(room->Name);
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
      match.view.ArmSecretPassageAudioPlayer(room->Name, EEvent::Open);
      match.view.ArmSecretPassageAudioPlayer(room->Name, EEvent::Open);
      animator->Play("open_secret_passage");
      RunFor(1.0f);
      EXPECT_EQ(audio->Lines("play "), (Strings{"play " + record->SecretPassageEnterSound}));
      EXPECT_GT(Engine::Vectors::Distance(hatch->localPosition(), shut), 0.5f);  // slid aside
      match.view.ArmSecretPassageAudioPlayer(room->Name, EEvent::Close);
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
    Vesko::View::BoardDoors::Cleanup(*board->transform(), *match.context);
    Engine::SceneManager::UnloadScene(scene);
  }
  Vesko::Feedback::IPresentationServices::Install(nullptr);
}

}  // namespace
