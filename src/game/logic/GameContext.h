#pragma once
// The per-match bundle handed to actions, presenters and helpers: the match
// state, the content database, this device's local data and the match's
// services. This is the seam the match logic fills (it builds one per match
// in the game controller); any member may be null where a tool or test runs
// without it.

#include <memory>

namespace Vesko {
class LocalGameData;
class VeskoMultiplayer;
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
namespace Vesko::View {
class IGameView;
}

namespace Vesko::Logic {

class GameLogic;
class ITimeProvider;

class GameContext {
public:
  GameContext() = default;
  GameContext(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
              std::shared_ptr<LocalGameData> localGameData = nullptr)
      : m_GameData(std::move(gameData)), m_DataStore(std::move(dataStore)), m_LocalGameData(std::move(localGameData)) {}
  virtual ~GameContext() = default;

  Data::GameData* GetGameData() const { return m_GameData.get(); }
  const std::shared_ptr<Data::GameData>& GetGameDataPtr() const { return m_GameData; }
  const DataStore::VeskoDataStore* GetDataStore() const { return m_DataStore.get(); }
  const std::shared_ptr<const DataStore::VeskoDataStore>& GetDataStorePtr() const { return m_DataStore; }
  LocalGameData* GetLocalGameData() const { return m_LocalGameData.get(); }
  GameLogic* GetGameLogic() const { return m_GameLogic; }
  Events::EventDispatcherRegistry* GetEventDispatcher() const { return m_EventDispatcher; }
  ITimeProvider* GetTimeProvider() const { return m_TimeProvider; }
  VeskoMultiplayer* GetMultiplayer() const { return m_Multiplayer; }
  View::IGameView* GetGameView() const { return m_GameView; }

  void SetGameData(std::shared_ptr<Data::GameData> gameData) { m_GameData = std::move(gameData); }
  void SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_DataStore = std::move(dataStore); }
  void SetLocalGameData(std::shared_ptr<LocalGameData> localGameData) { m_LocalGameData = std::move(localGameData); }
  // The services are owned by the game controller, which outlives the context.
  void SetGameLogic(GameLogic* gameLogic) { m_GameLogic = gameLogic; }
  void SetEventDispatcher(Events::EventDispatcherRegistry* registry) { m_EventDispatcher = registry; }
  void SetTimeProvider(ITimeProvider* timeProvider) { m_TimeProvider = timeProvider; }
  void SetMultiplayer(VeskoMultiplayer* multiplayer) { m_Multiplayer = multiplayer; }
  void SetGameView(View::IGameView* gameView) { m_GameView = gameView; }

private:
  std::shared_ptr<Data::GameData> m_GameData;
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  std::shared_ptr<LocalGameData> m_LocalGameData;
  GameLogic* m_GameLogic = nullptr;
  Events::EventDispatcherRegistry* m_EventDispatcher = nullptr;
  ITimeProvider* m_TimeProvider = nullptr;
  VeskoMultiplayer* m_Multiplayer = nullptr;
  View::IGameView* m_GameView = nullptr;
};

}  // namespace Vesko::Logic
