#include "app/AppController.h"

#include "app/GameController.h"
#include "core/logging/M.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "net/VeskoMultiplayer.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"

namespace Vesko {

namespace {
AppController* s_Instance = nullptr;
}

AppController::AppController() = default;

AppController::~AppController() {
  if (s_Instance == this) s_Instance = nullptr;
}

AppController* AppController::Instance() { return s_Instance; }

void AppController::SetInstance(AppController* controller) { s_Instance = controller; }

const Host::IVanityRules* AppController::VanityRules() const { return m_VanityController.get(); }

void AppController::LoadGame(std::shared_ptr<Data::GameData> /*gameData*/,
                             std::shared_ptr<LocalGameData> /*localGameData*/,
                             std::shared_ptr<Data::LoadGameOptions> /*options*/) {
  QztLogger::M::LogError("AppController", "LoadGame: this build has no game controller to load a match into");
}

void AppController::EndGame(bool isReconnect) {
  QztLogger::M::LogError("AppController", std::string("EndGame(") + (isReconnect ? "true" : "false") +
                                              "): this build has no game controller to end a match in");
}

}  // namespace Vesko
