/*
 * Brings a board scene in and wires it to the game view. Loading runs in stages: the resource
 * bundle, the scene, then the light probes, and only the last callback marks the load step as
 * finished. The later step searches the active scene for its named root objects, so it depends on
 * the load having made the board scene active. The roof step counts time while it runs and changes
 * the roofs only when it ends.
 */
#include "views/steps/scene/FeedbackBoardSceneSteps.h"

#include <array>

#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/content/Board.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "views/board/IBoardScenePresenter.h"
#include "views/board/IBoardSceneView.h"

namespace Vesko::Feedback {

namespace {
constexpr const char* kLoadChannel = "FeedbackLoadBoard";
constexpr const char* kInGameTag = "ingame";
constexpr const char* kFrontendTag = "frontend";
}  // namespace

// The bundle is loaded and the scene registered before the load is requested by name. The name is
// kept in a member because _OnSceneLoaded needs it after this method has returned.
void FeedbackLoadBoard::OnStart() {
  const BoardSceneSource source = GetBoardSceneSource(*m_GameContext, CurrentCaseFiles(), kLoadChannel);
  if (!source.bundle.empty()) Qzt::ResourceSystem::ResourceSystem::LoadCollection(source.bundle, kInGameTag);
  m_SceneName = source.scene;
  // A scene of that name registered elsewhere (a test's) is left alone.
  if (!m_SceneName.empty() && !Engine::SceneManager::IsRegistered(m_SceneName)) BoardSceneLoader::Register(source);
  // An empty scene name stops the condition before any load is requested, so it ends in the same
  // error branch as a load that could not begin.
  const bool waiting =
      !m_SceneName.empty() &&
      m_Wait.WaitFor(Engine::SceneManager::LoadSceneAsync(m_SceneName, Engine::LoadSceneMode::Additive),
                     [this] { _OnSceneLoaded(); });
  if (!waiting) {
    // Without a load operation the step would wait for ever.
    QztLogger::M::LogError(kLoadChannel, "Could not start loading the board scene '" + m_SceneName + "'.");
    m_Finished = true;
  }
}

// The board scene becomes active before the frontend resources are dropped and the probes are
// rebuilt. m_Finished is set in the rebuild's callback, so the step lasts until the probes are
// done.
void FeedbackLoadBoard::_OnSceneLoaded() {
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(m_SceneName));
  Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag(kFrontendTag);
  m_Wait.RebuildLightProbes([this] { m_Finished = true; });
}

void FeedbackLoadBoard::OnEnd() { m_Wait.DropRebuild(); }

void FeedbackAfterBoardLoad::OnEnd() {
  Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag(kFrontendTag);

  // The order is fixed: found uses the same indexes, and SetBoardObjects takes the objects by
  // position. A new name needs a matching argument there.
  static constexpr std::array<const char*, 7> kNames = {
      REENACTMENT_LOCATORS_NAME, TOKEN_LOCATORS_NAME, LABEL_LOCATORS_NAME, SECPASS_LOCATORS_NAME,
      CAMERA_PARENT_NAME,        ROOM_HIGHLIGHTS_PARENT_NAME, GRID_OVERLAY};
  std::array<Engine::SceneObject*, kNames.size()> found{};
  // Only root objects are looked at, so one nested under another object is not found. Its slot
  // stays null and is passed on as null.
  for (Engine::SceneObject* root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
    if (root == nullptr) continue;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (root->name() == kNames[i]) found[i] = root;  // the last one of a name wins
    }
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (found[i] == nullptr && kNames[i] != ROOM_HIGHLIGHTS_PARENT_NAME) {
      QztLogger::M::LogError(kLoadChannel, std::string("object ") + kNames[i] + " does not exist!");
    }
  }

  // The board stays null without a data store, game data or board id, and the scene objects are
  // handed over all the same.
  if (m_GameView != nullptr) {
    std::shared_ptr<DataStore::Board> board;
    const Data::GameData* gameData = m_GameContext->GetGameData();
    if (const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
        store && gameData && gameData->BoardId()) {
      board = store->GetBoardById(*gameData->BoardId());
    }
    m_GameView->SetBoardObjects(board, found[0], found[1], found[2], found[3], found[4], found[5], found[6]);
  }
  if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) audio->FindSceneAudioSources();
}

void FeedbackUnloadFrontEndAssets::OnEnd() { Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag(kFrontendTag); }

// Time is added only while it is below the duration. With 0.5 and frames of 0.2 it goes 0.2, 0.4,
// 0.6 and then stays; a duration of 0 adds nothing.
void FeedbackSetBoardRoofsState::OnUpdate() {
  if (m_Duration > m_Time) m_Time += Engine::Time::deltaTime();
}

void FeedbackSetBoardRoofsState::OnEnd() {
  if (m_BoardView != nullptr) m_BoardView->SetRoofState(m_NewState);
}

}  // namespace Vesko::Feedback
