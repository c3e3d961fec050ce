#pragma once
// What the set-up screens reach beyond the menus: the connection process,
// the room service's controller, the application's match entry points, the
// analytics, the content and the front end's background. The application's
// are the usual ones (Current()); tests install their own (Install).

#include <functional>
#include <memory>
#include <string>

#include "app/FrontendController.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Vesko::Analytics {
class AnalyticsEvent;
}
namespace Qzt::Network {
class IMultiplayerController;
}
namespace Vesko::Data {
class LoadGameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::UI::MenuSystem {
class Menu;
}
namespace Vesko {
class CaseFiles;
class VanityController;
}  // namespace Vesko

namespace Vesko::Play {

struct PlayServices {
  using Source = std::shared_ptr<UI::MenuSystem::Menu>;
  using ResultCallback = std::function<void(bool)>;

  // The full process (simple false) or the simple one, over source; the
  // callback answers once.
  std::function<void(Source source, ResultCallback onResult, bool simple, const std::string& suffix)> connect;
  std::function<bool()> isConnectedAndReady;
  // The room service's controller; null without one.
  std::function<Qzt::Network::IMultiplayerController*()> controller;
  std::function<void(Data::EGameType, Data::EGameMode, const std::string& themeId, int numPlayers,
                     const std::string& difficulty)>
      startGame;
  std::function<void(const std::string& code)> joinGame;
  std::function<void()> joinRandomGame;
  std::function<void(const Analytics::AnalyticsEvent&)> logEvent;
  std::function<std::shared_ptr<const DataStore::VeskoDataStore>()> dataStore;
  std::function<std::shared_ptr<CaseFiles>()> caseFiles;
  std::function<std::shared_ptr<VanityController>()> vanity;
  std::function<void(FrontendController::EBackground)> setBackgroundMode;
  std::function<void(const std::string& themeId)> showThemeBackground;
  // Whether the named match save exists, and reading it (throws when it
  // does not read).
  std::function<bool(const std::string& name)> saveExists;
  std::function<std::shared_ptr<Data::LoadGameData>(const std::string& name)> loadSave;
  // A UI sound effect by its audio name (not interrupting).
  std::function<void(const std::string& audioName)> playSound;
  // Whether the process runs as the companion (phone) application.
  std::function<bool()> companionApp;

  // The application's services.
  static PlayServices Application();
  // The installed services (the application's unless a test installed others).
  static PlayServices& Current();
  // Null: the application's again.
  static void Install(std::unique_ptr<PlayServices> services);
};

}  // namespace Vesko::Play
