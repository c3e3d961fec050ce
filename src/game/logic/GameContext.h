#pragma once
// The per-match bundle handed to the game logic, phase logics, seat states,
// action presentation and views. It owns nothing and decides nothing: its
// creator (the game controller, the generator, the simulation) builds every
// object first, then the context, and registers the first action only after.
//
// Headless matches have no game view, no presentation queue and no
// local-play link; every user tests those three before use. Tools and tests
// may also build a partial context with the short constructor and setters.
//
// What the match asks of the layers above it goes through Services()
// (game/host/MatchServices.h); without SetServices it answers as a device
// without an application.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/host/MatchServices.h"

namespace Vesko {
class LocalDataSystemLogic;
class LocalGameData;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Feedback {
class FeedbackController;
}
namespace Vesko::Host {
class IMatchNetwork;
}
namespace Vesko::Network {
class LocalPlayNetworkHandler;
}
namespace Vesko::View {
class IGameView;
}

namespace Vesko::Logic {

class GameLogic;
class ITimeProvider;

class GameContext {
public:
  // A diagnostic snapshot, written as indented JSON to "DebugData.json".
  struct DebugData {
    std::optional<std::string> RoomName;
    std::vector<std::string> ActiveFeedbacks;
    std::optional<std::string> ActiveGameLogicType;
    std::optional<std::string> ActiveGamePhaseType;
    bool IsFeedbackControllerFinished = false;
    std::vector<std::string> PlayerStates;
    std::vector<std::string> PlayerLogicTypes;
    // Unset until the phase logic names the seats; an empty seat is null.
    std::optional<std::vector<std::optional<std::string>>> PlayerIds;

    std::string ToJson() const;
  };

  GameContext() = default;
  GameContext(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
              std::shared_ptr<LocalGameData> localGameData = nullptr)
      : m_GameData(std::move(gameData)), m_DataStore(std::move(dataStore)), m_LocalGameData(std::move(localGameData)) {}
  // The match's own form: stores every reference, then hands itself to the
  // game view (SetContext) and the local-play link (Init) when given.
  GameContext(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
              GameLogic* gameLogic, Feedback::FeedbackController* feedbackController, View::IGameView* gameView,
              ITimeProvider* timeProvider, Host::IMatchNetwork* multiplayer,
              std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
              Events::EventDispatcherRegistry* eventDispatcher, LocalDataSystemLogic* localDataSystemLogic,
              Network::LocalPlayNetworkHandler* localPlayNetworkHandler);
  virtual ~GameContext() = default;

  Data::GameData* GetGameData() const { return m_GameData.get(); }
  const std::shared_ptr<Data::GameData>& GetGameDataPtr() const { return m_GameData; }
  const DataStore::VeskoDataStore* GetDataStore() const { return m_DataStore.get(); }
  const std::shared_ptr<const DataStore::VeskoDataStore>& GetDataStorePtr() const { return m_DataStore; }
  LocalGameData* GetLocalGameData() const { return m_LocalGameData.get(); }
  const std::shared_ptr<LocalGameData>& GetLocalGameDataPtr() const { return m_LocalGameData; }
  GameLogic* GetGameLogic() const { return m_GameLogic; }
  Events::EventDispatcherRegistry* GetEventDispatcher() const { return m_EventDispatcher; }
  ITimeProvider* GetTimeProvider() const { return m_TimeProvider; }
  // Null without a network: no master logic runs and nothing is sent.
  Host::IMatchNetwork* GetMultiplayer() const { return m_Multiplayer; }
  View::IGameView* GetGameView() const { return m_GameView; }
  Feedback::FeedbackController* GetFeedbackController() const { return m_FeedbackController; }
  Network::LocalPlayNetworkHandler* GetLocalPlayNetworkHandler() const { return m_LocalPlayNetworkHandler; }
  LocalDataSystemLogic* GetLocalDataSystemLogic() const { return m_LocalDataSystemLogic; }
  const Host::MatchServices& Services() const { return m_Services; }

  // Replaced when a full game state arrives or a replay runs.
  void SetGameData(std::shared_ptr<Data::GameData> gameData) { m_GameData = std::move(gameData); }
  void SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_DataStore = std::move(dataStore); }
  void SetLocalGameData(std::shared_ptr<LocalGameData> localGameData) { m_LocalGameData = std::move(localGameData); }
  // The services are owned by the match's creator, which outlives the context.
  void SetGameLogic(GameLogic* gameLogic) { m_GameLogic = gameLogic; }
  void SetEventDispatcher(Events::EventDispatcherRegistry* registry) { m_EventDispatcher = registry; }
  void SetTimeProvider(ITimeProvider* timeProvider) { m_TimeProvider = timeProvider; }
  void SetMultiplayer(Host::IMatchNetwork* multiplayer) { m_Multiplayer = multiplayer; }
  void SetGameView(View::IGameView* gameView) { m_GameView = gameView; }
  void SetFeedbackController(Feedback::FeedbackController* controller) { m_FeedbackController = controller; }
  void SetLocalDataSystemLogic(LocalDataSystemLogic* logic) { m_LocalDataSystemLogic = logic; }
  void SetLocalPlayNetworkHandler(Network::LocalPlayNetworkHandler* handler) { m_LocalPlayNetworkHandler = handler; }
  // Every member set; the services outlive the context.
  void SetServices(const Host::MatchServices& services) { m_Services = services; }

  // Without a presentation queue (headless) only the empty lists are set.
  DebugData GetDebugData() const;

private:
  std::shared_ptr<Data::GameData> m_GameData;
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  std::shared_ptr<LocalGameData> m_LocalGameData;
  GameLogic* m_GameLogic = nullptr;
  Feedback::FeedbackController* m_FeedbackController = nullptr;
  Events::EventDispatcherRegistry* m_EventDispatcher = nullptr;
  ITimeProvider* m_TimeProvider = nullptr;
  Host::IMatchNetwork* m_Multiplayer = nullptr;
  View::IGameView* m_GameView = nullptr;
  LocalDataSystemLogic* m_LocalDataSystemLogic = nullptr;
  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Host::MatchServices m_Services = Host::HeadlessServices();
};

}  // namespace Vesko::Logic
