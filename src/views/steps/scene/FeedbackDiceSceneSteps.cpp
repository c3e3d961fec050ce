/*
 * Brings the dice scene in and then starts its controller inside that scene's own physics world.
 * The load step stays unfinished until the scene operation reports back, and the set-up step
 * relies on that, since it accepts only a scene that is already loaded. The controller it
 * initialises is handed to the game view, where later steps can fetch it.
 */
#include "views/steps/scene/FeedbackDiceSceneSteps.h"

#include "core/logging/M.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"

namespace Vesko::Feedback {

namespace {
constexpr const char* kDiceChannel = "FeedbackDiceController";
}

std::optional<DataStore::EDiceConfig> GetDiceConfigTypeForGameMode(Data::EGameMode gameMode) {
  switch (gameMode) {
    case Data::EGameMode::Classic:
      return DataStore::EDiceConfig::Classic;
    case Data::EGameMode::Variant:
      return DataStore::EDiceConfig::Variant;
    case Data::EGameMode::ViriCards:
      return DataStore::EDiceConfig::ClassicViri;
    // No value rather than a default set: the caller passes the empty optional on to the
    // controller's Init.
    default:
      return std::nullopt;
  }
}

void FeedbackLoadDice::OnStart() {
  // Additive loading keeps the scenes already open; the local 3D physics mode is what gives the
  // set-up step a separate physics scene to fetch.
  const Engine::LoadSceneParameters parameters{Engine::LoadSceneMode::Additive, Engine::LocalPhysicsMode::Physics3D};
  // The callback captures this, so the step must stay alive until the load completes.
  if (!m_Wait.WaitFor(Engine::SceneManager::LoadSceneAsync(m_DiceSceneName, parameters),
                      [this] { m_Finished = true; })) {
    // Without a load operation the step would wait for ever; the dice set-up
    // then reports the missing scene.
    QztLogger::M::LogError("FeedbackLoadDice", "Could not start loading the dice scene '" + m_DiceSceneName + "'.");
    m_Finished = true;
  }
}

void FeedbackSetupDiceController::OnStart() {
  const Engine::Scene scene = Engine::SceneManager::GetSceneByName(View::IDiceController::SCENE_NAME);
  if (!scene.IsValid() || !scene.isLoaded()) {
    QztLogger::M::LogError(kDiceChannel, "Got invalid dice Scene.");
    return;
  }
  const Engine::PhysicsScene physicsScene = scene.GetPhysicsScene();
  if (!physicsScene.IsValid()) {
    QztLogger::M::LogError(kDiceChannel, "Got invalid dice PhysicsScene");
    return;
  }
  View::IDiceController* controller = Engine::FindObjectOfType<View::IDiceController>(true);
  if (controller == nullptr) {
    QztLogger::M::LogError(kDiceChannel, "No DiceController instance found.");
    return;
  }
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto config = gameData ? GetDiceConfigTypeForGameMode(gameData->GameMode()) : std::nullopt;
  // Init comes before the hand-over, so the game view never receives from here a controller that
  // is not initialised. Without game data the configuration is empty, yet Init still runs.
  controller->Init(*m_GameContext, config, physicsScene);
  if (View::IGameView* gameView = m_GameContext->GetGameView()) gameView->SetDiceController(controller);
}

}  // namespace Vesko::Feedback
