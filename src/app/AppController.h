#pragma once
// The root of the application: it builds the long-lived services at
// start-up and serves as their locator. This is the seam the application
// shell fills (start-up order, ticking, boot); here it holds the services
// the match code reads. Headless tools and tests run without one, so
// Instance() is null unless a controller has been installed.

#include <memory>

#include "game/content/EPlatformType.h"
#include "game/host/EAppType.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Host {
class IVanityRules;
}
namespace Vesko::Data {
class GameData;
class LoadGameOptions;
}  // namespace Vesko::Data

namespace Vesko {

class AppTaskController;
class CaseFiles;
class FrontendController;
class GameController;
class LocalGameData;
class VanityController;
class VeskoMultiplayer;

class AppController {
public:
  using EAppType = Host::EAppType;

  AppController();
  virtual ~AppController();
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // Null when no controller exists (headless tools, most tests).
  static AppController* Instance();
  // The controller sets itself when it is created and clears itself when it
  // goes; the instance is not owned.
  static void SetInstance(AppController* controller);

  std::shared_ptr<DataStore::VeskoDataStore> m_DataStore;
  std::shared_ptr<VeskoMultiplayer> m_Multiplayer;
  std::shared_ptr<VanityController> m_VanityController;
  std::shared_ptr<CaseFiles> m_CaseFiles;
  // The owner of the running match; null until the shell builds it.
  std::shared_ptr<GameController> m_GameController;
  // The application's task runner; null until the shell builds it.
  std::shared_ptr<AppTaskController> m_AppTaskController;
  // The front end's backgrounds and loading screen, owned by the front end's
  // scene object (not by this controller); null until the front end is set up.
  FrontendController* m_FrontendController = nullptr;
  EAppType m_AppType = EAppType::MainBinary;
  // Whether the cross-play configuration allows cross-play; true when it
  // could not be fetched.
  bool m_IsCrossPlayAllowed = true;
  // Linux builds take the mobile edition's behaviour.
  DataStore::EPlatformType PlatformType = DataStore::EPlatformType::Mobile;

  // The cosmetics controller's rules; null while there is none.
  const Host::IVanityRules* VanityRules() const;

  // Starts the loader on a saved match; the shell's game controller does the work.
  virtual void LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                        std::shared_ptr<Data::LoadGameOptions> options);
  // Ends the running match; isReconnect keeps the room (a received game replaces the match).
  virtual void EndGame(bool isReconnect);
};

}  // namespace Vesko
